/*
 * Feeds simulated pointer input to the event system and checks which object ends up with the
 * press, click or drag. The tests place buttons, panels and scroll views on the fixture's canvas,
 * then tap, inject single down, move and up events, or install a pointer source. An injected event
 * is followed by Frame(), which delivers it, so down and up are given separate frames. Outcomes
 * are read from click counters, from a recorded event list, or by asking EventSystem what lies
 * under a point.
 */
#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {
struct ClickCount {
    int clicks = 0;
    void Attach(Button* b) {
        // The listener keeps a pointer to this counter, so the counter must stay at the same
        // address for as long as the button can be clicked.
        b->onClick.AddListener([this] { ++clicks; });
    }
};

// Records the pointer events it receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Kept in arrival order, so a test can compare the whole sequence and catch an extra event as
    // well as a missing one.
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

// The Image gives the button a surface for pointer raycasts to hit. The position is in canvas
// units relative to the anchors, so {-200, 0} with size {100, 60} covers x from -250 to -150 and y
// from -30 to 30.
Button* MakeButton(GameObject* parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    auto* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>()->sizeDelta = size;
    RectTransform::Require(*g).SetAnchoredPosition(at);
    g->AddComponent<Image>();
    return g->AddComponent<Button>();
}
}  // namespace

TEST_F(UiTest, ClickReachesOnlyTheButtonUnderThePointer) {
    ClickCount left, right;
    left.Attach(MakeButton(canvasObject, "Left", {-200, 0}, {100, 60}));
    right.Attach(MakeButton(canvasObject, "Right", {200, 0}, {100, 60}));
    Frame();
    // Ten units above the button's centre, still within its half height of 30, so the hit depends
    // on the rectangle and not on the exact centre.
    Tap(Screen({-200, 10}));
    EXPECT_EQ(left.clicks, 1);
    EXPECT_EQ(right.clicks, 0);
    Tap(Screen({0, 0}));  // between them
    EXPECT_EQ(left.clicks + right.clicks, 1);
    // Released elsewhere: no click.
    EventSystem::InjectPointerDown(Screen({200, 0}));
    Frame();
    // The press went to Right and the release lands on Left. A click needs both on the same
    // object, so neither counter moves.
    EventSystem::InjectPointerUp(Screen({-200, 0}));
    Frame();
    EXPECT_EQ(right.clicks, 0);
    EXPECT_EQ(left.clicks, 1);
}

TEST_F(UiTest, ButtonUnderAPanelGetsNoClick) {
    ClickCount below;
    below.Attach(MakeButton(canvasObject, "Below", {0, 0}, {100, 60}));
    // Created after the button, so it is the later sibling, is drawn over it and takes the pointer
    // first.
    Image* panel = ImageAt(canvasObject, "Panel", {0, 0}, {400, 300});
    Frame();
    Tap(Screen({0, 0}));
    EXPECT_EQ(below.clicks, 0);
    // A panel that lets the pointer through, or a raised button, changes that.
    panel->raycastTarget = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(below.clicks, 1);
    panel->raycastTarget = true;
    // Sibling order decides who is on top within one canvas. Making the button last puts it above
    // the panel, even though the panel accepts raycasts again.
    canvasObject->FindChild("Below")->transform().SetAsLastSibling();
    Tap(Screen({0, 0}));
    EXPECT_EQ(below.clicks, 2);
    // A panel on a canvas sorted above covers it again.
    auto* popup = GameObject::Create("Popup");
    // Sorting order outranks sibling order: Cover wins over Below although they belong to
    // different hierarchies.
    popup->AddComponent<Canvas>()->sortingOrder = 1;
    ImageAt(popup, "Cover", {0, 0}, {400, 300});
    Tap(Screen({0, 0}));
    EXPECT_EQ(below.clicks, 2);
    auto hits = EventSystem::RaycastAll(Screen({0, 0}));
    // Hits come topmost first: Cover from the higher canvas, then the raised button, then Panel.
    // The size is asserted because the next lines index into the list.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name, "Cover");
    EXPECT_EQ(hits[1].gameObject->name, "Below");
}

TEST_F(UiTest, CanvasGroupsBlockOrLockControls) {
    ClickCount c;
    Button* b = MakeButton(canvasObject, "B", {0, 0}, {100, 60});
    c.Attach(b);
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    // The group locks the button from above: IsInteractable() turns false while the button's own
    // interactable field is still true.
    group->interactable = false;
    Frame();
    Tap(Screen({0, 0}));
    EXPECT_EQ(c.clicks, 0);
    EXPECT_FALSE(b->IsInteractable());
    group->interactable = true;
    // Unlike the locked state, this makes the pointer pass through the group entirely, so the
    // point no longer counts as being over the interface.
    group->blocksRaycasts = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(c.clicks, 0);
    EXPECT_FALSE(EventSystem::IsPointerOverUi(Screen({0, 0})));
    group->blocksRaycasts = true;
    // Now the group allows everything and the button's own switch refuses. Both have to agree
    // before a click gets through.
    b->interactable = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(c.clicks, 0);
    b->interactable = true;
    Tap(Screen({0, 0}));
    EXPECT_EQ(c.clicks, 1);
}

