/*
 * Runs a gift box from set-up to removal. RefreshGiftBox dresses it and starts ShakeLoop;
 * OpenGiftBox sets `opened`, which ends the shaking, and starts OpenLater, which runs the
 * callbacks and destroys the object. Callers that arrive in between are queued in callBacks_.
 */
#include "GiftBox.h"

#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "game/foundation/AssetManager.h"
#include "game/foundation/SoundManager.h"

void GiftBox::RefreshGiftBox(const glm::vec3& pos, const std::string& textureName,
                             std::function<void()> act) {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!effect) effect = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    if (effect) effect->gameObject()->SetActive(false);
    clickAct = std::move(act);
    transform().SetPosition(pos);
    // When no texture is loaded, the renderers keep the one they have.
    if (auto texture = AssetManager::LoadGiftTexture(textureName))
        for (auto* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
            renderer->material()->SetMainTexture(texture);
    // A repeated set-up stops the earlier loop first, so that two loops never shake the box at
    // once.
    if (_coShakeCorotine) StopRoutine(_coShakeCorotine);
    _coShakeCorotine = StartRoutine(ShakeLoop());
}

engine::Routine GiftBox::ShakeLoop() {
    while (!opened) {
        co_await engine::WaitSeconds{kShakeInterval};
        // Opening may have begun during the 6 s wait; without this second test a Shake trigger
        // could follow Open.
        if (opened) break;
        if (animator) animator->SetTrigger("Shake");
    }
    _coShakeCorotine = {};
}

void GiftBox::OpenGiftBox(std::function<void()> callBack) {
    // Queued before the `opened` test, so a call made during the opening half second still gets
    // its callback.
    if (callBack) callBacks_.push_back(std::move(callBack));
    if (opened) return;
    opened = true;
    if (animator) animator->SetTrigger("Open");
    SoundManager::getInstance()->PlaySound(SoundName::礼物盒开盒, 0.5f);
    StartRoutine(OpenLater());
}

engine::Routine GiftBox::OpenLater() {
    co_await engine::WaitSeconds{kOpenSeconds};
    // Shaking ends before the callbacks run, and the object is destroyed last because the
    // callbacks are stored in it.
    OnOpenGiftBoxEnd();
    if (clickAct) clickAct();
    for (auto& callBack : callBacks_) callBack();
    callBacks_.clear();
    engine::Object::Destroy(gameObject());
}

void GiftBox::OnOpenGiftBoxEnd() {
    if (_coShakeCorotine) StopRoutine(_coShakeCorotine);
    _coShakeCorotine = {};
}
