#pragma once
#include "Selectable.h"
#include "UiEvent.h"

namespace engine {

class ToggleGroup;

// An on/off switch; a click flips it. Its mark graphic shows while it is on. In a ToggleGroup only
// one toggle is on at a time.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Handle<Graphic> graphic;  // the mark
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    // Joins a group (nullptr leaves it).
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowMark();
    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace engine
