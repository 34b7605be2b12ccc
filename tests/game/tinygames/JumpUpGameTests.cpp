// The jump-up scene on its own (no house underneath): the real tower built from the shipped levels.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/assets/BuildList.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/foundation/FoundationComponents.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/home/RegisterHomeComponents.h"
#include "game/platform/PlatformComponents.h"
#include "game/tinygames/TinyGameEndUI.h"
#include "game/tinygames/TinyGameReviveUI.h"
#include "game/tinygames/jumpup/JumpUpGame.h"
#include "game/tinygames/jumpup/JumpUpPlayer.h"
#include "game/tinygames/jumpup/Stage.h"
#include "game/ui/GameUiComponents.h"
#include "game/ui/ShellComponents.h"

using namespace engine;

namespace {

// Tap positions across the screen: PlayerJump goes right for the first and left for the second.
// They rely on the reference screen size set in SetUp.
constexpr float kRight = 1250.0f, kLeft = 80.0f;

// Each test gets its own preference store and a fixed random seed, then plays the real scene by
// tapping and stepping time. Since the levels decide what stands where, a test first forces the
// boxes it will touch to a known kind and then jumps. Timed effects such as cracking ice and
// delayed panels are checked by stepping to just before and just after their moment.
class JumpUp : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X's in place with the name it picked.
        char pattern[] = "/tmp/purrhaven-jumpup-XXXXXX";
        dir = mkdtemp(pattern);
        // The path is set before the player data is reset, so that data read afterwards comes from
        // this test's own store.
        PreferenceStore::SetDefaultPath((dir / "prefs.sqlite3").string());
        PlayerDataManager::Reset();
        Log::SetSink([](LogLevel, const std::string&) {});
        // Component types have to be registered before a scene is loaded, since the scene document
        // names the components to create.
        RegisterRenderComponents();
        RegisterUiComponents();
        RegisterFoundationComponents();
        RegisterPlatformComponents();
        RegisterGameUiComponents();
        RegisterHomeComponents();
        RegisterShellComponents();
        InstallSceneDocumentLoader();
        Canvas::SetScreenSize(Canvas::kReferenceScreen);
        ASSERT_TRUE(LoadBuildList());
        // A fixed seed makes random choices repeat from run to run.
        Random::Seed(7);
    }
    void TearDown() override {
        // The scene goes first, while the data it may use still exists; the directory holding the
        // store goes last.
        FrameLoop::Reset();
        SceneManager::Reset();
        PlayerDataManager::Reset();
        std::filesystem::remove_all(dir);
    }
    JumpUpGame* Load(int storedLevel = 1) {
        // Written before the scene loads because the game picks its level from the record at
        // start. A second Load in one test builds a new game, so the pointer from the first must
        // not be used again.
        Record().level = storedLevel;
        FrameLoop::Reset();
        if (!SceneManager::LoadScene("JumpUp")) return nullptr;
        FrameLoop::RunFrames(2);
        GameObject* canvas = GameObject::Find("Canvas");
        return canvas ? canvas->GetComponent<JumpUpGame>() : nullptr;
    }
    static void RunSeconds(float seconds) {
        // Advances in whole steps of 1/60 second, so it can run slightly past the time asked for;
        // the tests leave margins wider than a step.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) FrameLoop::Step(1.0f / 60.0f);
    }
    // Makes the box at `slot` of `floor` of kind `kind`, coinless.
    static Stage& Make(JumpUpGame& game, int floor, int slot, int kind) {
        Stage* box = game.StageAt(floor, slot);
        EXPECT_NE(box, nullptr) << "floor " << floor << " slot " << slot;
        box->type = kind;
        // Coins off by default, so a landing changes the coin count only where a test turns the
        // diamond back on. A box may have no diamond at all.
        if (box->diamond) box->diamond->SetActive(false);
        return *box;
    }
    // Jumps and waits for the landing.
    static void Jump(JumpUpGame& game, float tapX) {
        game.PlayerJump(tapX);
        // The extra 0.05 seconds is three steps, enough for the landing to be handled but far too
        // short for a box or panel timer to matter.
        RunSeconds(JumpUpGame::kJumpSeconds + 0.05f);
    }
    static TinyGameData& Record() {
        // A reference into the live player data: a write through it is what the game reads, and a
        // later call sees what the game stored.
        return PlayerDataManager::playerData().tinyGameDatas[JumpUpGame::kGameId];
    }
    std::filesystem::path dir;
};

