/*
 * Compares the function name of an animation event and forwards the first food step to eatFoodAct,
 * if one is set.
 */
#include "CatAnimationEvent.h"

void CatAnimationEvent::HideFoodStep1() {
    if (eatFoodAct) eatFoodAct();
}

void CatAnimationEvent::OnAnimationEvent(const std::string& functionName, const std::string&) {
    if (functionName == "HideFoodStep1")
        HideFoodStep1();
    else if (functionName == "HideFoodStep2")
        HideFoodStep2();
}
