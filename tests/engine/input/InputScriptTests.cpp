/*
 * Tests input scripts in two stages: text is parsed into commands, or into an error that names its
 * line, and a player then feeds those commands to the input system while frames are stepped. The
 * run tests observe through a hook in the Update phase, which records one entry a frame, so timing
 * is checked by counting entries at 60 frames a second. Script coordinates have y pointing down
 * from the top left on a 1334 by 750 screen, while recorded and parsed positions have y pointing
 * up. Screenshots and object lookup go through handlers that each test supplies.
 */
#include <cmath>
#include <cstdio>
#include <fstream>

#include "InputTestFixture.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"

using namespace engine;

namespace {
using Kind = ScriptCommand::Kind;

InputScript ParseOk(const std::string& text) {
    std::string error;
    auto script = InputScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    // On failure an empty script is returned, so the caller goes on without dereferencing an empty
    // optional.
    return script ? *script : InputScript{};
}

TEST(InputScriptParseTest, BadLinesStopWithTheirLineNumber) {
    struct Case {
        std::string text;
        std::string expected;  // beginning of the error
    };
    const Case cases[] = {
        {"# warm up\n\ntap 10 10\njump 1 2\n", "line 4: unknown command 'jump'"},
        {"tap 10\n", "line 1: tap needs X Y"},
        {"move 1 2 3\n", "line 1: move needs X Y"},
        {"tap a b\n", "line 1: X Y must be numbers"},
        {"tap 10px 5\n", "line 1: X Y must be numbers"},
        {"\n\ntap 1335 10\n", "line 3: point 1335 10 is outside"},
        {"tap 10 -1\n", "line 1: point 10 -1 is outside"},
        {"wait -1\n", "line 1: wait needs a number of seconds"},
        {"wait soon\n", "line 1: wait needs a number of seconds"},
        {"wait\n", "line 1: wait needs SECONDS"},
        {"key hyperspace\n", "line 1: unknown key 'hyperspace'"},
        {"key\n", "line 1: key needs a key name"},
        {"release 1 1\n", "line 1: release without a press"},
        {"press 1 1\npress 2 2\n", "line 2: press while the pointer is already down"},
        {"press 1 1\ntap-object Cat\n", "line 2: a tap or drag while the pointer is held down"},
        {"tap-object   # nothing\n", "line 1: tap-object needs an object path"},
        {"drag-object 10 20\n", "line 1: drag-object needs an object path and X Y"},
        {"drag-object Cat 10 far\n", "line 1: X Y must be numbers"},
        {"screenshot\n", "line 1: screenshot needs a file name"},
        {"quit now\n", "line 1: quit takes nothing after it"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
        // Only the beginning is compared, so messages may go on with further detail.
        EXPECT_EQ(error.substr(0, c.expected.size()), c.expected) << c.text << " gave: " << error;
    }
}

TEST(InputScriptParseTest, ReadsCommandsWithTopLeftCoordinatesFlipped) {
    // The odd spacing is deliberate: a CRLF ending, a trailing comment, a leading tab and doubled
    // blanks must all be tolerated.
    InputScript s = ParseOk(
        "press 100 50   # top left area\r\n"
        "move 0 750\n"
        "release 1334 0\n"
        "tap 12.5 700\n"
        "tap-object Canvas/Main Panel/Shop Button\n"
        "drag-object Home/Cat 01  300 200\n"
        "\twait 0.25\n"
        "key Left Shift\n"
        "screenshot out/home 1.png\n"
        "quit\n"
        "drag-object Home/Cat 01 onto Kitchen/Food Bowl\n");
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 11u);
    EXPECT_EQ(c[10].kind, Kind::DragObject);
    EXPECT_EQ(c[10].text, "Home/Cat 01");
    EXPECT_EQ(c[10].target, "Kitchen/Food Bowl");
    EXPECT_EQ(c[0].kind, Kind::Press);
    // y is flipped against the height of 750: 750 - 50 = 700.
    EXPECT_EQ(c[0].point, glm::vec2(100, 700));
    EXPECT_EQ(c[1].point, glm::vec2(0, 0));
    // The far edges count as inside: x 1334 is accepted here, while 1335 is refused above.
    EXPECT_EQ(c[2].point, glm::vec2(1334, 750));
    EXPECT_EQ(c[3].kind, Kind::Tap);
    EXPECT_EQ(c[3].point, glm::vec2(12.5f, 50));
    EXPECT_EQ(c[4].kind, Kind::TapObject);
    EXPECT_EQ(c[4].text, "Canvas/Main Panel/Shop Button");
    EXPECT_EQ(c[5].kind, Kind::DragObject);
    // Object paths may contain spaces, so the last two words are taken as the point and "01" stays
    // in the path. With "onto", what follows is a second path instead.
    EXPECT_EQ(c[5].text, "Home/Cat 01");
    EXPECT_EQ(c[5].point, glm::vec2(300, 550));
    EXPECT_EQ(c[6].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(c[6].seconds, 0.25f);
    // The source line is kept with the command, because failures during a run name it too.
    EXPECT_EQ(c[6].line, 7);
    // Key names are lowered to match the input system's spelling; paths and file names keep their
    // case.
    EXPECT_EQ(c[7].text, "left shift");
    EXPECT_EQ(c[8].text, "out/home 1.png");
    EXPECT_EQ(c[9].kind, Kind::Quit);
}

TEST(InputScriptParseTest, LoadNamesTheFileInItsErrors) {
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/dir/run.txt", error));
    EXPECT_NE(error.find("/nonexistent/dir/run.txt"), std::string::npos) << error;

    std::string path = ::testing::TempDir() + "bad_input_script_" + std::to_string(::getpid()) + ".txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(path) << "tap 1 1\nwait\n";
    EXPECT_FALSE(InputScript::Load(path, error));
    EXPECT_EQ(error, path + ": line 2: wait needs SECONDS");
    std::remove(path.c_str());
}

// What Input showed in one frame, seen from the Update phase.
struct FrameRecord {
    int64_t frame;
    bool down, held, up;
    glm::vec2 position;
    // Holds "space" or "escape", the only keys polled, and is empty when neither went down in that
    // frame.
    std::string keyDown;
};

class InputScriptRunTest : public InputTest {
protected:
    // Plays the script until it finishes or quits (at most `maxFrames`), recording every frame.
    void Play(InputScriptPlayer& player, int maxFrames = 600) {
        // Only the address is handed over, so the player must outlive the frames stepped here.
        InputSystem::SetScriptPlayer(&player);
        AddHook(FrameLoop::Phase::Update, [this] {
            std::string key;
            for (const char* k : {"space", "escape"})
                if (Input::GetKeyDown(k)) key = k;
            frames.push_back({Time::frameCount(), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                              Input::GetMouseButtonUp(0), Input::mousePosition(), key});
        });
        // The conditions are tested before each step, so the last entry in frames belongs to the
        // frame in which the script ended or failed. The limit keeps a script that never ends from
        // hanging the test.
        for (int i = 0; i < maxFrames && !FrameLoop::QuitRequested() && !player.finished(); ++i) Step();
    }
    static InputScriptPlayer Player(const std::string& text) {
        std::string error;
        auto script = InputScript::Parse(text, error);
        EXPECT_TRUE(script) << error;
        return InputScriptPlayer(script ? *script : InputScript{});
    }
    std::vector<FrameRecord> frames;
};

TEST_F(InputScriptRunTest, RunsCommandsFramesAndWaitsInOrder) {
    InputScriptPlayer player = Player(
        "press 100 650\n"
        "move 110 640\n"
        "release 110 640\n"
        "wait 0.5\n"
        "tap 200 100\n"
        "key space\n"
        "screenshot after-key.png\n"
        "quit\n"
        "tap 1 1\n");
    std::vector<std::pair<int64_t, std::string>> shots;
    // Returning true tells the player that the picture was saved; false would end the run with an
    // error.
    player.SetScreenshotHandler([&](const std::string& file) {
        shots.push_back({Time::frameCount(), file});
        return true;
    });
    Play(player);

    ASSERT_TRUE(FrameLoop::QuitRequested());
    EXPECT_FALSE(player.failed()) << player.error();
    // The wait counts from the release frame, index 2, so the tap comes 30 frames later at index
    // 32. That leaves 29 idle frames between them: 3 + 29 + 3 = 35.
    ASSERT_EQ(frames.size(), 35u);  // 3 pointer frames, 0.5 s = 30 frames, tap, key, screenshot
    EXPECT_TRUE(frames[0].down);
    EXPECT_EQ(frames[0].position, glm::vec2(100, 100));
    EXPECT_TRUE(frames[1].held);
    EXPECT_EQ(frames[1].position, glm::vec2(110, 110));
    EXPECT_TRUE(frames[2].up);
    for (size_t i = 3; i < 32; ++i) EXPECT_FALSE(frames[i].down || frames[i].held || frames[i].up) << i;
    // A tap goes down and up within a single frame.
    EXPECT_TRUE(frames[32].down && frames[32].up);  // 0.5 s after the release frame
    EXPECT_EQ(frames[32].position, glm::vec2(200, 650));
    EXPECT_EQ(frames[33].keyDown, "space");
    EXPECT_EQ(frames[34].keyDown, "");
    // Taken in the frame after the key, the last command before quit; the tap after quit never runs.
    EXPECT_EQ(shots, (std::vector<std::pair<int64_t, std::string>>{{frames[34].frame, "after-key.png"}}));
}

TEST_F(InputScriptRunTest, WaitCountsScaledGameTime) {
    // Each 1/60 s frame now adds only 1/120 s of game time.
    Time::SetTimeScale(0.5f);
    InputScriptPlayer player = Player("wait 1\ntap 10 10\n");
    Play(player);
    ASSERT_TRUE(player.finished());
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(frames.back().down);
    // Counted from the first frame: 1 s of game time at half speed is 120 frames more.
    EXPECT_EQ(frames.size(), 121u);
}

TEST_F(InputScriptRunTest, DragObjectHoldsMovesAndReleasesAtTheTarget) {
    EventLog log;
    GameObject* cat = GameObject::Create("Cat");
    cat->AddComponent<PointerRecorder>()->log = &log;
    const glm::vec2 catOnScreen(400, 300);
    // The cat is hit only within 20 units of its spot, so the pointer leaves it early in the drag.
    Input::SetScenePicker([&](glm::vec2 p) { return glm::distance(p, catOnScreen) < 20 ? cat : nullptr; });
    InputScriptPlayer player = Player("drag-object Home/Cat 1000 150\n");  // target (1000, 600) with y up
    std::vector<std::string> asked;
    // Answers with the same spot whatever the path, so no object called "Home" is needed. The list
    // of requests shows that the position is looked up once, not followed during the drag.
    player.SetObjectLocator([&](const std::string& path) -> std::optional<glm::vec2> {
        asked.push_back(path);
        return catOnScreen;
    });
    Play(player);

    ASSERT_TRUE(player.finished());
    EXPECT_FALSE(player.failed()) << player.error();
    EXPECT_EQ(asked, (std::vector<std::string>{"Home/Cat"}));
    // Guards the size() - 2 index below and guarantees at least one frame between press and
    // release.
    ASSERT_GE(frames.size(), 3u);
    EXPECT_TRUE(frames.front().down);
    EXPECT_EQ(frames.front().position, catOnScreen);
    const double frameSeconds = 1.0 / 60.0;
    glm::vec2 previous = catOnScreen;
    size_t firstMove = 0;
    // Leaves out the first frame, the press, and the last, the release.
    for (size_t i = 1; i + 1 < frames.size(); ++i) {
        EXPECT_TRUE(frames[i].held) << i;
        float travelled = glm::distance(frames[i].position, catOnScreen);
        // Notes the first frame in which the pointer has left the cat. As the press is frame 0,
        // the index equals the number of frames held still: an index of 12 would mean 0.2 s.
        if (travelled > 0 && firstMove == 0) firstMove = i;
        // straight towards the target, never back
        EXPECT_GE(glm::distance(frames[i].position, catOnScreen), glm::distance(previous, catOnScreen));
        previous = frames[i].position;
    }
    // The small allowance absorbs rounding when frames are turned into seconds.
    EXPECT_GE(firstMove * frameSeconds + 1e-6, InputScriptPlayer::kDragHoldSeconds);
    EXPECT_EQ(frames[frames.size() - 2].position, glm::vec2(1000, 600));
    // It rests on the target before letting go, as long as it rested on the cat.
    size_t atTarget = 0;
    // Compares exactly, so the drag has to end on the target itself and not merely near it.
    for (size_t i = 1; i + 1 < frames.size(); ++i) atTarget += frames[i].position == glm::vec2(1000, 600);
    EXPECT_GE(atTarget * frameSeconds + 1e-6, InputScriptPlayer::kDragHoldSeconds);
    EXPECT_TRUE(frames.back().up);
    EXPECT_EQ(frames.back().position, glm::vec2(1000, 600));
    // The hold is long enough for drag handlers that wait 0.2 s; the release is away from the cat.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "Cat:Down");
    // The release goes to the object that was pressed, although the pointer is no longer over it.
    EXPECT_EQ(log.back(), "Cat:Up");
    // Drag is sent in each held frame, the motionless ones included, but not in the press or
    // release frame.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Cat:Drag"), static_cast<long>(frames.size() - 2));
}

TEST_F(InputScriptRunTest, TapObjectTapsWhereTheLocatorSays) {
    InputScriptPlayer player = Player("tap-object UI/Shop\n");
    player.SetObjectLocator([](const std::string&) { return std::optional<glm::vec2>(glm::vec2(50, 60)); });
    Play(player);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].down && frames[0].up);
    // The locator's answer is used as it is, already with y up; a flip would have given 690.
    EXPECT_EQ(frames[0].position, glm::vec2(50, 60));
}