TEST_F(JumpUp, TheFirstTapLandsOnTheSlotOfItsSideAndLaterSlotsFollowTheFloorsParity) {
    JumpUpGame* game = Load();
    ASSERT_NE(game, nullptr);
    // createIndex is the number of floors built so far, and a tower with few rows stops at its
    // last one.
    EXPECT_EQ(game->createIndex, std::min<int>(game->baseCreateCount, static_cast<int>(game->levels.size())));
    // The start hint shows until the first tap.
    ASSERT_TRUE(game->startTip->activeSelf());
    Make(*game, 0, 2, Stage::kSolid);
    Jump(*game, kRight);
    EXPECT_FALSE(game->startTip->activeSelf());
    EXPECT_EQ(game->jumpIndex, 0);
    EXPECT_EQ(game->currSatgeIndex, 2);
    EXPECT_EQ(game->dropStage, game->StageAt(0, 2));
    EXPECT_TRUE(game->canJump);
    EXPECT_NEAR(game->jumpPet->transform().localPosition.x, game->StageAt(0, 2)->transform().localPosition.x,
                0.5f)
        << "the pet stands over the box it landed on";

    struct Case {
        int fromFloor, fromSlot, dir, slot;
    } cases[] = {
        {-1, -1, -1, 1},  // the first jump to the left
        {0, 2, +1, 2},    // right from an even floor keeps the slot
        {1, 2, +1, 3},    // right from an odd floor adds one
        {0, 2, -1, 1},    // left from an even floor takes one
        {1, 2, -1, 2},    // left from an odd floor keeps it
        {1, 3, +1, 4},    // past the end of the floor: no box
    };
    for (const Case& c : cases) {
        // CheckDropStage expects jumpIndex to be the target floor already, while the slot is still
        // the old one. For the third case jumpIndex becomes 2 and slot 2 going right becomes 3, so
        // the box is the one at floor 2, slot 3.
        game->jumpIndex = c.fromFloor + 1;
        game->currSatgeIndex = c.fromSlot;
        Stage* box = game->CheckDropStage(c.dir);
        EXPECT_EQ(game->currSatgeIndex, c.slot) << "from floor " << c.fromFloor << " slot " << c.fromSlot;
        EXPECT_EQ(box, game->StageAt(c.fromFloor + 1, c.slot));
    }
    // The target is floor 3, so the pet leaves even floor 2, where a left jump takes one: slot 0
    // becomes -1. The slot is stored even though no box is there.
    game->jumpIndex = 3;
    game->currSatgeIndex = 0;
    EXPECT_EQ(game->CheckDropStage(-1), nullptr) << "off the left edge";
    EXPECT_EQ(game->currSatgeIndex, -1);
}

