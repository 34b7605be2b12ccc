/*
 * Turns injected pointer and key events into the input state that the game reads during a frame.
 * The Inject methods append to a queue; Update(), meant to run once per frame, replays it in
 * order, sets held states and one-frame edges, calls the scene's pointer dispatcher and derives a
 * single touch from button 0. Queries read the result, so an injected event shows once Update()
 * has reached it. Everything lives in one shared state without a lock, so injecting, updating and
 * reading belong on one thread.
 */
#include "Input.h"

#include <algorithm>
#include <set>
#include <vector>

#include "KeyNames.h"
#include "ScenePointerDispatcher.h"

namespace engine {
namespace {
constexpr int kButtonCount = 3;

// Pointer kinds use position, and Press and Release also button; Key uses key and down.
struct QueuedEvent {
    enum class Kind { Press, Move, Release, Key } kind;
    glm::vec2 position{0.0f};
    int button = 0;
    std::string key;
    bool down = false;
};

// down and up are edges that last until the next Update(). A press and release in the same frame
// set both while held is already false again.
struct ButtonState {
    bool held = false, down = false, up = false;
};

struct InputState {
    std::vector<QueuedEvent> queue;
    glm::vec2 mouse{0.0f};
    ButtonState buttons[kButtonCount];
    std::set<std::string> keysHeld, keysDown, keysUp;
    Touch touch;
    int touchCount = 0;
    bool endTouchNextFrame = false;  // a press released within one frame shows Ended one frame later
    glm::vec2 windowSize{Input::kScreenWidth, Input::kScreenHeight};
    ScenePointerDispatcher scene;
};

InputState& Inputs() {
    static InputState state;
    return state;
}

bool ValidButton(int button) {
    return button >= 0 && button < kButtonCount;
}

// Runs once per Update(), after the events. The press branch comes first so that a quick tap is
// still seen: pressed and released in frame 10, it shows Began there, Ended in frame 11, and no
// touch in frame 12.
void UpdateTouch(bool pressedNow, bool releasedNow) {
    InputState& s = Inputs();
    Touch& t = s.touch;
    if (pressedNow) {
        t = Touch{0, TouchPhase::Began, s.mouse, glm::vec2(0.0f)};
        s.touchCount = 1;
        // Button 0 no longer held means its release came in the same batch, so Ended is still
        // owed.
        s.endTouchNextFrame = !s.buttons[0].held;
    } else if (releasedNow) {
        t.phase = TouchPhase::Ended;
        // The delta must be taken before the position is overwritten, or it would be zero. A touch
        // that ends still counts as 1 in this frame.
        t.deltaPosition = s.mouse - t.position;
        t.position = s.mouse;
        s.touchCount = 1;
    } else if (s.endTouchNextFrame) {
        t.phase = TouchPhase::Ended;
        t.deltaPosition = glm::vec2(0.0f);
        s.touchCount = 1;
        s.endTouchNextFrame = false;
    } else if (s.buttons[0].held) {
        t.deltaPosition = s.mouse - t.position;
        t.position = s.mouse;
        t.phase = t.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        s.touchCount = 1;
    } else {
        s.touchCount = 0;
    }
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && Inputs().buttons[button].down;
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && Inputs().buttons[button].held;
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && Inputs().buttons[button].up;
}
glm::vec2 Input::mousePosition() {
    return Inputs().mouse;
}

int Input::touchCount() {
    return Inputs().touchCount;
}

Touch Input::GetTouch(int index) {
    // Without a touch, or for another index, the caller gets an ended touch at the pointer, not an
    // error.
    if (index != 0 || Inputs().touchCount == 0) return Touch{0, TouchPhase::Ended, Inputs().mouse, glm::vec2(0.0f)};
    return Inputs().touch;
}

bool Input::GetKey(std::string_view name) {
    // Names pass through the same Normalize() as in InjectKey(), so both sides compare one
    // spelling.
    return Inputs().keysHeld.count(KeyNames::Normalize(name)) > 0;
}
bool Input::GetKeyDown(std::string_view name) {
    return Inputs().keysDown.count(KeyNames::Normalize(name)) > 0;
}
bool Input::GetKeyUp(std::string_view name) {
    return Inputs().keysUp.count(KeyNames::Normalize(name)) > 0;
}

// Mouse buttons count as keys here, and in anyKeyDown().
bool Input::anyKey() {
    const InputState& s = Inputs();
    return !s.keysHeld.empty() ||
           std::any_of(std::begin(s.buttons), std::end(s.buttons), [](auto& b) { return b.held; });
}

bool Input::anyKeyDown() {
    const InputState& s = Inputs();
    return !s.keysDown.empty() ||
           std::any_of(std::begin(s.buttons), std::end(s.buttons), [](auto& b) { return b.down; });
}

bool Input::IsPointerOverInterface() {
    const auto& hitTest = Inputs().scene.interfaceHitTest;
    return hitTest && hitTest(Inputs().mouse);
}

void Input::SetWindowSize(int width, int height) {
    // Sizes of zero or less are ignored and the last good size stays, which keeps WindowToScreen()
    // from dividing by zero.
    if (width > 0 && height > 0) Inputs().windowSize = glm::vec2(width, height);
}

// Scales to the fixed screen size and flips y, since window y grows downward and screen y upward.
// In a 1000 x 500 window, the point (500, 0) becomes half of kScreenWidth and the full
// kScreenHeight.
glm::vec2 Input::WindowToScreen(float windowX, float windowY) {
    glm::vec2 size = Inputs().windowSize;
    return {windowX * kScreenWidth / size.x, (size.y - windowY) * kScreenHeight / size.y};
}

void Input::InjectPress(glm::vec2 position, int button) {
    // Update() and InjectReleaseAll() index arrays with the button unchecked, so invalid ones must
    // be stopped here.
    if (ValidButton(button)) Inputs().queue.push_back({QueuedEvent::Kind::Press, position, button, {}, false});
}

void Input::InjectMove(glm::vec2 position) {
    Inputs().queue.push_back({QueuedEvent::Kind::Move, position, 0, {}, false});
}

void Input::InjectRelease(glm::vec2 position, int button) {
    if (ValidButton(button)) Inputs().queue.push_back({QueuedEvent::Kind::Release, position, button, {}, false});
}

void Input::InjectKey(std::string_view name, bool down) {
    std::string key = KeyNames::Normalize(name);
    if (!key.empty()) Inputs().queue.push_back({QueuedEvent::Kind::Key, glm::vec2(0.0f), 0, std::move(key), down});
}

// Queues releases for whatever will be held once the queue has been played. A press of button 0
// still waiting in the queue therefore gets its release behind it, at the last queued pointer
// position.
void Input::InjectReleaseAll() {
    InputState& s = Inputs();
    // Judged against the state after the events already queued.
    bool held[kButtonCount];
    std::set<std::string> keys = s.keysHeld;
    for (int b = 0; b < kButtonCount; ++b) held[b] = s.buttons[b].held;
    glm::vec2 last = s.mouse;
    for (const QueuedEvent& e : s.queue) {
        if (e.kind != QueuedEvent::Kind::Key) last = e.position;
        if (e.kind == QueuedEvent::Kind::Press) held[e.button] = true;
        if (e.kind == QueuedEvent::Kind::Release) held[e.button] = false;
        if (e.kind == QueuedEvent::Kind::Key) {
            if (e.down)
                keys.insert(e.key);
            else
                keys.erase(e.key);
        }
    }
    // Done after the walk over the queue, because these calls append to it and could invalidate
    // the iteration.
    for (int b = 0; b < kButtonCount; ++b)
        if (held[b]) InjectRelease(last, b);
    for (const std::string& k : keys) InjectKey(k, false);
}

void Input::SetScenePicker(ScenePicker picker) {
    Inputs().scene.picker = std::move(picker);
}
void Input::SetInterfaceHitTest(InterfaceHitTest hitTest) {
    Inputs().scene.interfaceHitTest = std::move(hitTest);
}

void Input::Update() {
    InputState& s = Inputs();
    // Edges are cleared before new events are played, so each is visible for one frame.
    for (ButtonState& b : s.buttons) b.down = b.up = false;
    s.keysDown.clear();
    s.keysUp.clear();

    // Scene callbacks may inject more; those wait for the next frame.
    std::vector<QueuedEvent> events;
    events.swap(s.queue);
    bool pressedNow = false, releasedNow = false;
    for (const QueuedEvent& e : events) {
        switch (e.kind) {
            case QueuedEvent::Kind::Press: {
                // The pointer moves even if the press is then ignored because the button is
                // already held.
                s.mouse = e.position;
                ButtonState& b = s.buttons[e.button];
                if (b.held) break;
                // Set before the dispatcher is called, so scene code that asks for the button sees
                // it as pressed.
                b.held = b.down = true;
                if (e.button == 0) {
                    pressedNow = true;
                    s.scene.Press(s.mouse);
                }
                break;
            }
            case QueuedEvent::Kind::Move:
                s.mouse = e.position;
                break;
            case QueuedEvent::Kind::Release: {
                s.mouse = e.position;
                ButtonState& b = s.buttons[e.button];
                // A release without a press, for example after Reset(), makes no edge and no scene
                // call.
                if (!b.held) break;
                b.held = false;
                b.up = true;
                if (e.button == 0) {
                    releasedNow = true;
                    s.scene.Release(s.mouse);
                }
                break;
            }
            case QueuedEvent::Kind::Key:
                // insert() reports whether the key is new, so repeated down events while a key is
                // held make a single keysDown edge. The release test works the same way through
                // the erase count.
                if (e.down && s.keysHeld.insert(e.key).second) s.keysDown.insert(e.key);
                if (!e.down && s.keysHeld.erase(e.key) > 0) s.keysUp.insert(e.key);
                break;
        }
    }
    // Comes after all events, so the touch takes the frame's final pointer position; scene
    // callbacks in the loop above still see the previous frame's touch.
    UpdateTouch(pressedNow, releasedNow);
    // At most one drag per frame, however many moves arrived, and none in the frame of the press.
    if (s.buttons[0].held && !pressedNow) s.scene.Drag();
}

// Replaces everything, including queued events, the window size, the scene picker and the
// interface hit test, so the last two must be set again afterwards.
void Input::Reset() {
    Inputs() = InputState{};
}

}  // namespace engine
