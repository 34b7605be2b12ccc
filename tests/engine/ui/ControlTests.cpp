/*
 * Drives toggles, sliders, scroll views, carousels and buttons with simulated pointer input and
 * checks the values, positions and callbacks that result. A test builds its widgets under the
 * fixture's canvasObject, runs Frame() to let them start, then injects pointer events at canvas
 * positions converted by Screen(). Listeners write into locals or fixture vectors, so the order
 * and number of notifications can be checked as well as the final state. ScrollTest and
 * CarouselTest add a ready-made view to the fixture, and their expected numbers depend on the
 * sizes chosen there.
 */
#include "UiTestFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {
// The root's own Image takes the pointer, while a child object supplies the graphic that shows the
// state. The toggle joins its group last, once the graphic is in place.
Toggle* MakeToggle(GameObject* parent, const std::string& name, glm::vec2 at, ToggleGroup* group) {
    auto* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>()->sizeDelta = {80, 80};
    RectTransform::Require(*g).SetAnchoredPosition(at);
    g->AddComponent<Image>();
    auto* mark = GameObject::Create("Mark", g);
    auto* t = g->AddComponent<Toggle>();
    t->graphic = mark->AddComponent<Image>();
    // The mark lies over the toggle, so it is left out of raycasts and the root's Image receives
    // the tap.
    mark->GetComponent<Image>()->raycastTarget = false;
    t->SetGroup(group);
    return t;
}
}  // namespace

TEST_F(UiTest, ToggleGroupKeepsExactlyOneOn) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The centres fall at x = -100, 0 and 100. At 80 wide the toggles leave gaps of 20, so a
        // tap at x = 100 can only hit the third.
        toggles.push_back(MakeToggle(canvasObject, "T" + std::to_string(i), {i * 100.0f - 100, 0}, group));
        toggles.back()->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    Frame();  // the group starts: the first toggle comes on
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0+"}));

    Tap(Screen({100, 0}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    EXPECT_EQ(changes.back(), "2+");
    // The old toggle reports off before the new one reports on, so listeners see "0-" and then
    // "2+".
    EXPECT_EQ(changes[changes.size() - 2], "0-");
    // The mark follows.
    EXPECT_EQ(toggles[2]->graphic->rendererAlpha, 1.0f);
    EXPECT_EQ(toggles[0]->graphic->rendererAlpha, 0.0f);

    // Clicking the one that is on leaves it on, unless the group allows none.
    Tap(Screen({100, 0}));
    EXPECT_TRUE(toggles[2]->isOn());
    group->allowSwitchOff = true;
    Tap(Screen({100, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());

    // Switching one on from code turns the others off; outside a group toggles are independent.
    toggles[1]->SetIsOn(true);
    // Toggle 1 was switched on just before, so this call has a toggle to displace even though
    // allowSwitchOff is now true.
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));
    // Toggle 1 was turned off by the group a moment ago. Once it has left, switching it on no
    // longer affects toggle 0.
    toggles[1]->SetGroup(nullptr);
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(toggles[0]->isOn() && toggles[1]->isOn());
    group->SetAllTogglesOff();
    EXPECT_FALSE(toggles[0]->isOn());
}

// The slider spans x = -200 to 200 and its values run from 0 to 120, so a pointer at x gives (x +
// 200) / 400 * 120.
TEST_F(UiTest, SliderTakesTheValueUnderThePointer) {
    auto* g = Rect(canvasObject, "Slider", {0, 0}, {400, 40})->gameObject();
    g->AddComponent<Image>();
    RectTransform* area = Rect(g, "Fill Area", {0, 0}, {0, 0});
    // The area fills the slider, so the fill's anchors work as fractions of the full width: 30 of
    // 120 puts anchorMax.x at 0.25.
    area->StretchToParent();
    RectTransform* fill = Rect(area->gameObject(), "Fill", {0, 0}, {0, 0});
    fill->gameObject()->AddComponent<Image>();
    auto* slider = g->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->maxValue = 120;
    float reported = -1;
    slider->onValueChanged.AddListener([&reported](float v) { reported = v; });
    slider->SetValue(30);
    EXPECT_EQ(fill->anchorMax.x, 0.25f);
    EXPECT_EQ(reported, 30);

    Frame();
    Tap(Screen({100, 0}));  // three quarters along
    EXPECT_NEAR(slider->value(), 90, 0.01f);
    EventSystem::InjectPointerDown(Screen({0, 0}));
    // The left edge is at -200, so this point is 100 units outside. The held pointer keeps control
    // of the slider after leaving its rectangle.
    EventSystem::InjectPointerMove(Screen({-300, 0}));  // past the start: clamped
    Frame();
    EXPECT_EQ(slider->value(), 0);
    EventSystem::InjectPointerUp(Screen({-300, 0}));
    slider->wholeNumbers = true;
    // The range limit applies to values set from code too: 200.7 ends at 120, and the listener is
    // told 120.
    slider->SetValue(200.7f);
    EXPECT_EQ(slider->value(), 120);
    // 33.4 rounds to 33, but reported stays at 120 because this setter skips the listener.
    slider->SetValueWithoutNotify(33.4f);
    EXPECT_EQ(slider->value(), 33);
    EXPECT_EQ(reported, 120);
}

// Holds a 200-high view over 1000-high content, which leaves 800 units of vertical travel. The
// tests rely on that figure.
class ScrollTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = ImageAt(canvasObject, "View", {0, 0}, {400, 200})->gameObject();
        scroll = view->AddComponent<ScrollRect>();
        content = Rect(view, "Content", {0, 0}, {400, 1000});
        // With anchor and pivot both at the top centre, an anchored y of 0 lines up the two top
        // edges, and y grows to 800 as the view moves down the content. The position is set again
        // afterwards because it is measured from these points.
        content->anchorMin = content->anchorMax = {0.5f, 1};
        content->pivot = {0.5f, 1};
        content->SetAnchoredPosition({0, 0});  // top of the content at the top of the view
        content->gameObject()->AddComponent<Image>();
        scroll->content = content;
        scroll->horizontal = false;
        Frame();
    }
    // Moves the pointer in equal steps with a frame after each, so the scroll view sees steady
    // motion from which it can build a velocity. The last move already lands on the end point, so
    // the release adds no jump.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 10) {
        EventSystem::InjectPointerDown(Screen(from));
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // The cast matters: integer division would give 0 for every step but the last.
            EventSystem::InjectPointerMove(Screen(from + (to - from) * (static_cast<float>(i) / steps)));
            Frame();
        }
        EventSystem::InjectPointerUp(Screen(to));
        Frame();
    }
    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

