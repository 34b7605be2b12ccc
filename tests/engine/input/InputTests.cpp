/*
 * Checks the path from raw input, injected or pushed through SDL, to polled state and scene
 * callbacks. Input is queued first and takes effect in the next Step(), which is why the tests
 * alternate between injecting, stepping and checking. An edge such as a button going down lasts
 * one frame, so a check has to come right after the step it belongs to. The scene tests add two
 * objects, a picker and an interface area, and compare the order of the logged callbacks.
 */
#include <SDL.h>

#include "InputTestFixture.h"
#include "engine/input/KeyNames.h"

using namespace engine;

namespace {

TEST_F(InputTest, EventsWaitForTheInputPhase) {
    Input::InjectPress(10, 20);
    Input::InjectKey("a", true);
    // Before the step the queued events must not show, so code polling within a frame sees one
    // steady state.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey("a"));
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKey("a"));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 20));
}

TEST_F(InputTest, TapWithinOneFrameIsDownAndUpTogether) {
    Input::InjectPress(100, 200);
    Input::InjectRelease(100, 200);
    Step();
    // Both edges show although the held state is already false again. Edges are kept apart from
    // the state, so a tap shorter than a frame isn't lost.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::anyKeyDown());
    // The touch can report just one phase per frame, so Began wins here and Ended is put off to
    // the next frame.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Step();  // the touch ends one frame later; the button edges are gone
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 200));

    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, DragReportsPhasesAndPerFrameDeltas) {
    struct FrameCase {
        std::vector<glm::vec2> moves;  // injected before the frame; empty = hold still
        bool release;
        TouchPhase phase;
        glm::vec2 delta;
    };
    Input::InjectPress(100, 100);
    Step();
    ASSERT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));

    // Each delta runs from the last position of the frame before. In the third row the pointer
    // goes from (110, 105) to (130, 90), which gives (20, -15). The last row moves by (10, 0) and
    // releases in the same frame: the phase is Ended, yet the movement is still reported.
    const FrameCase frames[] = {
        {{{110, 105}}, false, TouchPhase::Moved, {10, 5}},
        {{}, false, TouchPhase::Stationary, {0, 0}},
        {{{120, 100}, {130, 90}}, false, TouchPhase::Moved, {20, -15}},  // moves within a frame add up
        {{{140, 90}}, true, TouchPhase::Ended, {10, 0}},
    };
    for (const FrameCase& f : frames) {
        for (glm::vec2 m : f.moves) Input::InjectMove(m);
        // A row that releases needs at least one move, because the release reuses the last one.
        // Being at the same point, it adds nothing to the delta.
        if (f.release) Input::InjectRelease(f.moves.back());
        Step();
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.phase, f.phase);
        EXPECT_EQ(t.deltaPosition, f.delta);
        EXPECT_EQ(t.position, Input::mousePosition());
        EXPECT_EQ(Input::GetMouseButton(0), !f.release);
        EXPECT_EQ(Input::GetMouseButtonUp(0), f.release);
    }
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeyboardEdgesByName) {
    // Pressed as "Escape" and asked for as "escape" and "ESCAPE": upper and lower case make no
    // difference on either side.
    Input::InjectKey("Escape", true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    EXPECT_TRUE(Input::GetKey("ESCAPE"));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKey("space"));

    Input::InjectKey("escape", true);  // a second down while held is no new edge
    Step();
    EXPECT_FALSE(Input::GetKeyDown("escape"));
    EXPECT_TRUE(Input::GetKey("escape"));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());

    // One key is let go while another is tapped in the same frame, so edges must be kept per key.
    Input::InjectKey("escape", false);
    Input::InjectKey("space", true);
    Input::InjectKey("space", false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp("escape"));
    EXPECT_FALSE(Input::GetKey("escape"));
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKeyUp("space"));
    EXPECT_FALSE(Input::GetKey("space"));

    Step();
    EXPECT_FALSE(Input::GetKeyUp("escape"));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, WindowPixelsBecomeReferenceScreenWithYUp) {
    // The window is half the 1334 x 750 reference screen, so each pixel counts for two units.
    // Window y runs down and screen y runs up: 93.75 pixels from the top become 750 - 187.5 =
    // 562.5.
    Input::SetWindowSize(667, 375);
    EXPECT_EQ(Input::WindowToScreen(0, 0), glm::vec2(0, 750));
    EXPECT_EQ(Input::WindowToScreen(667, 375), glm::vec2(1334, 0));
    EXPECT_EQ(Input::WindowToScreen(166.75f, 93.75f), glm::vec2(333.5f, 562.5f));
    Input::SetWindowSize(0, 100);  // ignored
    // The 667 x 375 size is still in force, so the top right corner of the window keeps its place.
    EXPECT_EQ(Input::WindowToScreen(667, 0), glm::vec2(1334, 750));
}

