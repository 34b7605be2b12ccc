#pragma once
#include <vector>

#include "ILayoutElement.h"
#include "TextAnchor.h"
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Base of the components that place their active children; the interface runs SetLayout every
// frame before drawing. Placed children are anchored to the group's top left corner.
class LayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;
    void Awake() override;

protected:
    // The active children that take part, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform& rectTransform() const;
    // Puts a child's rectangle of size `size` with its top left corner at (x, y) measured from the
    // group's top left corner, x to the right and y downward.
    void PlaceChild(RectTransform& child, float x, float y, glm::vec2 size) const;
};

}  // namespace engine
