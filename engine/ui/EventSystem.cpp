/*
 * Turns pointer input into press, click and drag calls on interface objects. Once per frame
 * Process replays the injected events, then reads the pointer source, and passes both through
 * Press, Move and Release. These share one state holding the current event and handles to the
 * objects taking the press and the drag. Handlers are looked up from the topmost hit towards its
 * parents, and Deliver calls the matching components of the object found. Install has to run once
 * for the frame loop to drive this.
 */
#include "EventSystem.h"

#include "Canvas.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
struct Injected {
    enum Kind { Down, Move, Up } kind;
    glm::vec2 position;
};

struct EventSystemState {
    std::function<PointerState()> source;
    std::vector<Injected> queue;
    bool pressed = false;
    bool pressOnUi = false;
    // Keeps pressOnUi true for the rest of the release frame, so code that runs after the input
    // phase still sees that the pointer was on the interface.
    bool clearPressOnUi = false;  // the press ended: forget it at the start of the next frame
    bool hasPosition = false;
    glm::vec2 position{0.0f};
    PointerEventData event;
    Handle<GameObject> press, rawPress, drag, current;
};

EventSystemState& Events() {
    static EventSystemState state;
    return state;
}

template <class T>
bool Handles(const GameObject& g) {
    // Disabled components don't count, so FindHandler passes over them and the event can go to a
    // parent instead.
    for (auto& c : g.components())
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return true;
    return false;
}

// The object itself or its nearest parent with an enabled component implementing T.
template <class T>
GameObject* FindHandler(GameObject* g) {
    for (; g; g = g->parent())
        if (Handles<T>(*g)) return g;
    return nullptr;
}

void RefreshEventObjects() {
    auto& s = Events();
    s.event.pointerPress = s.press.Get();
    s.event.rawPointerPress = s.rawPress.Get();
    s.event.pointerDrag = s.drag.Get();
    s.event.pointerCurrentRaycast = s.current.Get();
}

template <class T, class Call>
bool Deliver(GameObject* g, Call call) {
    if (!g || g->IsDestroyed()) return false;
    bool handled = false;
    // Loops over a copy, since a handler may add or remove components. The checks are repeated for
    // each component because an earlier handler may have destroyed or disabled it.
    auto components = g->components();
    for (auto& c : components) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (T* handler = dynamic_cast<T*>(c.get())) {
            // Refreshed before each call, as the previous handler may have changed what the
            // handles lead to.
            RefreshEventObjects();
            call(*handler, Events().event);
            handled = true;
        }
    }
    return handled;
}

