#pragma once
#include "LayoutGroup.h"

namespace engine {

// Children in a grid of equal cells, filled from `startCorner` along `startAxis`. The number of
// columns (or rows) is fixed by `constraint`, or else as many as fit in the rectangle.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    glm::vec2 preferredSize() override;
    // Columns and rows the current children take.
    glm::ivec2 GridSize();
};

}  // namespace engine
