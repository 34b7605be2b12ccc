#pragma once
#include "engine/core/Component.h"

namespace engine {
class AnimatorOverrideController;
}
class GameDataManager;

// Installs the default clip of every cat animation state that has one.
class CatAnimationInitialize : public engine::Component {
public:
    void InitializeAnimation(engine::AnimatorOverrideController& overrideController, GameDataManager& data);
};
