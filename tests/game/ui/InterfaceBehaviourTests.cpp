// Small interface behaviours: the looping page carousel and the press feedback of a control.
#include "ShellTestFixture.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ClickAniUtil.h"
#include "game/ui/UITurnPlay.h"

namespace {

using TurnPlay = ShellTest;

// Five pages in a view three pages wide, with the pager's two buttons.
UITurnPlay& BuildPager() {
    // Pages are 200 wide and sit at x = 100, 300, 500, 700 and 900, filling a grid 1000 wide. The
    // comma goes before every page but the first, since JSON allows none after the last.
    std::string pages;
    for (int i = 0; i < 5; ++i)
        pages +=
            std::string(i ? "," : "") + R"({"name": "Page)" + std::to_string(i) +
            R"(", "components": [{"type": "RectTransform", "anchor": [0, 0.5], "sizeDelta": [200, 200], "anchoredPosition": [)" +
            std::to_string(100 + 200 * i) + R"(, 0]}]})";
    // The view is 600 wide over a grid of 1000, which leaves 400 to scroll. Positions 0, 0.5 and 1
    // are thus offsets of 0, 200 and 400, one page apart, which is why five pages give three
    // positions.
    auto prefab =
        engine::Prefab::Parse("pager", R"({"objects": [{"name": "Pager", "components": [{"type": "Canvas"},
        {"type": "RectTransform", "sizeDelta": [600, 200]},
        {"type": "UITurnPlay", "lastBtn": {"ref": "Pager/Last"}, "nextBtn": {"ref": "Pager/Next"},
         "scrollRect": {"ref": "Pager/View"}, "gridTsf": {"ref": "Pager/View/Grid"}}], "children": [
        {"name": "View", "components": [{"type": "RectTransform", "sizeDelta": [600, 200]},
            {"type": "ScrollRect", "content": {"ref": "Pager/View/Grid"}, "vertical": false, "movementType": "clamped"}],
         "children": [{"name": "Grid", "components": [{"type": "RectTransform", "anchor": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [1000, 200]}],
                       "children": [)" + pages +
                                           R"(]}]},
        {"name": "Last", "components": [{"type": "RectTransform", "sizeDelta": [60, 60]}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Next", "components": [{"type": "RectTransform", "sizeDelta": [60, 60]}, {"type": "Image"}, {"type": "Button"}]}]}]})");
    EXPECT_TRUE(prefab);
    engine::GameObject* root = prefab->Instantiate();
    return *root->GetComponent<UITurnPlay>();
}

// Reads the grid's children in their present order and keeps the last character of each name, so
// an untouched grid gives "01234". This works only while page numbers have one digit.
std::string Order(UITurnPlay& pager) {
    std::string s;
    for (int i = 0; i < pager.gridTsf->childCount(); ++i)
        s += pager.gridTsf->GetChild(i)->gameObject()->name.back();
    return s;
}

TEST_F(TurnPlay, StepsBetweenThreePositionsAndLoopsThePagesPastEitherEnd) {
    UITurnPlay& pager = BuildPager();
    Seconds(0.6f);
    EXPECT_EQ(pager.index, 0) << "it opens on the first position";
    EXPECT_NEAR(pager.scrollRect->horizontalNormalizedPosition(), 0.0f, 1e-3f);
    // At index 0 the children 0, 1 and 2 are in view, so child 1 is the middle one.
    EXPECT_NEAR(pager.gridTsf->GetChild(1)->localScale.x, 1.0f, 1e-3f)
        << "the middle page of three is full size";
    EXPECT_NEAR(pager.gridTsf->GetChild(0)->localScale.x, 0.8f, 1e-3f);
    EXPECT_NEAR(pager.gridTsf->GetChild(2)->localScale.x, 0.8f, 1e-3f);

    // Two steps reach the last position. A third keeps index 2 and moves the first page to the
    // end, giving "12340". Going back, a step past index 0 moves the last page to the front and
    // restores "01234".
    struct Step {
        int change;
        int index;
        float position;
        std::string order;
    } steps[] = {{1, 1, 0.5f, "01234"},  {1, 2, 1.0f, "01234"},  {1, 2, 1.0f, "12340"},
                 {-1, 1, 0.5f, "12340"}, {-1, 0, 0.0f, "12340"}, {-1, 0, 0.0f, "01234"}};
    for (const Step& s : steps) {
        pager.OnLastOrNextBtnClick(s.change);
        // Checked before any time passes: a click during the move could otherwise start a second
        // one from a position between pages.
        EXPECT_FALSE(pager.nextBtn->interactable) << "the buttons wait for the move";
        Seconds(0.6f);
        EXPECT_TRUE(pager.nextBtn->interactable);
        EXPECT_EQ(pager.index, s.index);
        EXPECT_NEAR(pager.scrollRect->horizontalNormalizedPosition(), s.position, 1e-3f) << s.index;
        EXPECT_EQ(Order(pager), s.order);
        // The middle page is always child index + 1, whichever page has been moved there, so scale
        // follows the place in the grid and not the name.
        EXPECT_NEAR(pager.gridTsf->GetChild(s.index + 1)->localScale.x, 1.0f, 1e-3f);
        EXPECT_NEAR(pager.gridTsf->GetChild(s.index)->localScale.x, 0.8f, 1e-3f);
    }
}

TEST_F(TurnPlay, ADragThatEndsBetweenPositionsGlidesToTheNearest) {
    UITurnPlay& pager = BuildPager();
    Seconds(0.6f);
    // 0.62 is 0.12 from position 0.5 and 0.38 from position 1, so the release must settle on 0.5.
    pager.scrollRect->SetHorizontalNormalizedPosition(0.62f);
    pager.OnEndDrag();
    Seconds(0.35f);
    EXPECT_NEAR(pager.scrollRect->horizontalNormalizedPosition(), 0.5f, 1e-3f);
}

}  // namespace

namespace {

using PressFeedback = ShellTest;

// A usable control shrinks while pressed and comes back on release; an unusable one stays still.
TEST_F(PressFeedback, AUsableControlShrinksWhilePressedAndAnUnusableOneStaysStill) {
    // The button's own transition is set to none, so that any change of scale comes from
    // ClickAniUtil.
    auto prefab =
        engine::Prefab::Parse("press", R"({"objects": [{"name": "Root", "components": [{"type": "Canvas"},
        {"type": "RectTransform", "sizeDelta": [400, 400]}], "children": [{"name": "Btn", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "Button", "transition": "none"},
        {"type": "ClickAniUtil"}]}]}]})");
    ASSERT_TRUE(prefab);
    engine::GameObject* root = prefab->Instantiate();
    auto* press = root->FindChild("Btn")->GetComponent<ClickAniUtil>();
    engine::PointerEventData event;
    for (bool usable : {true, false}) {
        press->selectable->interactable = usable;
        // The handlers are called directly, past the event system, so ClickAniUtil itself must
        // look at interactable. Pressed, the usable control goes to 0.85 and the other stays at 1.
        press->OnPointerDown(event);
        Seconds(0.15f);
        EXPECT_NEAR(press->transform().localScale.x, usable ? 0.85f : 1.0f, 1e-3f) << usable;
        press->OnPointerUp(event);
        Seconds(0.15f);
        EXPECT_NEAR(press->transform().localScale.x, 1.0f, 1e-3f);
    }
}

}  // namespace

