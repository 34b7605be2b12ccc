/*
 * Plays the pour as one routine that starts a movement and then waits out its length. The tweens
 * do not hold the routine back themselves, so a changed duration needs the wait after it changed
 * too. By these waits `act0` comes 1.3 s after the start and `act1` at 2.3 s.
 */
#include "BathCup.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SoundManager.h"

using engine::Tweens;

void BathCup::ResetItem() {
    // Ends a pour under way first; otherwise it would go on to tilt the bottle and call its acts
    // after the reset.
    StopAllRoutines();
    BathTool::ResetItem();
    transform().SetLocalEulerAngles(glm::vec3(0.0f));
    if (effect) effect->SetActive(false);
}

void BathCup::PlayItem(std::function<void()> act0, std::function<void()> act1) {
    // The drag ends before the tweens begin, so the finger and the pour do not both move the
    // bottle.
    StopDrag();
    StartRoutine(Pour(std::move(act0), std::move(act1)));
}

engine::Routine BathCup::Pour(std::function<void()> act0, std::function<void()> act1) {
    engine::Transform& t = transform();
    if (posRect) Tweens::DOMove(t, posRect->position(), 0.3f);
    co_await engine::WaitSeconds{0.3f};
    Tweens::DOLocalRotate(t, {0, 0, 45}, 0.5f);
    co_await engine::WaitSeconds{0.5f};
    if (effect) effect->SetActive(true);
    SoundManager::getInstance()->PlaySound(SoundName::挤沐浴露);
    co_await engine::WaitSeconds{0.5f};
    if (act0) act0();
    co_await engine::WaitSeconds{0.4f};
    if (effect) effect->SetActive(false);
    engine::RectTransform* r = &rect();
    // Only x is driven, so the bottle leaves sideways at the height it poured from.
    Tweens::DOAnchorPosX(
        r, [r] { return r->anchoredPosition(); }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); },
        endPos.x + kOffScreen, 0.5f);
    co_await engine::WaitSeconds{0.5f};
    // Turned upright only after the slide out has ended.
    Tweens::DOLocalRotate(t, glm::vec3(0.0f), 0.1f);
    co_await engine::WaitSeconds{0.1f};
    if (act1) act1();
}

void BathCup::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "effect", effect);
    ctx.ReadRef(f, "posRect", posRect);
}
