#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips everything below this object to its rectangle, for drawing and for the pointer (scroll views).
class RectMask2D : public Component {
public:
    void Awake() override;
};

}  // namespace engine