GameObject* TopHit(glm::vec2 position) {
    auto hits = EventSystem::RaycastAll(position);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Starts the drag once the pointer is far enough from where it was pressed, or at the first
// movement when the threshold is off. The same move then goes on to OnDrag, so a drag handler gets
// both calls in one step.
void UpdateDrag() {
    auto& s = Events();
    GameObject* drag = s.drag.Get();
    if (!drag) return;
    if (!s.event.dragging &&
        (!s.event.useDragThreshold ||
         glm::length(s.event.position - s.event.pressPosition) >= EventSystem::dragThreshold)) {
        s.event.dragging = true;
        Deliver<IBeginDragHandler>(drag, [](IBeginDragHandler& h, PointerEventData& e) { h.OnBeginDrag(e); });
    }
    if (!s.event.dragging) return;
    if (GameObject* press = s.press.Get(); press && press != s.drag.Get()) {
        // A drag taken by another object (a scroll view around a button) cancels the press.
        Deliver<IPointerUpHandler>(press,
                                   [](IPointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
        s.event.eligibleForClick = false;
        s.press.Reset();
        s.rawPress.Reset();
    }
    // The handle is read again because OnBeginDrag or OnPointerUp may have destroyed the object.
    if (s.event.delta != glm::vec2(0.0f))
        Deliver<IDragHandler>(s.drag.Get(), [](IDragHandler& h, PointerEventData& e) { h.OnDrag(e); });
}

void Move(glm::vec2 position) {
    auto& s = Events();
    s.hasPosition = true;
    s.position = position;
    // Without a press only the position is kept, for the hover test in IsPointerOverGameObject.
    if (!s.pressed) return;
    // Must come before the position is overwritten: from (100, 50) to (104, 50) the delta is (4,
    // 0).
    s.event.delta = position - s.event.position;
    s.event.position = position;
    if (s.event.delta != glm::vec2(0.0f)) UpdateDrag();
}

void Release(glm::vec2 position);

void Press(glm::vec2 position) {
    auto& s = Events();
    // A second press without a release between them first ends the old one where the pointer last
    // was, so its handlers still get their up and end-drag calls.
    if (s.pressed) Release(s.position);
    s.hasPosition = true;
    s.position = position;
    s.event = PointerEventData{};
    s.event.position = s.event.pressPosition = position;
    s.event.eligibleForClick = true;
    GameObject* hit = TopHit(position);
    s.pressed = true;
    s.pressOnUi = hit != nullptr;
    s.clearPressOnUi = false;
    s.current = hit;
    s.rawPress = hit;
    s.press.Reset();
    s.drag.Reset();
    if (!hit) return;
    GameObject* pressObject = FindHandler<IPointerDownHandler>(hit);
    s.press = pressObject;
    if (pressObject)
        Deliver<IPointerDownHandler>(pressObject,
                                     [](IPointerDownHandler& h, PointerEventData& e) { h.OnPointerDown(e); });
    else
        s.press = FindHandler<IPointerClickHandler>(hit);
    GameObject* dragObject = FindHandler<IDragHandler>(hit);
    s.drag = dragObject;
    if (dragObject)
        Deliver<IInitializePotentialDragHandler>(
            dragObject,
            [](IInitializePotentialDragHandler& h, PointerEventData& e) { h.OnInitializePotentialDrag(e); });
}

void Release(glm::vec2 position) {
    auto& s = Events();
    if (!s.pressed) return;
    // Delivers the last stretch of movement first. This may begin a drag and cancel the press, in
    // which case the up and click calls below are skipped.
    if (position != s.event.position) Move(position);
    GameObject* hit = TopHit(position);
    s.current = hit;
    GameObject* press = s.press.Get();
    if (press)
        Deliver<IPointerUpHandler>(press,
                                   [](IPointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
    // Read again, since OnPointerUp may have destroyed the object. A click needs the release to
    // lead to the same object: letting go over a button's label still counts when the button is
    // the nearest click handler.
    press = s.press.Get();
    if (press && s.event.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press)
        Deliver<IPointerClickHandler>(
            press, [](IPointerClickHandler& h, PointerEventData& e) { h.OnPointerClick(e); });
    if (s.event.dragging && s.drag)
        Deliver<IEndDragHandler>(s.drag.Get(),
                                 [](IEndDragHandler& h, PointerEventData& e) { h.OnEndDrag(e); });
    s.event.dragging = false;
    s.event.eligibleForClick = false;
    s.press.Reset();
    s.rawPress.Reset();
    s.drag.Reset();
    s.pressed = false;
    s.clearPressOnUi = true;
}
}  // namespace

void EventSystem::SetPointerSource(std::function<PointerState()> source) {
    Events().source = std::move(source);
}
void EventSystem::InjectPointerDown(glm::vec2 p) {
    Events().queue.push_back({Injected::Down, p});
}
void EventSystem::InjectPointerMove(glm::vec2 p) {
    Events().queue.push_back({Injected::Move, p});
}
void EventSystem::InjectPointerUp(glm::vec2 p) {
    Events().queue.push_back({Injected::Up, p});
}

void EventSystem::Process() {
    auto& s = Events();
    if (s.clearPressOnUi) {
        s.pressOnUi = false;
        s.clearPressOnUi = false;
    }
    // Takes the queue out before running it, so events injected by a handler wait for the next
    // Process instead of changing the list being looped over.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (const Injected& e : queue) {
        if (e.kind == Injected::Down)
            Press(e.position);
        else if (e.kind == Injected::Move)
            Move(e.position);
        else
            Release(e.position);
    }
    if (s.source) {
        PointerState p = s.source();
        if (p.down)
            Press(p.position);
        else
            Move(p.position);
        // Checked apart from down, so a tap that begins and ends within one frame gives both a
        // press and a release.
        if (p.up) Release(p.position);
    }
}

void EventSystem::Install() {
    // Repeated calls add the hook only once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameLoop::AddHook(FrameLoop::Phase::Input, [] { Process(); });
}

bool EventSystem::IsPointerOverGameObject() {
    auto& s = Events();
    // A press that began on the interface counts even after the pointer slides off it. Before any
    // pointer event there is no position to test, so the answer is false.
    return s.pressOnUi || (s.hasPosition && IsPointerOverUi(s.position));
}

bool EventSystem::IsPointerHeld() {
    return Events().pressed;
}

glm::vec2 EventSystem::PointerPosition() {
    return Events().position;
}

bool EventSystem::IsPointerOverUi(glm::vec2 referencePosition) {
    return !RaycastAll(referencePosition).empty();
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 referencePosition) {
    return UISystem::Raycast(Canvas::ReferenceToScreen(referencePosition));
}

void EventSystem::Reset() {
    auto& s = Events();
    // Drops the pointer source and queued events too, without sending up or end-drag calls. The
    // frame hook stays, so input resumes once a source is set or events are injected.
    s = EventSystemState{};
}

}  // namespace engine
