/*
 * Checks how anchors, pivot, anchored position and size delta combine into a world rectangle, and
 * that the same values can be read back after moves, resizes and screen changes. A table covers
 * fixed and stretched anchors, then separate tests resize a parent, move a child through world
 * coordinates and scale the canvas. The numbers rest on a 1334 x 750 reference screen whose centre
 * is (667, 375), where one canvas unit is one pixel.
 */
#include "UiTestFixture.h"

using namespace engine;

namespace {
struct RectCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec2 expectedMin,
        expectedMax;  // world corners (screen pixels), parent 400 x 200 at the screen centre
};

// The parent spans (467, 275) to (867, 475). For "offset" the pivot lands at (667 + 30, 375 - 20)
// = (697, 355), and half of 100 x 50 on each side gives (647, 330) to (747, 380). With stretched
// anchors sizeDelta is added to the parent's size: -20 and -40 give 380 x 160, a margin of 10 at
// the sides and 20 above and below.
const RectCase kRectCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {617, 350}, {717, 400}},
    {"offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 50}, {647, 330}, {747, 380}},
    {"bottom-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {667, 375}, {767, 425}},
    {"top-right anchor", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 40}, {817, 425}, {857, 465}},
    {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {467, 275}, {867, 475}},
    {"stretched with margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {477, 295}, {857, 455}},
    {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {467, 280}, {867, 310}},
};
}  // namespace

TEST_F(UiTest, AnchorsPivotAndAnchoredPositionGiveTheRect) {
    RectTransform* parent = Rect(canvasObject, "Parent", {0, 0}, {400, 200});
    for (const RectCase& c : kRectCases) {
        SCOPED_TRACE(c.name);
        RectTransform* r = Rect(parent->gameObject(), c.name, {0, 0}, c.sizeDelta);
        r->anchorMin = c.anchorMin;
        r->anchorMax = c.anchorMax;
        r->pivot = c.pivot;
        // Set last, because it is the distance from the anchors to the pivot and both have just
        // been changed.
        r->SetAnchoredPosition(c.anchoredPosition);
        Frame();
        auto corners = r->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, c.expectedMin.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, c.expectedMin.y, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.expectedMax.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.expectedMax.y, 1e-3f);
        // Reading the position back must give the input, which shows the conversion works in both
        // directions.
        EXPECT_NEAR(r->anchoredPosition().x, c.anchoredPosition.x, 1e-3f);
        EXPECT_NEAR(r->anchoredPosition().y, c.anchoredPosition.y, 1e-3f);
    }
}

TEST_F(UiTest, ChildFollowsItsAnchorsWhenTheParentResizes) {
    RectTransform* parent = Rect(canvasObject, "Parent", {0, 0}, {400, 200});
    RectTransform* corner = Rect(parent->gameObject(), "Corner", {0, 0}, {20, 20});
    corner->anchorMin = corner->anchorMax = {1, 1};
    corner->pivot = {1, 1};
    corner->SetAnchoredPosition({-5, -5});
    RectTransform* fill = Rect(parent->gameObject(), "Fill", {0, 0}, {0, 0});
    fill->StretchToParent();
    Frame();
    // Each side moves out by half the growth, which puts the top right corner at (667 + 300, 375 +
    // 150). The corner child stays 5 inside it with no new position being set.
    parent->sizeDelta = {600, 300};
    Frame();
    EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-5, -5));
    EXPECT_NEAR(corner->GetWorldCorners()[2].x, 667 + 300 - 5, 1e-3f);
    EXPECT_NEAR(corner->GetWorldCorners()[2].y, 375 + 150 - 5, 1e-3f);
    EXPECT_EQ(fill->size(), glm::vec2(600, 300));
}

TEST_F(UiTest, MovingThroughTheTransformApiShowsInAnchoredPosition) {
    RectTransform* parent = Rect(canvasObject, "Parent", {0, 0}, {400, 200});
    RectTransform* r = Rect(parent->gameObject(), "Child", {10, 10}, {50, 50});
    r->anchorMin = r->anchorMax = {0, 0};
    r->SetAnchoredPosition({10, 10});
    r->SetPosition({700, 400, 0});  // world = screen pixels on an overlay canvas
    // The anchor is the parent's bottom left corner (467, 275), so the distance to the new pivot
    // is (233, 125). It is read without a frame in between, so it has to follow the move at once.
    EXPECT_NEAR(r->anchoredPosition().x, 700 - 467, 1e-3f);
    EXPECT_NEAR(r->anchoredPosition().y, 400 - 275, 1e-3f);
    // A pointer position maps back into the rectangle and the world.
    glm::vec2 local;
    ASSERT_TRUE(r->ReferencePointToLocal({710, 410}, local));
    // Local coordinates are measured from the pivot at (700, 400), hence (10, 10).
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
    glm::vec3 world;
    ASSERT_TRUE(r->ReferencePointToWorld({710, 410}, world));
    EXPECT_NEAR(world.x, 710, 1e-3f);
    // offsetMin / offsetMax edit the edges, keeping the other edge in place.
    r->SetOffsetMin({0, 0});
    // The lower left corner snaps to the anchor. The right edge stays at 725, half of the 50 width
    // beyond the old pivot, so the rectangle grows to 258 wide.
    EXPECT_EQ(r->GetWorldCorners()[0], glm::vec3(467, 275, 0));
    EXPECT_NEAR(r->GetWorldCorners()[2].x, 700 + 25, 1e-3f);
}

TEST_F(UiTest, CanvasScalesTheReferenceLayoutToTheScreen) {
    Canvas::SetScreenSize({2668, 1500});
    RectTransform* r = Rect(canvasObject, "Box", {100, 0}, {100, 100});
    Frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    // The canvas keeps its size in reference units; the doubling is in the scale factor and so in
    // world corners.
    EXPECT_EQ(canvas->rectTransform().size(), glm::vec2(1334, 750));
    auto corners = r->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 1334 + 100, 1e-3f);  // (667 + 100 - 50) * 2
    EXPECT_NEAR(corners[2].x, 1334 + 300, 1e-3f);
    // A wider screen matched half by width, half by height.
    Canvas::SetScreenSize({1334 * 2, 750});
    Frame();
    // The width ratio is 2 and the height ratio 1. They are blended as powers, 2^0.5 * 1^0.5,
    // which gives about 1.414 where a plain average would give 1.5.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.0f), 1e-4f);
    canvas->matchWidthOrHeight = 1.0f;
    // Matching by height alone leaves 750 / 750 = 1. No Frame() is needed, since the factor
    // reflects the new setting when read.
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-5f);
}