// Two objects side by side on screen: "cat" left of x = 500, "bed" right of it; the top band
// (y > 650) is interface.
class ScenePointerTest : public InputTest {
protected:
    void SetUp() override {
        // The base goes first, so that its resets come before the objects and the two callbacks
        // are set up, not after.
        InputTest::SetUp();
        cat = GameObject::Create("cat");
        bed = GameObject::Create("bed");
        cat->AddComponent<PointerRecorder>()->log = &log;
        bed->AddComponent<PointerRecorder>()->log = &log;
        // Each point belongs to one of the two objects and none gives null, so a press that
        // reaches nobody was held back before picking. The counter shows whether the picker was
        // asked at all.
        Input::SetScenePicker([this](glm::vec2 p) -> GameObject* {
            ++picks;
            return p.x < 500 ? cat : bed;
        });
        Input::SetInterfaceHitTest([](glm::vec2 p) { return p.y > 650; });
    }
    GameObject* cat = nullptr;
    GameObject* bed = nullptr;
    EventLog log;
    int picks = 0;
};

TEST_F(ScenePointerTest, TapOnAnObjectIsDownUpAndUpAsButton) {
    Input::InjectPress(100, 100);
    // The release is a little off the press point but still has x < 500. What counts for the
    // button event is the object under the pointer, not an unmoved pointer.
    Input::InjectRelease(101, 101);
    Step();
    EXPECT_EQ(log, (EventLog{"cat:Down", "cat:Up", "cat:UpAsButton"}));
}

TEST_F(ScenePointerTest, HeldPressDragsEveryLaterFrameAndReleaseElsewhereIsNoButton) {
    Input::InjectPress(100, 100);
    Step();
    EXPECT_EQ(log, (EventLog{"cat:Down"}));
    Step();  // held still: still a drag frame
    Input::InjectMove(700, 100);
    Step();
    Input::InjectRelease(700, 100);
    Step();
    // Two frames follow the press before the release, hence two drags; the release frame adds
    // none. The drag and the release go to the cat, where the press began, even with the pointer
    // over the bed at x = 700.
    EXPECT_EQ(log, (EventLog{"cat:Down", "cat:Drag", "cat:Drag", "cat:Up"}));
}

TEST_F(ScenePointerTest, ReleaseBackOverTheSameObjectCountsAsButton) {
    Input::InjectPress(100, 100);
    Step();
    Input::InjectMove(700, 100);
    Step();
    // Only the release point is compared with the pressed object. Having been over the bed in
    // between doesn't spoil the button event.
    Input::InjectRelease(200, 100);
    Step();
    EXPECT_EQ(log, (EventLog{"cat:Down", "cat:Drag", "cat:Up", "cat:UpAsButton"}));
}

TEST_F(ScenePointerTest, PressOverTheInterfaceDeliversNothingToTheScene) {
    Input::InjectPress(100, 700);
    Step();
    EXPECT_TRUE(Input::IsPointerOverInterface());
    // The place of the press decides for the whole gesture. Sliding off the interface onto the cat
    // must not start a drag or give it a release, and the picker isn't called even once.
    Input::InjectMove(100, 100);
    Step();
    EXPECT_FALSE(Input::IsPointerOverInterface());
    Input::InjectRelease(100, 100);
    Step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(picks, 0);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));  // polling still sees the press

    Input::InjectPress(100, 100);  // the next press on the object is delivered again
    Input::InjectRelease(100, 100);
    Step();
    EXPECT_EQ(log, (EventLog{"cat:Down", "cat:Up", "cat:UpAsButton"}));
}

