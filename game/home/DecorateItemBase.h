#pragma once
#include "engine/core/Component.h"

// Something in the house whose look the player can change in decoration mode.
class DecorateItemBase : public engine::Component {
public:
    int decorateId = 0;  // decoration table Id
    int decorateType = 0;
    // Shows look `index`; a look this thing does not have shows look 0.
    virtual void DecorateItem(int index) = 0;
    // How many looks this thing has.
    virtual int LookCount() const = 0;
    // The look last shown.
    int currentLook() const { return currentLook_; }

protected:
    // `index` when this thing has that look, else 0 (a save or a table may name looks that are gone).
    int ValidLook(int index) const { return index >= 0 && index < LookCount() ? index : 0; }
    int currentLook_ = 0;
};
