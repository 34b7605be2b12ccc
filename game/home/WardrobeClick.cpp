/*
 * Leads taps and dropped cats through one check into the dress-up callback, and drives the curtain
 * animation and the highlight around it. A tap passes -1 as the cat, a drop passes the cat's id.
 */
#include "WardrobeClick.h"

#include "SceneClickTools.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldContext.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/PlayerDataManager.h"

using namespace SceneClickTools;
using engine::Tweens;

void WardrobeClick::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!Highlighter) Highlighter = GetComponent<engine::Outline>();
}

bool WardrobeClick::Usable() {
    // Calling an empty std::function throws, so the callback is tested along with the save's flag.
    return PlayerDataManager::playerData().showBuyCat && enterDress;
}

void WardrobeClick::PressFeedback() {
    // Ends the earlier punch first, so quick taps don't build on a scale that is already
    // distorted.
    Tweens::Kill(&transform(), true);
    Tweens::DOPunchScale(transform(), glm::vec3(0.04f, -0.04f, 0.04f), 0.25f, 6, 1.0f);
}

void WardrobeClick::EnterDress(int catId) {
    if (!Usable()) return;
    Analytics(UmengPoint::装扮屋拖宠物进入次数);
    enterDress(catId);
}

void WardrobeClick::OnMouseUpAsButtonHandler() {
    PressFeedback();
    EnterDress(-1);
}

void WardrobeClick::CatTriggerWardrobe(int catId) {
    // Tested here as well as in EnterDress, because otherwise the curtain would open for a cat
    // that can't go in.
    if (!Usable()) return;
    SwitchCurtainState(true);
    if (Highlighter) Highlighter->FadeOut(kFadeSeconds);
    EnterDress(catId);
}

void WardrobeClick::SwitchCurtainState(bool open) {
    Play(animator, open ? "Open" : "Close");
}

void WardrobeClick::SwitchHighlighting(bool open) {
    if (!Highlighter) return;
    // A request to light up while dress-up is closed falls to the fade-out, so the glow appears
    // only where a drop would work.
    if (open && Usable()) {
        Highlighter->color = glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
        Highlighter->FadeIn(kFadeSeconds);
    } else {
        Highlighter->FadeOut(kFadeSeconds);
    }
}

void WardrobeClick::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "animator", animator);
    ctx.ReadRef(f, "Highlighter", Highlighter);
}
