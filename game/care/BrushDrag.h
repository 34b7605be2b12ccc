#pragma once
#include "game/ui/UIDragBase.h"

namespace engine {
class Image;
}

// The holder of the teeth tools: a full-screen, see-through touch target that carries the tool in
// view. `press` is true while the finger is down on it; dragging moves the tool with the finger.
// SwitchInteractable(false) makes it untouchable and snaps it back to the centre; SwitchDragable
// turns only the following of the finger on and off (the toothpaste step holds the holder still).
class BrushDrag : public UIDragBase, public engine::IInitializePotentialDragHandler {
public:
    bool press = false;
    bool DontMove = false;  // the finger is not followed

    void SwitchInteractable(bool interactable);
    void SwitchDragable(bool candrag);
    bool interactable() const { return interactable_; }

    void OnDisable() override { press = false; }
    // The tool moves with the finger from its first movement, keeping where it was taken.
    void OnInitializePotentialDrag(engine::PointerEventData& e) override { e.useDragThreshold = false; }

protected:
    void OnPointerDown() override;
    void OnPointerUp() override { press = false; }

private:
    engine::Image* image() const;
    bool interactable_ = false;
};