TEST_F(JumpUp, IceGivesTimeToJumpOnAndDropsThePetWhenItStays) {
    struct Case {
        int kind;
        float fallAfter;
    } cases[] = {{Stage::kCracking, JumpUpGame::kCrackingFailSeconds},
                 {Stage::kBroken, JumpUpGame::kBrokenFailSeconds}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Jumping on in time saves the pet.
        JumpUpGame* game = Load();
        ASSERT_NE(game, nullptr);
        Make(*game, 0, 2, c.kind);
        // A right jump from even floor 0 keeps the slot, so the escape lands on slot 2 again.
        Make(*game, 1, 2, Stage::kSolid);
        game->PlayerJump(kRight);
        // Flight time plus the ice's time, less 0.15 seconds: the pet is standing on the ice and
        // the fall is still to come.
        RunSeconds(JumpUpGame::kJumpSeconds + c.fallAfter - 0.15f);
        EXPECT_FALSE(game->gameOver);
        Jump(*game, kRight);
        // Well past the moment the first box would have dropped the pet, so a timer left running
        // would show here.
        RunSeconds(1.0f);
        EXPECT_FALSE(game->gameOver) << "the jump cancelled the fall";
        EXPECT_EQ(game->jumpIndex, 1);

        // Staying drops it; the revive panel follows a second later.
        game = Load();
        Make(*game, 0, 2, c.kind);
        game->PlayerJump(kRight);
        RunSeconds(JumpUpGame::kJumpSeconds + c.fallAfter - 0.15f);
        EXPECT_FALSE(game->gameOver);
        // From 0.15 seconds before the fall to about 0.05 after it.
        RunSeconds(0.2f);
        EXPECT_TRUE(game->gameOver);
        EXPECT_TRUE(game->jumpPet->isFalling());
        game->PlayerJump(kRight);
        EXPECT_EQ(game->jumpIndex, 0) << "no jumping once fallen";
        RunSeconds(JumpUpGame::kPanelDelay + 0.1f);
        EXPECT_TRUE(game->reviveUI->gameObject()->activeSelf());
    }
}

TEST_F(JumpUp, ACoinIsThePlayersOnLandingAndAReplayStartsAFreshRun) {
    JumpUpGame* game = Load();
    ASSERT_NE(game, nullptr);
    int coins = PlayerDataManager::playerData().coin;
    Stage& box = Make(*game, 0, 2, Stage::kSolid);
    // Make switched the diamond off, so it has to be turned on again after that call.
    box.diamond->SetActive(true);
    Jump(*game, kRight);
    EXPECT_EQ(PlayerDataManager::playerData().coin, coins + 1) << "credited before the flight ends";
    EXPECT_FALSE(box.diamond->activeSelf());
    EXPECT_EQ(game->getDiamond, 1);

    // Fall into a gap, give up, replay.
    Make(*game, 1, 2, Stage::kEmpty);
    Jump(*game, kRight);
    ASSERT_TRUE(game->gameOver);
    RunSeconds(JumpUpGame::kPanelDelay + 0.1f);
    // Turning down the revive is what ends the run: the fail panel opens and the play is counted.
    // The best is 1 because one floor was landed on before the gap.
    game->reviveUI->Close();
    ASSERT_TRUE(game->failUI->gameObject()->activeSelf());
    EXPECT_EQ(Record().playCount, 1);
    EXPECT_EQ(Record().level, 1) << "a fall is no win";
    EXPECT_EQ(Record().highScore, 1);
    int boxes = game->BoxCount();
    // This replay restarts within the same scene, so the game pointer stays good, unlike the
    // replay after a win.
    game->failUI->Replay();
    EXPECT_FALSE(game->gameOver);
    EXPECT_TRUE(game->canJump);
    EXPECT_EQ(game->getDiamond, 0);
    EXPECT_EQ(game->jumpIndex, -1);
    EXPECT_EQ(game->createIndex, std::min<int>(game->baseCreateCount, static_cast<int>(game->levels.size())));
    EXPECT_EQ(game->BoxCount(), boxes) << "the boxes came from the pool";
    EXPECT_FALSE(game->jumpPet->isFalling());
    EXPECT_EQ(game->jumpPet->transform().localPosition.y, JumpUpGame::kPetStart.y);
    // Long enough for a panel delayed by the earlier fall to appear if the replay had not
    // cancelled it.
    RunSeconds(2.5f);
    EXPECT_FALSE(game->reviveUI->gameObject()->activeSelf()) << "nothing of the old run fires";
    Make(*game, 0, 1, Stage::kSolid);
    Jump(*game, kLeft);
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(game->jumpIndex, 0);
}

