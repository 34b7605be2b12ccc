#pragma once
#include "SceneItem.h"

// A fixed part of the house with no behaviour of its own (sofa, carpet, plant).
class InteractableSceneItem : public SceneItem {};