namespace {

using ClickInterval = ShellTest;

// One button of the house interface, counting its clicks.
MButton& BuildCountingButton(int& clicks) {
    // The listener keeps a reference to the caller's counter, so the counter must live as long as
    // the button can be clicked. Sound and scale change are switched off to leave only the
    // counting.
    auto prefab =
        engine::Prefab::Parse("click", R"({"objects": [{"name": "Root", "components": [{"type": "Canvas"},
        {"type": "RectTransform", "sizeDelta": [400, 400]}], "children": [{"name": "Btn", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"},
        {"type": "MButton", "needSound": false, "needChangeScale": false}]}]}]})");
    EXPECT_TRUE(prefab);
    auto* button = prefab->Instantiate()->FindChild("Btn")->GetComponent<MButton>();
    button->onClick.AddListener([&clicks] { ++clicks; });
    return *button;
}

// A second click within 0.2 s is ignored; a click of a new session of the frame loop in the same
// process is not held back by the last click of the one before (whose clock stood further on).
TEST_F(ClickInterval, AQuickSecondClickIsIgnoredButNotTheFirstOfANewSession) {
    int clicks = 0;
    engine::PointerEventData event;
    MButton* button = &BuildCountingButton(clicks);
    // Moves the clock well ahead, so that the last click of this session lies far beyond the times
    // of the next one.
    Seconds(30);
    button->OnPointerClick(event);
    Seconds(0.1f);
    button->OnPointerClick(event);
    EXPECT_EQ(clicks, 1);
    // The third click comes about 0.3 s after the first, the last one that counted, and so passes
    // the 0.2 s limit.
    Seconds(0.2f);
    button->OnPointerClick(event);
    EXPECT_EQ(clicks, 2);

    // The new clock reads about 1 s when the next click comes, while the previous click was at
    // about 30.3. The difference of about -29.3 is below 0.2, so a plain "too soon" comparison
    // would swallow this click.
    engine::FrameLoop::Reset();
    int later = 0;
    button = &BuildCountingButton(later);
    Seconds(1);
    button->OnPointerClick(event);
    EXPECT_EQ(later, 1);
}

}  // namespace
