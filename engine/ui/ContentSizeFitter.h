#pragma once
#include "engine/core/Component.h"

namespace engine {

// Sizes its object to what the object's layout group, text or image would like (for example a
// scroll view's content that grows with its items).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // The interface calls this every frame before layout groups place children.
    void Fit();
    void Awake() override;
};

}  // namespace engine
