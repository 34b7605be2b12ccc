#pragma once
#include "engine/core/Component.h"

// Something in the house whose look the player can change in decoration mode.
class DecorateItemBase : public engine::Component {
public:
    int decorateId = 0;  // decoration table Id
    int decorateType = 0;
    // Shows look `index`.
    virtual void DecorateItem(int index) = 0;
};