TEST_F(ScenePointerTest, CallbacksSeeThePointerOfTheirOwnEventWithinAFrame) {
    Input::InjectPress(100, 100);
    Input::InjectMove(600, 100);
    Input::InjectRelease(600, 100);
    Step();
    // Press, move and release are handled one by one within the step, each with its own pointer
    // position. If the callbacks ran after the last event had been applied, this would read (600,
    // 100). The move gives no drag, since it falls in the frame of the press.
    EXPECT_EQ(cat->GetComponent<PointerRecorder>()->positionAtDown, glm::vec2(100, 100));
    EXPECT_EQ(log, (EventLog{"cat:Down", "cat:Up"}));  // released over the bed: no button
}

TEST_F(ScenePointerTest, DisabledOrDestroyedTargetsGetNothing) {
    // The picker still returns the bed; it is the disabled component that must not be called.
    bed->GetComponent<PointerRecorder>()->SetEnabled(false);
    Input::InjectPress(700, 100);
    Input::InjectRelease(700, 100);
    Step();
    EXPECT_TRUE(log.empty());

    Input::InjectPress(100, 100);
    Step();
    // The cat goes away between press and release, so the release must not reach the object
    // remembered from the press. The log belongs to the fixture and can still be read afterwards.
    Object::Destroy(cat);
    Step();
    Input::InjectRelease(100, 100);
    Step();
    EXPECT_EQ(log, (EventLog{"cat:Down"}));
}

TEST_F(InputTest, SdlEventsArriveConvertedAndQuitIsRequested) {
    // Keeps SDL from installing its own SIGINT and SIGTERM handlers in the test process. It has to
    // be set before SDL_Init to count.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // SetUp has installed input headless; this second call, with true, comes after SDL_Init so
    // that the events pushed below are picked up.
    InputSystem::Install(true);
    Input::SetWindowSize(667, 375);
    int seen = 0;
    InputSystem::SetSdlEventListener([&](const SDL_Event&) { ++seen; });

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 75;
    SDL_PushEvent(&e);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_LSHIFT;
    SDL_PushEvent(&k);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Pixel (100, 75) is doubled to (200, 150), then y is flipped: 750 - 150 = 600.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(200, 600));
    EXPECT_TRUE(Input::GetKeyDown("left shift"));
    EXPECT_FALSE(FrameLoop::QuitRequested());

    k.key.repeat = 1;  // held-key repeats are no new presses
    SDL_PushEvent(&k);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Step();
    EXPECT_FALSE(Input::GetKeyDown("left shift"));
    EXPECT_TRUE(Input::GetKeyUp("left shift"));  // losing focus lets go of what was held
    // No button-up event was pushed, so this edge also comes from losing the focus.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(FrameLoop::QuitRequested());
    // Two events in the first step and three in the second. The listener sees the key repeat too,
    // although it makes no edge.
    EXPECT_EQ(seen, 5);

    // The listener holds a reference to the local counter, so it must go before the test returns.
    InputSystem::SetSdlEventListener(nullptr);
    SDL_Quit();
}

TEST(KeyNamesTest, NamesOfSdlKeysAreKnownNames) {
    const std::pair<int, const char*> cases[] = {
        {SDLK_a, "a"},
        {SDLK_7, "7"},
        {SDLK_SLASH, "/"},
        {SDLK_ESCAPE, "escape"},
        {SDLK_SPACE, "space"},
        {SDLK_LEFT, "left"},
        {SDLK_F12, "f12"},
        {SDLK_KP_ENTER, "enter"},
        {SDLK_PAGEUP, "page up"},
        {SDLK_RSHIFT, "right shift"},
    };
    // Each name made from a keycode must also pass IsKnown, so the two tables can't drift apart
    // for these keys.
    for (auto [code, name] : cases) {
        EXPECT_EQ(KeyNames::FromSdlKeycode(code), name);
        EXPECT_TRUE(KeyNames::IsKnown(name)) << name;
    }
    EXPECT_EQ(KeyNames::FromSdlKeycode(SDLK_CAPSLOCK), "");
    // Case and surrounding spaces don't matter, but the side does: plain "shift" names no key.
    EXPECT_TRUE(KeyNames::IsKnown(" Left Shift "));
    EXPECT_FALSE(KeyNames::IsKnown("shift"));
    EXPECT_FALSE(KeyNames::IsKnown(""));
}
}  // namespace