// The normalized position is 1 - y / 800, so 1 is the top, 0 gives y = 800 and 0.5 gives y = 400.
TEST_F(ScrollTest, NormalizedPositionMapsTheContentEnds) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);  // showing the top
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
    std::vector<float> seen;
    // The listener is added after both position changes, so the single entry comes from the next
    // Frame() noticing that the content has moved.
    scroll->onValueChanged.AddListener([&seen](glm::vec2 p) { seen.push_back(p.y); });
    Frame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.5f, 1e-4f);
    Frame();
    EXPECT_EQ(seen.size(), 1u);  // nothing moved
}

TEST_F(ScrollTest, DragMovesContentThenInertiaAndSpringBack) {
    int ended = 0;
    scroll->onEndDrag.AddListener([&ended] { ++ended; });
    Drag({0, 0}, {0, 100});  // drag upward: content moves up, showing further down
    EXPECT_EQ(ended, 1);
    float released = content->anchoredPosition().y;
    EXPECT_GT(released, 80);
    EXPECT_GT(scroll->velocity.y, 0);
    // No pointer is down during these frames, so further movement can only come from the velocity
    // left at release.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GT(content->anchoredPosition().y, released);  // kept gliding

    // Dragged past the top, it springs back to the end.
    scroll->SetVerticalNormalizedPosition(1);
    Drag({0, 0}, {0, -150});
    EXPECT_LT(content->anchoredPosition().y, -10);
    EXPECT_GT(content->anchoredPosition().y, -150);  // the rubber band gives less than the pointer
    // The spring needs time to close the gap, and the 0.5 tolerance accepts a small remainder.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    // Clamped: never past the end.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({0, 0}, {0, -150});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

// Sets up five pages spaced 300 apart and records each page change as an index and a direction,
// where 1 is forward and -1 is back.
class CarouselTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* view = ImageAt(canvasObject, "Hub", {0, 0}, {1200, 400})->gameObject();
        carousel = view->AddComponent<Carousel>();
        carousel->pageSpacing = 300;
        carousel->sideScale = 0.8f;
        for (int i = 0; i < 5; ++i) {
            auto* page = ImageAt(view, "Page" + std::to_string(i), {0, 0}, {250, 300});
            pages.push_back(&page->rectTransform());
        }
        carousel->onPageChanged.AddListener([this](int index, int direction) {
            changes.push_back({index, direction});
        });
        // The listener is already attached when the first frame places the pages. The tests
        // compare the whole list of changes, so a notice for the starting page would make them
        // fail.
        Frame();
    }
    // Runs enough frames for a glide to finish. Page positions are read after this, whereas
    // currentPage() changes without waiting for it.
    void Settle() {
        for (int i = 0; i < 30; ++i) Frame();
    }
    Carousel* carousel = nullptr;
    std::vector<RectTransform*> pages;
    std::vector<std::pair<int, int>> changes;
};

