/*
 * Lays out a row or a column with one set of formulas by naming the axes main (along the run) and
 * cross, with vertical_ choosing which is which. SetLayout first settles every child's size,
 * because alignment needs the total length before the first child can be placed. A cursor then
 * walks the run and PlaceChild applies each result.
 */
#include "HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "RectTransform.h"

namespace engine {

glm::vec2 HorizontalOrVerticalLayoutGroup::preferredSize() {
    auto children = LayoutChildren();
    int main = vertical_ ? 1 : 0, cross = 1 - main;
    glm::vec2 size{0.0f};
    for (auto* c : children) {
        glm::vec2 s = c->size();
        size[main] += s[main];
        size[cross] = std::max(size[cross], s[cross]);
    }
    // The test matters because size() is unsigned, and 0 - 1 would wrap to a huge count.
    if (!children.empty()) size[main] += spacing * static_cast<float>(children.size() - 1);
    return size + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    int main = vertical_ ? 1 : 0, cross = 1 - main;
    glm::vec2 area =
        rectTransform().size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    float n = static_cast<float>(children.size());
    // Equal part of the room once the gaps are taken out: 320 with 3 children and spacing 10 gives
    // 300 / 3 = 100.
    float share = (area[main] - spacing * (n - 1.0f)) / n;

    std::vector<glm::vec2> sizes;
    float total = spacing * (n - 1.0f);
    for (auto* c : children) {
        glm::vec2 s = c->size();
        // Control without force-expand leaves the child's own length on the main axis, unlike the
        // cross axis below.
        if (controlMain && expandMain) s[main] = std::max(0.0f, share);
        if (controlCross) s[cross] = std::max(0.0f, area[cross]);
        sizes.push_back(s);
        total += s[main];
    }
    // Fractions of the free room before the run (main axis) and before each child (cross axis).
    float mainFraction = vertical_ ? VerticalFraction(childAlignment) : HorizontalFraction(childAlignment);
    float crossFraction = vertical_ ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
    // Negative when the run is longer than the room, so the overflow is split by the same
    // fraction.
    float cursor = (area[main] - total) * mainFraction;
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 s = sizes[i];
        float crossOffset = (area[cross] - s[cross]) * crossFraction;
        glm::vec2 at = vertical_ ? glm::vec2(crossOffset, cursor) : glm::vec2(cursor, crossOffset);
        PlaceChild(*children[i], padding.left + at.x, padding.top + at.y, s);
        cursor += s[main] + spacing;
    }
}

}  // namespace engine
