#pragma once
#include "SceneItem.h"

// An item the player taps; what a tap does comes from the click component on its model.
class MouseInteractItem : public SceneItem {};