TEST_F(JumpUp, ARevivePutsThePetOnItsRowsReviveBoxMadeSolid) {
    JumpUpGame* game = Load();
    ASSERT_NE(game, nullptr);
    Make(*game, 0, 2, Stage::kSolid);
    Jump(*game, kRight);
    RunSeconds(0.5f);
    // Taken half a second after the landing, when the tower has finished scrolling, to serve as
    // the base for the check at the end.
    float scrolled = game->gameRoot->localPosition.y;
    Make(*game, 1, 2, 11);  // a fake box
    Jump(*game, kRight);
    ASSERT_TRUE(game->gameOver);
    RunSeconds(2.5f);
    const UpJumpModel& row = game->levels[1];
    // The row counts its revive slot from 1 while StageAt counts from 0, hence the minus one; a
    // value of 3 means slot 2.
    Stage* revive = game->StageAt(1, row.revive - 1);
    // Emptied on purpose, so a solid box afterwards can only be the work of Revive.
    revive->type = Stage::kEmpty;
    game->Revive();
    EXPECT_EQ(revive->GetStageType(), Stage::kSolid);
    EXPECT_FLOAT_EQ(revive->stageImg->color.w, 1.0f);
    EXPECT_FALSE(game->gameOver);
    EXPECT_TRUE(game->canJump);
    EXPECT_FALSE(game->jumpPet->isFalling());
    EXPECT_EQ(game->currSatgeIndex, row.revive - 1);
    EXPECT_NEAR(game->jumpPet->transform().position().x, revive->transform().position().x, 0.5f);
    // The pet stands on floor 1, so its height is one floor height plus the standing offset.
    EXPECT_FLOAT_EQ(game->jumpPet->transform().localPosition.y,
                    Stage::kFloorHeight + JumpUpGame::kPetStandOffset);
    RunSeconds(0.6f);
    EXPECT_NEAR(game->gameRoot->localPosition.y, scrolled - Stage::kFloorHeight, 0.5f)
        << "the tower scrolled up to the floor fallen through";
}

TEST_F(JumpUp, TheTopFloorOfLevelThreePaysAndRaisesTheLevel) {
    JumpUpGame* game = Load(3);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->gameLevel, 3);
    int rows = static_cast<int>(game->levels.size());
    // Stand on the floor below the top one.
    game->jumpIndex = rows - 2;
    // Moving jumpIndex by hand skips the jumps that would have built the floors, so they are built
    // here before the test looks up boxes near the top.
    game->CheckCreateNewStage();
    ASSERT_EQ(game->createIndex, rows) << "a finite tower stops at its top";
    int slot = 0;
    game->currSatgeIndex = slot;
    // The pet is moved to match the slot, so the last jump starts above the box the game believes
    // it stands on.
    game->jumpPet->transform().localPosition.x = game->StageAt(rows - 2, slot)->transform().localPosition.x;
    // The same parity rule seen from the target floor. With 21 rows the top is floor 20, reached
    // from odd floor 19, so slot 0 becomes 1; with 20 rows it is reached from even floor 18 and
    // slot 0 stays.
    int up = (rows - 1) % 2 == 0 ? slot + 1 : slot;  // a right jump
    Make(*game, rows - 1, up, Stage::kSolid);
    int coins = PlayerDataManager::playerData().coin;
    Jump(*game, kRight);
    EXPECT_TRUE(game->gameOver);
    // The prize is paid at the landing, before the win panel's delay has passed.
    EXPECT_EQ(PlayerDataManager::playerData().coin, coins + JumpUpGame::kWinCoins);
    EXPECT_FALSE(game->winGift->activeSelf());
    RunSeconds(JumpUpGame::kPanelDelay + 0.1f);
    ASSERT_TRUE(game->winUI->gameObject()->activeSelf());
    EXPECT_EQ(Record().level, 4);
    EXPECT_EQ(Record().passCount, 1);
    EXPECT_EQ(Record().playCount, 1);
    // The top floor has index rows - 1, so the floors climbed number one more than that.
    EXPECT_EQ(game->winUI->currScoreTxt->text, std::to_string(rows)) << "every floor climbed";
    // Playing again after a win climbs the next level.
    game->winUI->Replay();
    FrameLoop::RunFrames(10);
    // The game is looked up afresh because the next level may live in a newly loaded scene, where
    // the old pointer no longer holds.
    GameObject* canvas = GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    JumpUpGame* next = canvas->GetComponent<JumpUpGame>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameLevel, 4);
    EXPECT_FALSE(next->gameOver);
}