TEST_F(CarouselTest, PagesWrapAroundTheCentre) {
    EXPECT_EQ(pages[0]->anchoredPosition().x, 0);
    EXPECT_EQ(pages[1]->anchoredPosition().x, 300);
    EXPECT_EQ(pages[4]->anchoredPosition().x, -300);  // the last page waits left of the first
    EXPECT_FLOAT_EQ(pages[0]->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(pages[1]->localScale.x, 0.8f);

    carousel->Previous();
    EXPECT_EQ(carousel->currentPage(), 4);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{4, -1}}));
    Settle();
    EXPECT_NEAR(pages[4]->anchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(pages[0]->anchoredPosition().x, 300, 1e-3f);
    // Both calls count although no frame runs between them: page 4 goes to 0, then to 1.
    carousel->Next();
    carousel->Next();
    Settle();
    EXPECT_EQ(carousel->currentPage(), 1);
    EXPECT_NEAR(pages[1]->anchoredPosition().x, 0, 1e-3f);

    // Selecting takes the short way round: from page 1 to page 4 is two steps back.
    carousel->SelectPage(4);
    EXPECT_EQ(changes.back(), std::make_pair(4, -1));
    Settle();
    // Two steps back from 1 is -1, which is reported wrapped into the page range as -1 + 5 = 4.
    EXPECT_NEAR(carousel->scrollPosition(), 4, 1e-3f);
}

TEST_F(CarouselTest, DragSnapsToTheNearestPageOrFlicksOn) {
    // A slow drag of a bit more than half a page to the left settles on the next page.
    EventSystem::InjectPointerDown(Screen({0, 0}));
    Frame();
    for (int x = 10; x <= 180; x += 10) {
        EventSystem::InjectPointerMove(Screen({-static_cast<float>(x), 0}));
        // The long frame keeps the pointer slow, so distance alone decides: 180 of 300 units is
        // 0.6 of a page, past the halfway point.
        Frame(0.2f);
    }
    EventSystem::InjectPointerUp(Screen({-180, 0}));
    Frame();
    EXPECT_EQ(carousel->currentPage(), 1);
    Settle();
    EXPECT_NEAR(pages[1]->anchoredPosition().x, 0, 1e-3f);

    // A short quick flick to the right goes back one page.
    EventSystem::InjectPointerDown(Screen({0, 0}));
    Frame();
    // The flick covers 60 units, only 0.2 of a page, so distance alone would return to page 1. Its
    // speed is what carries it to page 0.
    for (int x = 20; x <= 60; x += 20) {
        EventSystem::InjectPointerMove(Screen({static_cast<float>(x), 0}));
        Frame();
    }
    EventSystem::InjectPointerUp(Screen({60, 0}));
    Frame();
    EXPECT_EQ(carousel->currentPage(), 0);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 1}, {0, -1}}));
}

TEST_F(UiTest, ButtonShowsPressWithATintOrAScale) {
    auto* g = ImageAt(canvasObject, "Play", {0, 0}, {100, 60})->gameObject();
    auto* button = g->AddComponent<Button>();
    Image* image = g->GetComponent<Image>();
    Frame();
    EventSystem::InjectPointerDown(Screen({0, 0}));
    // Ten frames let the tint finish fading, which is why the colours can be compared exactly.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->crossFadeColor, button->colors.pressedColor);
    EventSystem::InjectPointerUp(Screen({0, 0}));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(image->crossFadeColor, button->colors.normalColor);
    button->interactable = false;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(image->crossFadeColor, button->colors.disabledColor);

    button->interactable = true;
    button->transition = Selectable::Transition::Scale;
    g->transform().localScale = {-1, 1, 1};  // mirrored art stays mirrored
    EventSystem::InjectPointerDown(Screen({0, 0}));
    for (int i = 0; i < 10; ++i) Frame();
    // The pressed scale multiplies the object's own scale by 0.9 on each axis, so the negative x
    // keeps its sign.
    EXPECT_EQ(g->transform().localScale, glm::vec3(-0.9f, 0.9f, 0.9f));
    EventSystem::InjectPointerUp(Screen({0, 0}));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(g->transform().localScale, glm::vec3(-1, 1, 1));
}
