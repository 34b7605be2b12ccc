/*
 * Shows the saved setting on the toggle before listening, and without notifying, so that showing
 * it does not store it again.
 */
#include "ShapesOnColoursToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/ShapesOnColours.h"

void ShapesOnColoursToggle::Awake() {
    auto* toggle = gameObject()->GetComponent<engine::Toggle>();
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(ShapesOnColours::IsOn());
    toggle->onValueChanged.AddListener([](bool on) { ShapesOnColours::Set(on); });
}
