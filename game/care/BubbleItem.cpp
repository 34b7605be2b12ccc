/*
 * Moves one bubble between its resting place and a parked spot kBelow units under it, and lets a
 * single tap pop it. The first RecordLayout captures the resting place, so it has to run before
 * anything shifts the bubble; that is why ResetItem and Rise both call it first.
 */
#include "BubbleItem.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UISparkleEffect.h"

using engine::Tweens;

void BubbleItem::Start() {
    RecordLayout();
}

void BubbleItem::RecordLayout() {
    // Tracked apart from recorded_: a call made while button is still null leaves the listener to
    // a later call, and it is never added twice.
    if (!wired_ && button) {
        wired_ = true;
        button->onClick.AddListener([this] { Pop(); });
    }
    if (recorded_) return;
    recorded_ = true;
    restPos = engine::RectTransform::Require(*gameObject()).anchoredPosition();
}

void BubbleItem::ResetItem() {
    RecordLayout();
    Tweens::Kill(&transform());
    popped_ = false;
    if (image) image->gameObject()->SetActive(true);
    if (button) button->interactable = true;
    engine::RectTransform::Require(*gameObject()).SetAnchoredPosition(restPos - glm::vec2(0.0f, kBelow));
}

void BubbleItem::Rise() {
    RecordLayout();
    engine::RectTransform* r = &engine::RectTransform::Require(*gameObject());
    Tweens::DOAnchorPosY(
        r, [r] { return r->anchoredPosition(); }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, restPos.y,
        1.5f);
}

void BubbleItem::Pop() {
    // The stage counts each onPop, so one bubble must not report twice between resets.
    if (popped_) return;
    popped_ = true;
    if (image) image->gameObject()->SetActive(false);
    if (button) button->interactable = false;
    if (popEffect) popEffect->Play();
    if (onPop) onPop();
}

void BubbleItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "image", image);
    ctx.ReadRef(f, "button", button);
    ctx.ReadRef(f, "popEffect", popEffect);
}
