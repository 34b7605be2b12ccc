/*
 * Animates the "Cat" child with tweens, one named animation at a time. Each Play method goes
 * through Begin, which stops the running tweens, puts the cat back in its rest pose and records
 * the new name, so animations start from the same pose. Idle, Happy and Sad loop or hold until
 * another one begins, while Shoot returns to Idle by itself. Without a cat the name is still
 * recorded, but nothing moves.
 */
#include "BubbleMascot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"
#include "game/ui/UISparkleEffect.h"

namespace OrbVolley {

using engine::LoopType;
using engine::Tweens;

namespace {

const glm::vec4 kFur{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kGloomy{0.62f, 0.66f, 0.78f, 1.0f};

}  // namespace

engine::GameObject* BubbleMascot::Cat() const {
    return gameObject()->FindChild("Cat");
}

void BubbleMascot::Start() {
    // The tear it sheds when a level is lost.
    if (!gameObject()->FindChild("Tear")) {
        // Built only when the object has no "Tear" child yet, and kept hidden until PlaySad shows
        // it.
        auto* tear = engine::GameObject::Create("Tear", gameObject());
        auto& rect = engine::RectTransform::Require(*tear);
        rect.sizeDelta = {12.0f, 16.0f};
        auto* image = tear->AddComponent<engine::Image>();
        image->sprite = engine::ShapeSprites::Get("circle");
        image->color = {0.45f, 0.7f, 1.0f, 0.95f};
        image->raycastTarget = false;
        tear->SetActive(false);
    }
    if (!GetComponent<UISparkleEffect>()) {
        auto* sparkle = gameObject()->AddComponent<UISparkleEffect>();
        sparkle->count = 10;
        sparkle->radius = 90.0f;
    }
    PlayIdle();
}

void BubbleMascot::StopAll() {
    engine::GameObject* cat = Cat();
    if (!cat) return;
    auto& rect = engine::RectTransform::Require(*cat);
    // The tweens are killed before the reset, or one still running would write over the rest pose
    // in its next update.
    Tweens::Kill(&rect);
    rect.localPosition = glm::vec3(0.0f);
    rect.localScale = glm::vec3(1.0f);
    rect.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (auto* image = cat->GetComponent<engine::Image>()) {
        // The colour tween of PlaySad is tied to the image, not to the rect, so it needs a kill of
        // its own.
        Tweens::Kill(image);
        image->color = kFur;
    }
    if (engine::GameObject* tear = gameObject()->FindChild("Tear")) {
        Tweens::Kill(&engine::RectTransform::Require(*tear));
        tear->SetActive(false);
    }
}

engine::RectTransform* BubbleMascot::Begin(const char* animation) {
    StopAll();
    playing = animation;
    engine::GameObject* cat = Cat();
    return cat ? &engine::RectTransform::Require(*cat) : nullptr;
}

void BubbleMascot::PlayIdle() {
    if (auto* rect = Begin("Idle"))
        Tweens::DOScaleY(*rect, 1.04f, 1.2f).SetEase(engine::Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void BubbleMascot::PlayShoot() {
    // A shot does not interrupt Happy or Sad; a shot during Shoot starts it over.
    if (playing == "Happy" || playing == "Sad") return;
    auto* r = Begin("Shoot");
    if (!r) return;
    auto& rect = *r;
    Tweens::DOPunchScale(rect, glm::vec3(0.18f, -0.12f, 0.0f), 0.3f, 6);
    Tweens::DOLocalJump(rect, glm::vec3(0.0f), 12.0f, 1, 0.3f).OnComplete([this] {
        // The name is checked because going idle would stop whatever animation had taken over in
        // the meantime.
        if (playing == "Shoot") PlayIdle();
    });
}

void BubbleMascot::PlayHappy() {
    auto* r = Begin("Happy");
    if (!r) return;
    auto& rect = *r;
    Tweens::DOLocalJump(rect, glm::vec3(0.0f), 28.0f, 3, 1.2f).SetLoops(-1);
    Tweens::DOLocalRotate(rect, glm::vec3(0.0f, 0.0f, 8.0f), 0.2f).SetLoops(-1, LoopType::Yoyo);
    if (auto* sparkle = GetComponent<UISparkleEffect>()) sparkle->Play();
}

void BubbleMascot::PlaySad() {
    auto* r = Begin("Sad");
    if (!r) return;
    auto& rect = *r;
    // Turn, squash and drop change different properties of the rect, so the three run together
    // without fighting.
    Tweens::DOLocalRotate(rect, glm::vec3(0.0f, 0.0f, -14.0f), 0.5f).SetEase(engine::Ease::OutBack);
    Tweens::DOScaleY(rect, 0.88f, 0.5f);
    Tweens::DOLocalMoveY(rect, -6.0f, 0.5f);
    // Cat() is not null here, since Begin returned its rect.
    if (auto* image = Cat()->GetComponent<engine::Image>())
        Tweens::DOColor(
            image, [image] { return image->color; }, [image](const glm::vec4& c) { image->color = c; }, kGloomy,
            0.5f);
    if (engine::GameObject* tear = gameObject()->FindChild("Tear")) {
        // Must come after Begin, which hides the tear through StopAll.
        tear->SetActive(true);
        auto& t = engine::RectTransform::Require(*tear);
        // An earlier fall may have been stopped halfway, so the start point is set again; each
        // fall runs from 4 to -30.
        t.localPosition = glm::vec3(18.0f, 4.0f, 0.0f);
        Tweens::DOLocalMoveY(t, -30.0f, 1.0f).SetEase(engine::Ease::InQuad).SetDelay(0.3f).SetLoops(-1);
    }
}

}  // namespace OrbVolley
