/*
 * Gives layouts their list of active, undestroyed children and a way to place each one from the
 * parent's top left.
 */
#include "LayoutGroup.h"

#include "RectTransform.h"
#include "engine/core/GameObject.h"

namespace engine {

void LayoutGroup::Awake() {
    RectTransform::Require(*gameObject());
}

RectTransform& LayoutGroup::rectTransform() const {
    return RectTransform::Require(*gameObject());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : gameObject()->children())
        if (child->activeSelf() && !child->IsDestroyed()) out.push_back(&RectTransform::Require(*child));
    return out;
}

// x and y locate the child's top left corner, y downward. Size 100 x 40 at (10, 20) with a centred
// pivot gives the anchored position (60, -40).
void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, glm::vec2 size) const {
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    child.SetAnchoredPosition({x + child.pivot.x * size.x, -y - (1.0f - child.pivot.y) * size.y});
}

}  // namespace engine