TEST_F(JumpUp, StoredLevelsPastTheAuthoredOnesPlayTheEndlessTower) {
    // 7 is the endless level itself, and 99 shows that a larger stored level is brought down to 7.
    for (int stored : {7, 99}) {
        JumpUpGame* game = Load(stored);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->gameLevel, 7) << stored;
        EXPECT_TRUE(game->Endless());
        EXPECT_FALSE(game->progressSlider->gameObject()->activeSelf());
        ASSERT_FALSE(game->levels.empty());
        for (const auto& row : game->levels) EXPECT_EQ(row.lv, 7);
    }
}

// Ten minutes of a random player on the endless tower, revived after every fall: the floors ahead never
// run out, the boxes stay bounded, and the rows repeat.
TEST_F(JumpUp, TheEndlessTowerOutlastsTenMinutesOfRandomTaps) {
    JumpUpGame* game = Load(7);
    ASSERT_NE(game, nullptr);
    const int rows = static_cast<int>(game->levels.size());
    int falls = 0;
    // Steps twice as long as in the other tests, which makes 18000 of them for the ten minutes.
    const float dt = 1.0f / 30.0f;
    for (float t = 0.0f; t < 600.0f; t += dt) {
        if (game->gameOver) {
            // After a fall the loop keeps stepping until the panel shows, then hides it and calls
            // its revive callback directly, as if the player had accepted.
            if (game->reviveUI->gameObject()->activeSelf()) {
                game->reviveUI->gameObject()->SetActive(false);
                game->reviveUI->onRevive();
                ++falls;
            }
        } else if (game->canJump && Random::Range(0, 4) == 0) {
            game->PlayerJump(Random::Range(0, 2) == 0 ? kLeft : kRight);
        }
        FrameLoop::Step(dt);
        if (!game->gameOver) {
            // Checked only while the run is on. Building may lag by a few floors but must stay
            // ahead of the pet, and the box count is capped at four for each of baseCreateCount +
            // 2 floors, so floors left below have to be given back.
            ASSERT_GE(game->createIndex, game->jumpIndex + game->baseCreateCount - 4) << "at " << t << " s";
            ASSERT_LE(game->BoxCount(), 4 * (game->baseCreateCount + 2)) << "at " << t << " s";
        }
    }
    // Passing three times the row count proves the rows were reused, since a finite tower would
    // have ended at the first pass.
    EXPECT_GT(game->jumpIndex, 3 * rows) << "climbed through the rows several times";
    EXPECT_GT(falls, 0);
    // Every floor ahead is built with the width of its row, the rows taken round and round.
    for (int floor = game->jumpIndex + 1; floor < game->createIndex; ++floor) {
        // With 30 rows, floor 95 takes row 95 % 30 = 5. A box in the last slot and none in the
        // next pins the width exactly, so a pooled floor can't keep extra boxes from a wider row.
        int width = static_cast<int>(game->levels[static_cast<size_t>(floor % rows)].boxList.size());
        EXPECT_NE(game->StageAt(floor, width - 1), nullptr) << floor;
        EXPECT_EQ(game->StageAt(floor, width), nullptr) << floor;
    }
}

}  // namespace
