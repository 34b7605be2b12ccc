#include "GiftBox.h"

#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/foundation/AssetManager.h"

void GiftBox::RefreshGiftBox(const glm::vec3& pos, const std::string& textureName,
                             std::function<void()> act) {
    if (!animator) animator = GetComponent<engine::Animator>();
    clickAct = std::move(act);
    transform().SetPosition(pos);
    if (auto texture = AssetManager::LoadGiftTexture(textureName))
        for (auto* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
            renderer->material()->SetMainTexture(texture);
}

void GiftBox::OpenGiftBox(std::function<void()> callBack) {
    if (opened) return;
    opened = true;
    if (animator) animator->Play("Open");
    // Opening is immediate for now: the box's own callback, then the caller's, then the box goes.
    if (clickAct) clickAct();
    if (callBack) callBack();
    engine::Object::Destroy(gameObject());
}
