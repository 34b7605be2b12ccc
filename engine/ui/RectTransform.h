#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace engine {

// A rectangle in its parent's rectangle.
//
// The anchors (anchorMin, anchorMax: fractions of the parent's rectangle, origin bottom left) mark a
// reference area in the parent; sizeDelta is how much larger than that area this rectangle is, so a
// rectangle with both anchors at one point has the size sizeDelta, and one stretched over the whole
// parent (anchors 0,0 and 1,1) with sizeDelta 0 has the parent's size. The pivot (fractions of this
// rectangle) is the point that sits at anchoredPosition from the anchor reference point, and the point
// the object scales and rotates about.
//
// localPosition stays the truth, as for any Transform, so moving the object through the Transform
// API works; anchoredPosition is read and written against the current anchors. When the parent's
// rectangle changes size, the interface keeps anchoredPosition (the object follows its anchors).
class RectTransform : public Transform {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // A rectangle in local units: x, y (bottom left corner, relative to the pivot), width, height.
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        glm::vec2 min() const { return {x, y}; }
        glm::vec2 max() const { return {x + width, y + height}; }
        glm::vec2 size() const { return {width, height}; }
        glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
        bool Contains(glm::vec2 p) const {
            return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
        }
    };

    glm::vec2 anchoredPosition();
    void SetAnchoredPosition(glm::vec2 position);
    // The rectangle in this object's own units, relative to its pivot.
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Lower left / upper right corner relative to the lower left / upper right anchor.
    glm::vec2 offsetMin();
    glm::vec2 offsetMax();
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);
    // Stretches over the whole parent with no margin.
    void StretchToParent();

    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> GetWorldCorners();
    // Corners in the space of `other` (for example a scroll view's viewport).
    std::array<glm::vec3, 4> GetCornersIn(RectTransform& other);

    // The object's RectTransform; an object that still has a plain Transform gets one (keeping its
    // local position, rotation and scale).
    static RectTransform& Require(GameObject& object);

    // Where a pointer position (reference screen, as in PointerEventData) falls in this rectangle's
    // local units, through its canvas; false when it cannot be mapped (no canvas, or missed plane).
    bool ReferencePointToLocal(glm::vec2 referencePosition, glm::vec2& local);
    // The same point in world space (for dragging an element under the pointer).
    bool ReferencePointToWorld(glm::vec2 referencePosition, glm::vec3& world);

    // The parent as a RectTransform, or nullptr.
    RectTransform* parentRect() const;
    // Applies a change of the parent's size (keeps anchoredPosition). The interface calls this every
    // frame before layout and drawing; the accessors above call it too.
    void SyncWithParent();
    // The same, given the parent's rectangle (nullptr: the parent is no rectangle); the interface's
    // walk down a canvas hands each object its parent's, so none is worked out again from the root.
    void SyncWithParentRect(const Rect* parentRect);
    // The rectangle inside a parent rectangle of this size.
    Rect RectIn(glm::vec2 parentSize) const;

private:
    glm::vec2 AnchorReference() const;
    glm::vec2 ReferenceIn(const Rect& parent) const;
    void SyncTo(glm::vec2 reference);
    glm::vec2 cachedReference_{0.0f};
    const Transform* cachedParent_ = nullptr;
    bool synced_ = false;
};

}  // namespace engine