TEST_F(UiTest, PressStartedOnTheInterfaceCountsAsOverItUntilRelease) {
    // Covers -100 to 100 on both axes, so {400, 0} and {500, 300} are outside it but still on the
    // screen.
    ImageAt(canvasObject, "Panel", {0, 0}, {200, 200});
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUi(Screen({0, 0})));
    EXPECT_FALSE(EventSystem::IsPointerOverUi(Screen({400, 0})));

    EventSystem::InjectPointerDown(Screen({0, 0}));
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EventSystem::InjectPointerMove(Screen({500, 300}));  // off the panel, still held
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EventSystem::InjectPointerUp(Screen({500, 300}));
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());  // the release frame still belongs to the press
    Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());

    // A press on the open world is not over the interface, even when dragged across it.
    EventSystem::InjectPointerDown(Screen({500, 300}));
    Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    EventSystem::InjectPointerUp(Screen({500, 300}));
    Frame();
}

TEST_F(UiTest, PointerSourceDrivesEventsAndDragsGoToTheDragHandler) {
    auto* g = ImageAt(canvasObject, "Pad", {0, 0}, {300, 300})->gameObject();
    auto* rec = g->AddComponent<Recorder>();
    Frame();
    PointerState state;
    // The source hands over whatever the local state holds when it is polled, so each assignment
    // below becomes the input of the next Frame(). The first flag is set on the press frame, the
    // second while held, the third on the release frame.
    EventSystem::SetPointerSource([&state] { return state; });
    state = {Screen({0, 0}), true, true, false};
    Frame();
    state = {Screen({4, 0}), false, true, false};  // under the drag threshold
    Frame();
    // The first move past the threshold yields both "begin" and "drag" in one frame. The move to
    // 60 then adds the second "drag".
    state = {Screen({40, 0}), false, true, false};
    Frame();
    state = {Screen({60, 0}), false, true, false};
    Frame();
    state = {Screen({60, 0}), false, false, true};
    Frame();
    // The same object takes press and drag, so the click still counts when released over it.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "click", "end"}));
}

TEST_F(UiTest, DragOfAScrollViewCancelsTheButtonPressed) {
    auto* view = ImageAt(canvasObject, "View", {0, 0}, {400, 200})->gameObject();
    auto* scroll = view->AddComponent<ScrollRect>();
    // Content is 1200 wide in a 400 wide view, which leaves room to scroll by the 100 units
    // dragged below.
    RectTransform* content = Rect(view, "Content", {0, 0}, {1200, 200});
    scroll->content = content;
    scroll->vertical = false;
    ClickCount c;
    c.Attach(MakeButton(content->gameObject(), "Item", {0, 0}, {100, 100}));
    Frame();
    EventSystem::InjectPointerDown(Screen({0, 0}));
    Frame();
    // Moves in steps of 10 with a frame after each, so the drag crosses the threshold and then
    // scrolls over several frames. The item travels along with the content, so the click is lost
    // to the drag and not to the pointer leaving the button.
    for (int x = 10; x <= 100; x += 10) {
        EventSystem::InjectPointerMove(Screen({-x * 1.0f, 0}));
        Frame();
    }
    EventSystem::InjectPointerUp(Screen({-100, 0}));
    Frame();
    EXPECT_EQ(c.clicks, 0);
    // Looser than the full -100, so the check does not depend on how much travel the drag
    // threshold uses up.
    EXPECT_LT(content->anchoredPosition().x, -50);
    // A plain tap on the item still clicks it.
    scroll->StopMovement();
    Frame();
    // The item has scrolled away from the centre, so its current world position is looked up and
    // converted to the reference coordinates that Tap takes.
    glm::vec2 item = glm::vec2(content->gameObject()->FindChild("Item")->transform().position());
    Tap(Canvas::ScreenToReference(item));
    EXPECT_EQ(c.clicks, 1);
}

TEST_F(UiTest, HandlersMayDestroyObjectsMidEvent) {
    Button* b = MakeButton(canvasObject, "Close", {0, 0}, {100, 60});
    // The button destroys its own object from inside its click callback, while the event is still
    // being dispatched. The event code must therefore not touch the target after calling a
    // listener without checking that it still exists.
    b->onClick.AddListener([b] { Object::DestroyImmediate(b->gameObject()); });
    Frame();
    Tap(Screen({0, 0}));
    EXPECT_FALSE(EventSystem::IsPointerOverUi(Screen({0, 0})));
    Tap(Screen({0, 0}));  // nothing left to hit
}
