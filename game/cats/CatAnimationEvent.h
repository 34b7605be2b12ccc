#pragma once
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

// Relays the moments of the eat clip ("HideFoodStep1", "HideFoodStep2") to the cat.
class CatAnimationEvent : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::function<void()> eatFoodAct;

    void HideFoodStep1();
    void HideFoodStep2() {}

    void OnAnimationEvent(const std::string& functionName, const std::string& parameter) override;
};