TEST_F(InputScriptRunTest, RunTimeFailuresNameTheLineAndQuit) {
    struct Case {
        std::string text;
        // With haveLocator set, the locator exists but finds nothing; without it there is none at
        // all. Both must end in the same "not found" message.
        bool haveLocator, haveScreenshots, screenshotsWork;
        std::string expected;
    };
    const Case cases[] = {
        {"tap 1 1\ntap-object Missing/Thing\n", true, true, true,
         "line 2: tap-object: object 'Missing/Thing' not found"},
        {"drag-object Gone 10 10\n", true, true, true, "line 1: drag-object: object 'Gone' not found"},
        {"\ntap-object Any\n", false, true, true, "line 2: tap-object: object 'Any' not found"},
        {"wait 0.1\nscreenshot a.png\n", true, false, true, "line 2: screenshot: this run cannot take"},
        {"screenshot /no/such/dir/a.png\n", true, true, false,
         "line 1: screenshot: could not save '/no/such/dir/a.png'"},
    };
    for (const Case& c : cases) {
        // Several runs share one test, so the fixture is cycled by hand. A quit request left from
        // the previous case would stop Play before its first frame.
        TearDown();
        SetUp();
        // A member of this fixture that SetUp does not touch, so it is emptied separately.
        frames.clear();
        InputScriptPlayer player = Player(c.text);
        if (c.haveLocator) player.SetObjectLocator([](const std::string&) { return std::nullopt; });
        if (c.haveScreenshots)
            player.SetScreenshotHandler([&](const std::string&) { return c.screenshotsWork; });
        Play(player);
        EXPECT_TRUE(player.failed()) << c.text;
        // A failure also finishes the player and asks the loop to quit, so a broken script ends
        // the run instead of idling on.
        EXPECT_TRUE(player.finished());
        EXPECT_TRUE(FrameLoop::QuitRequested());
        EXPECT_EQ(player.error().substr(0, c.expected.size()), c.expected) << player.error();
    }
}
}  // namespace
