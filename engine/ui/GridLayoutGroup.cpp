/*
 * GridSize decides the columns and rows, and both preferredSize and SetLayout build on its answer,
 * so measuring and placing agree. SetLayout aligns the block of cells within the padded rectangle,
 * then gives each child a cell by its index. In flexible mode the current rectangle decides the
 * count, so the preferred size depends on it too.
 */
#include "GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "RectTransform.h"

namespace engine {

glm::ivec2 GridLayoutGroup::GridSize() {
    int n = static_cast<int>(LayoutChildren().size());
    if (n == 0) return {0, 0};
    int count = std::max(1, constraintCount);
    // Rounds up so that a partly filled line counts: 7 children in 3 columns need 3 rows.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    if (constraint == Constraint::FixedColumnCount) return {std::min(count, n), ceilDiv(n, count)};
    if (constraint == Constraint::FixedRowCount) return {ceilDiv(n, count), std::min(count, n)};
    glm::vec2 area =
        rectTransform().size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    auto fit = [](float room, float cell, float gap) {
        // n cells have only n - 1 gaps, so one gap is added to the room first: 320 with cells of
        // 100 and gaps of 10 gives 330 / 110 = 3. The small constants absorb rounding error and
        // prevent division by zero.
        return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / std::max(1e-3f, cell + gap))));
    };
    if (startAxis == Axis::Horizontal) {
        int cols = std::min(n, fit(area.x, cellSize.x, spacing.x));
        return {cols, ceilDiv(n, cols)};
    }
    int rows = std::min(n, fit(area.y, cellSize.y, spacing.y));
    return {ceilDiv(n, rows), rows};
}

glm::vec2 GridLayoutGroup::preferredSize() {
    glm::ivec2 grid = GridSize();
    glm::vec2 size{0.0f};
    for (int axis = 0; axis < 2; ++axis)
        if (grid[axis] > 0) size[axis] = grid[axis] * cellSize[axis] + (grid[axis] - 1) * spacing[axis];
    return size + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void GridLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    // An empty grid is 0 by 0, which would make the divisions below divide by zero.
    if (children.empty()) return;
    glm::ivec2 grid = GridSize();
    glm::vec2 area =
        rectTransform().size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    glm::vec2 block =
        glm::vec2(grid) * cellSize + glm::max(glm::vec2(grid) - 1.0f, glm::vec2(0.0f)) * spacing;
    glm::vec2 start{padding.left + (area.x - block.x) * HorizontalFraction(childAlignment),
                    padding.top + (area.y - block.y) * VerticalFraction(childAlignment)};
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (size_t i = 0; i < children.size(); ++i) {
        int index = static_cast<int>(i);
        // In a grid of 3 columns and 2 rows, index 4 lands in column 1, row 1 when filling
        // horizontally, and in column 2, row 0 when filling vertically. The start corner then
        // mirrors these.
        int col = startAxis == Axis::Horizontal ? index % grid.x : index / grid.y;
        int row = startAxis == Axis::Horizontal ? index / grid.x : index % grid.y;
        if (fromRight) col = grid.x - 1 - col;
        if (fromBottom) row = grid.y - 1 - row;
        PlaceChild(*children[i], start.x + col * (cellSize.x + spacing.x),
                   start.y + row * (cellSize.y + spacing.y), cellSize);
    }
}

}  // namespace engine
