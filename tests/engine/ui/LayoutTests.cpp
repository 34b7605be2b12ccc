/*
 * Checks where layout groups put their children and how large they make them, with each expected
 * number worked out from padding, spacing and child sizes. Settings are changed on a live group
 * and take effect at the next Frame(), so each block of expectations follows one. Positions are
 * compared from the parent's top left corner, which keeps them independent of where the parent
 * sits.
 */
#include "UiTestFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {
// Top-left corner of a child, measured from the parent's top-left corner (x right, y down).
glm::vec2 TopLeftIn(RectTransform& child, RectTransform& parent) {
    // Corner 1 is the top left one. World y points up, so the subtraction is turned round for y to
    // get a distance downwards.
    auto c = child.GetWorldCorners();
    auto p = parent.GetWorldCorners();
    return {c[1].x - p[1].x, p[1].y - c[1].y};
}
}  // namespace

TEST_F(UiTest, HorizontalAndVerticalGroupsLineChildrenUp) {
    RectTransform* row = Rect(canvasObject, "Row", {0, 0}, {500, 100});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 5, 5};
    h->spacing = 20;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(Rect(row->gameObject(), "I" + std::to_string(i), {0, 0}, {50 + 10.0f * i, 40}));
    auto* hidden = Rect(row->gameObject(), "Hidden", {0, 0}, {999, 40});
    // An inactive child takes no part in layout: its width of 999 would otherwise dominate the
    // preferred size.
    hidden->gameObject()->SetActive(false);
    Frame();
    // Widths are 50, 60 and 70, so the left edges are 10, then 10 + 50 + 20 = 80, then 80 + 60 +
    // 20 = 160.
    EXPECT_EQ(TopLeftIn(*items[0], *row), glm::vec2(10, 5));
    EXPECT_EQ(TopLeftIn(*items[1], *row), glm::vec2(80, 5));
    EXPECT_EQ(TopLeftIn(*items[2], *row), glm::vec2(160, 5));
    EXPECT_EQ(h->preferredSize(), glm::vec2(10 + 180 + 40 + 10, 50));

    h->childAlignment = TextAnchor::MiddleRight;
    Frame();
    // Vertically, 90 remain inside the padding, so a 40 high child is centred at 5 + (90 - 40) / 2
    // = 30.
    EXPECT_EQ(TopLeftIn(*items[2], *row), glm::vec2(500 - 10 - 70, 30));
    h->childControlWidth = h->childForceExpandWidth = h->childControlHeight = true;
    Frame();
    // With width controlled and expanded, the three share the 480 inside the padding less two gaps
    // of 20, whatever their own widths were. The height becomes 100 - 5 - 5 = 90.
    EXPECT_EQ(items[0]->size(), glm::vec2((480 - 40) / 3.0f, 90));

    RectTransform* column = Rect(canvasObject, "Column", {0, 0}, {100, 400});
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->spacing = 5;
    v->childAlignment = TextAnchor::UpperCenter;
    auto* a = Rect(column->gameObject(), "A", {0, 0}, {60, 30});
    auto* b = Rect(column->gameObject(), "B", {0, 0}, {80, 30});
    Frame();
    // Centred across the column: (100 - 60) / 2 = 20 for A and (100 - 80) / 2 = 10 for B. B starts
    // below A's 30 plus the gap of 5.
    EXPECT_EQ(TopLeftIn(*a, *column), glm::vec2(20, 0));
    EXPECT_EQ(TopLeftIn(*b, *column), glm::vec2(10, 35));
}

TEST_F(UiTest, GridFillsRowsAndFitterSizesTheContent) {
    RectTransform* grid = Rect(canvasObject, "Grid", {0, 0}, {350, 100});
    // Pinned at the top edge, so the grid grows downwards when the fitter changes its height.
    grid->anchorMin = grid->anchorMax = grid->pivot = {0.5f, 1.0f};
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(Rect(grid->gameObject(), "C" + std::to_string(i), {0, 0}, {1, 1}));
    auto* fitter = grid->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Frame();
    EXPECT_EQ(g->GridSize(), glm::ivec2(3, 3));  // three 100-wide cells fit in 350
    EXPECT_EQ(cells[0]->size(), glm::vec2(100, 80));
    // Index 4 is column 1, row 1: x = 100 + 10 and y = 80 + 10.
    EXPECT_EQ(TopLeftIn(*cells[4], *grid), glm::vec2(110, 90));
    EXPECT_EQ(TopLeftIn(*cells[6], *grid), glm::vec2(0, 180));
    // Three rows need 3 * 80 + 2 * 10 = 260. The width stays at 350 because just the vertical fit
    // was set.
    EXPECT_EQ(grid->size(), glm::vec2(350, 260));

    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    Frame();
    EXPECT_EQ(g->GridSize(), glm::ivec2(2, 4));
    // Filling from the right swaps the columns inside the 210 wide block, but the block itself
    // stays at the left edge, so the first cell is at 110 and not at 250.
    EXPECT_EQ(TopLeftIn(*cells[0], *grid), glm::vec2(110, 0));
    EXPECT_EQ(TopLeftIn(*cells[1], *grid), glm::vec2(0, 0));
    EXPECT_EQ(grid->size().y, 4 * 80 + 3 * 10);
}
