/*
 * Moves a tool between its parking place and its working place. SwitchThing cancels whatever an
 * earlier switch left running, then either starts SlideIn or parks the tool at once. The slide's
 * end sets the in-place flag before the hook and the caller's act run, so both already see the
 * tool as arrived.
 */
#include "BaseToothWorkThing.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

using engine::Tweens;

engine::RectTransform& BaseToothWorkThing::rect() const {
    return engine::RectTransform::Require(*gameObject());
}

void BaseToothWorkThing::Initialize() {
    // The parking place is recorded once; a later reading could catch the tool halfway through a
    // slide.
    if (initialised_) return;
    initialised_ = true;
    m_hidePos = rect().anchoredPosition();
}

// `act` runs only when a show completes; a hide drops it.
void BaseToothWorkThing::SwitchThing(bool show, std::function<void()> act) {
    Initialize();
    StopAllRoutines();
    // SlideIn gives its tween this same transform as target, which is how the kill finds it.
    Tweens::Kill(&transform());
    inPlace_ = false;
    if (show) {
        gameObject()->SetActive(true);
        StartRoutine(SlideIn(std::move(act)));
        return;
    }
    ResetThing();
    rect().SetAnchoredPosition(m_hidePos);
    gameObject()->SetActive(false);
}

engine::Routine BaseToothWorkThing::SlideIn(std::function<void()> act) {
    co_await engine::WaitSeconds{kShowDelay};
    engine::RectTransform* r = &rect();
    engine::Handle<BaseToothWorkThing> self(this);
    Tweens::DOAnchorPos(
        r, [r] { return r->anchoredPosition(); }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, showPos,
        showTime)
        .SetTarget(&transform())
        .OnComplete([self, act] {
            // The handle gives null if the tool is gone before the slide ends.
            BaseToothWorkThing* thing = self.Get();
            if (!thing) return;
            thing->inPlace_ = true;
            thing->OnShowCallBack();
            if (act) act();
        });
}

void BaseToothWorkThing::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadInt(f, "thingType", thingType);
    ctx.ReadFloat(f, "showTime", showTime);
    ctx.ReadVec2(f, "showPos", showPos);
}
