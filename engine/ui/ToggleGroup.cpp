/*
 * Keeps a list of toggle handles and switches the others off when one goes on. Toggle::Set calls
 * NotifyToggleOn, which writes the others' state directly, because going through Set could be
 * refused by the rule that one must stay on.
 */
#include "ToggleGroup.h"

#include "Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& t : toggles_)
        if (t.Get() == toggle) return;
    toggles_.push_back(Handle<Toggle>(toggle));
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Handles whose toggle is gone are dropped along the way.
    std::erase_if(toggles_, [toggle](const Handle<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Works on a copy, since a listener may add or remove toggles during the loop.
    auto others = toggles_;
    for (auto& h : others) {
        Toggle* t = h.Get();
        if (!t || t == toggle || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowMark();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto& h : toggles_)
        if (Toggle* t = h.Get(); t && t->isOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allowed = allowSwitchOff;
    // Lifts the keep-one-on rule for the loop; otherwise Set would refuse the last toggle.
    allowSwitchOff = true;
    auto all = toggles_;
    for (auto& h : all)
        if (Toggle* t = h.Get()) t->Set(false, notify);
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Handle<Toggle>& t) { return !t; });
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    // If several are on, the first registered one wins.
    if (Toggle* first = GetFirstActiveToggle()) NotifyToggleOn(first);
}

}  // namespace engine
