/*
 * Flips an on/off state by click or by code and shows it through the mark's alpha. Changes go
 * through Set, which asks the group for permission to switch off and tells it about switching on.
 * A toggle is registered with its group only while it is active and enabled.
 */
#include "Toggle.h"

#include "ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = newGroup;
    // An inactive toggle only remembers the group; OnEnable registers it later.
    if (newGroup && isActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        if (isOn_) newGroup->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
    ShowMark();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.Get();
    bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // In a group that must keep one toggle on, the one that is on cannot be switched off by itself.
    if (grouped && !on && !g->allowSwitchOff) {
        bool anotherOn = false;
        // The group's list includes this toggle, so only a different one that is on permits
        // switching off.
        for (Toggle* t : g->ActiveToggles()) anotherOn = anotherOn || t != this;
        if (!anotherOn) return;
    }
    isOn_ = on;
    // The others go off first, so their events come before this one's.
    if (grouped && on) g->NotifyToggleOn(this, notify);
    ShowMark();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic.Get()) mark->rendererAlpha = isOn_ ? 1.0f : 0.0f;
}

}  // namespace engine
