/*
 * Places a rectangle inside its parent's and converts points between rectangle, world and screen.
 * Sizes are computed on demand: rect() recurses up the chain of RectTransform parents and treats a
 * missing or plain parent as size zero. Position works the other way: localPosition is stored, and
 * anchoredPosition is its distance from a reference point that SyncTo caches. The position
 * accessors sync before using that cache, and the world and screen conversions sync the whole
 * chain first, because a stale ancestor would shift their matrices.
 */
#include "RectTransform.h"

#include <typeinfo>

#include "Canvas.h"
#include "UISystem.h"
#include "engine/core/GameObject.h"

namespace engine {

RectTransform& RectTransform::Require(GameObject& object) {
    if (auto* r = dynamic_cast<RectTransform*>(&object.transform())) return *r;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = parent();
    if (!p) return nullptr;
    // The exact type test fails for a class derived from RectTransform, so such a parent is still
    // found by the dynamic_cast below.
    if (typeid(*p) == typeid(RectTransform))
        return static_cast<RectTransform*>(p);  // the usual case, cheaply
    return dynamic_cast<RectTransform*>(p);
}

RectTransform::Rect RectTransform::RectIn(glm::vec2 parentSize) const {
    // With a parent 400 wide, anchors 0.25 and 0.75 and sizeDelta 20, the width is 400 * 0.5 + 20
    // = 220; a pivot of 0.5 then puts the left edge at -110.
    glm::vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

RectTransform::Rect RectTransform::rect() const {
    glm::vec2 parentSize{0.0f};
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    return RectIn(parentSize);
}

// The pivot picks a point between the two anchors, in the parent's own units. For a parent
// spanning -200 to 200 with anchors 0 and 1, pivot 0.5 gives 0 and pivot 0.25 gives -100.
glm::vec2 RectTransform::ReferenceIn(const Rect& pr) const {
    glm::vec2 lo = pr.min() + pr.size() * anchorMin;
    glm::vec2 hi = pr.min() + pr.size() * anchorMax;
    return lo + (hi - lo) * pivot;
}

glm::vec2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    return p ? ReferenceIn(p->rect()) : glm::vec2(0.0f, 0.0f);
}

void RectTransform::SyncWithParent() {
    SyncTo(AnchorReference());
}

void RectTransform::SyncWithParentRect(const Rect* parentRect) {
    SyncTo(parentRect ? ReferenceIn(*parentRect) : glm::vec2(0.0f, 0.0f));
}

// Moves the object by as much as its reference point moved, so the distance between them stays. If
// the reference goes from 100 to 150, a localPosition.x of 130 becomes 180 and the anchored
// position remains 30. Changed anchors or pivot move the reference too, so they shift
// localPosition at the next sync.
void RectTransform::SyncTo(glm::vec2 reference) {
    const Transform* p = parent();
    if (!synced_ || p != cachedParent_) {
        // First look, or a new parent: the current local position is the truth.
        synced_ = true;
        cachedParent_ = p;
    } else if (reference != cachedReference_) {
        localPosition.x += reference.x - cachedReference_.x;
        localPosition.y += reference.y - cachedReference_.y;
    }
    cachedReference_ = reference;
}

glm::vec2 RectTransform::anchoredPosition() {
    SyncWithParent();
    return glm::vec2(localPosition) - cachedReference_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    SyncWithParent();
    localPosition.x = cachedReference_.x + position.x;
    localPosition.y = cachedReference_.y + position.y;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    glm::vec2 parentSize{0.0f};
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
    // Solves the formula in RectIn for sizeDelta: a size of 300 in a parent of 400 with anchors 0
    // and 1 needs 300 - 400 = -100.
    sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
}

glm::vec2 RectTransform::offsetMin() {
    return anchoredPosition() - sizeDelta * pivot;
}
glm::vec2 RectTransform::offsetMax() {
    return anchoredPosition() + sizeDelta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    glm::vec2 change = offset - offsetMin();
    // The upper right corner must stay put, so the size shrinks by the change and the pivot moves
    // by its remaining share. With pivot 0.5 and a change of 10, the size loses 10 and the
    // position gains 5: offsetMin rises by 10, offsetMax by 0.
    sizeDelta -= change;
    SetAnchoredPosition(anchoredPosition() + change * (glm::vec2(1.0f) - pivot));
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    glm::vec2 change = offset - offsetMax();
    // Mirror of SetOffsetMin: the lower left corner stays, so the pivot moves by change * pivot.
    sizeDelta += change;
    SetAnchoredPosition(anchoredPosition() + change * pivot);
}

void RectTransform::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    // Comes after the anchors so that localPosition is written from the new reference point at
    // once.
    SetAnchoredPosition({0.0f, 0.0f});
}

bool RectTransform::ReferencePointToLocal(glm::vec2 referencePosition, glm::vec2& local) {
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return false;
    // Going from child to parent is fine here, since a reference point depends on the ancestors'
    // sizes and not on their localPosition.
    for (RectTransform* r = this; r; r = r->parentRect()) r->SyncWithParent();
    Canvas* root = canvas->rootCanvas();
    bool world = root->renderMode == Canvas::RenderMode::WorldSpace;
    if (world && !root->viewProjection) return false;
    return UISystem::ScreenToLocal(worldToLocalMatrix(), world, canvas->CurrentViewProjection(),
                                   Canvas::ReferenceToScreen(referencePosition), local);
}

bool RectTransform::ReferencePointToWorld(glm::vec2 referencePosition, glm::vec3& world) {
    glm::vec2 local;
    if (!ReferencePointToLocal(referencePosition, local)) return false;
    world = TransformPoint({local, 0.0f});
    return true;
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() {
    for (RectTransform* r = this; r; r = r->parentRect()) r->SyncWithParent();
    Rect r = rect();
    glm::mat4 m = localToWorldMatrix();
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

std::array<glm::vec3, 4> RectTransform::GetCornersIn(RectTransform& other) {
    auto corners = GetWorldCorners();
    // GetWorldCorners synced only this object's chain; the other rectangle may hang under
    // different parents.
    for (RectTransform* r = &other; r; r = r->parentRect()) r->SyncWithParent();
    glm::mat4 toOther = other.worldToLocalMatrix();
    for (auto& c : corners) c = glm::vec3(toOther * glm::vec4(c, 1.0f));
    return corners;
}

}  // namespace engine
