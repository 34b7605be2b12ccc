// The bounce scene on its own (no house underneath): the pet, its gates, the level list as shipped.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "TinyGameSceneTest.h"
#include "engine/assets/BuildList.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/foundation/FeiTanModel.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/home/RegisterHomeComponents.h"
#include "game/platform/PlatformComponents.h"
#include "game/tinygames/TinyGameEndUI.h"
#include "game/tinygames/TinyGameReviveUI.h"
#include "game/tinygames/bounce/FeiTanGame.h"
#include "game/tinygames/bounce/FeiTanPlayer.h"
#include "game/tinygames/bounce/FeiTanStage.h"
#include "game/ui/GameUiComponents.h"

using namespace engine;
using nlohmann::json;

namespace {

// Fixture for the scene tests. Load puts a level into the record and brings the scene up, NextGate
// finds what lies ahead of the pet, and Autopilot uses it to play frame by frame through the same
// MouseDown that the tests call themselves.
class Bounce : public TinyGameSceneTest {
protected:
    // The level is stored before the scene loads, because the game chooses its row from the
    // record. The few frames let the components start. A scene that fails to load or has no game
    // root gives null, so each caller asserts on the result first.
    FeiTanGame* Load(int storedLevel = 1) {
        Save().tinyGameDatas[FeiTanGame::kGameId].level = storedLevel;
        FrameLoop::Reset();
        if (!SceneManager::LoadScene("Bounce")) return nullptr;
        FrameLoop::RunFrames(5);
        GameObject* root = GameObject::Find("GameCanvas/GameRoot");
        return root ? root->GetComponent<FeiTanGame>() : nullptr;
    }

    // The gate the pet meets next (the first one it has not passed).
    static FeiTanStage* NextGate(FeiTanGame& game) {
        // A gate stays the next one until the pet is 100 units past its position: a gate at x =
        // 500 is returned while the pet is below x = 600. Taking the first match relies on the
        // stages being kept from left to right.
        for (FeiTanStage* s : game.stages)
            if (game.StageX(*s) + 100.0f > game.flyPet->LocalPosition().x) return s;
        // With every gate behind the pet there is no next one, and Autopilot turns to the gift
        // instead.
        return nullptr;
    }
    // A player that taps when the pet sinks below the height it aims for: the next gap's centre (or,
    // beside a middle obstacle, the middle of the upper way past it), give or take `jitter` (drawn anew
    // after each tap).
    struct Autopilot {
        // At 0 the aim never moves and the player is steady; the endless test passes 60 to make it
        // err.
        float jitter = 0.0f;
        float aim = 0.0f;
        // Makes at most one tap and then advances exactly one frame, so a loop over Frame is also
        // a count of simulated sixtieths of a second.
        void Frame(FeiTanGame& game) {
            FeiTanPlayer& pet = *game.flyPet;
            FeiTanStage* next = NextGate(game);
            float target = next ? next->GapCentre() : 0.0f;
            // The target is halfway between the gap's top and a point 30 above its centre. A top
            // of 275 and a centre of 0 give 0.5 * (275 + 0 + 30) = 152.5.
            if (next && next->c3->activeSelf()) target = 0.5f * (next->GapTop() + next->GapCentre() + 30.0f);
            if (!next && game.winGift && game.winGift->activeSelf())
                target = game.winGift->transform().localPosition.y;
            // A pet that is not in play is tapped at once, which starts the flight and also
            // resumes it after a revive. Otherwise it must be sinking, since a tap while it rises
            // would only restart the same push. With a target of 0 and no jitter the tap comes
            // below -40.
            if (!pet.isPlay || (pet.velocity.y < 0.0f && pet.LocalPosition().y < target - 40.0f + aim)) {
                game.MouseDown();
                // For a random value in 0..1 this lies between -jitter and +jitter. A jitter of 60
                // moves the tapping height between 100 below the target and 20 above it.
                aim = jitter * (2.0f * Random::Value() - 1.0f);
            }
            FrameLoop::Step(1.0f / 60.0f);
        }
    };
};

// Levels count from 1 and rows from 0. Level 8 of 8 is row 7 and 99 is held at 7, while 0 and -3
// are raised to row 0. With no rows the answer is -1, whatever the level.
TEST(FeiTanLevels, AStoredLevelPastTheRowsPlaysTheLastAndAnEmptyListNone) {
    struct Case {
        int level, rows, row;
    } cases[] = {{1, 8, 0}, {8, 8, 7}, {99, 8, 7}, {0, 8, 0}, {-3, 8, 0}, {5, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(FeiTanModel::RowOfLevel(c.level, c.rows), c.row) << c.level << " of " << c.rows;
}

// Each case spoils one field in a copy of a good row and reads it behind the untouched row, so the
// report has to point at the second row and at that field alone.
TEST(FeiTanLevels, FaultyRowsAreNamedByRowAndField) {
    // Two gates need two distances. A gate's gap is 750 less twice each of its first two numbers,
    // so these leave 350 and 430, and 430 is enough for the middle obstacle that the final 1 asks
    // for.
    const json good = {{"level", 1},
                       {"hinder", {{100, 100, 0}, {60, 100, 1}}},
                       {"distance", {250, 250}},
                       {"rewardCommon", 0.3},
                       {"isWuxian", -1},
                       {"rewardItemId", -1}};
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        std::string column, message;
    } cases[] = {
        {"a triple of two",
         [](json& r) {
             r["hinder"][1] = {100, 100};
         },
         "hinder[1]", "three whole numbers"},
        {"one distance too few", [](json& r) { r["distance"] = {250}; }, "distance", "1 values for 2 gates"},
        {"a gap the pet cannot pass",
         [](json& r) {
             // The gap is 750 - 320 - 320 = 110, the number the message must quote.
             r["hinder"][0] = {160, 160, 0};
         },
         "hinder[0]", "gap of 110"},
        {"a middle obstacle in a small gap",
         [](json& r) {
             // This leaves 750 - 240 - 240 = 270, refused here because the final 1 puts an
             // obstacle in the middle of it.
             r["hinder"][0] = {120, 120, 1};
         },
         "hinder[0]", "too small"},
        {"no distance to the next gate", [](json& r) { r["distance"][1] = 0; }, "distance[1]", "above 0"},
        {"a chance above one", [](json& r) { r["rewardCommon"] = 1.5; }, "rewardCommon", "0..1"},
        {"neither finite nor endless", [](json& r) { r["isWuxian"] = 0; }, "isWuxian", "-1 (finite) or 1"},
        {"an endless level of two gates", [](json& r) { r["isWuxian"] = 1; }, "hinder", "at least 3 gates"},
        {"a missing field", [](json& r) { r.erase("rewardItemId"); }, "rewardItemId", "missing"},
        {"a misspelt field", [](json& r) { r["rewardComon"] = 0.2; }, "rewardComon", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json row = good;
        c.breakIt(row);
        DataProblems problems;
        std::vector<FeiTanModel> rows;
        // One faulty row does not fail the read: the call still returns true, and the fault
        // appears only in problems. False is expected further down, where there is no Data list at
        // all.
        ASSERT_TRUE(FeiTanModel::ReadLevels({{"Data", {good, row}}}, "FeiTan.json", problems, rows));
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems[0].file, "FeiTan.json");
        // The copy still carries level 1 in its own field, so the level named here comes from the
        // row's place in the list.
        EXPECT_EQ(problems[0].row, "Data[1] (level 2)");
        EXPECT_EQ(problems[0].column, c.column);
        EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].message;
        EXPECT_EQ(rows.size(), 1u) << "the faulty row is left out, the sound one kept";
    }
    // A bare array has no Data entry, so the read as a whole fails and the problem names Data as
    // its column.
    DataProblems problems;
    std::vector<FeiTanModel> rows;
    EXPECT_FALSE(FeiTanModel::ReadLevels(json::array(), "FeiTan.json", problems, rows));
    EXPECT_EQ(problems.at(0).column, "Data");
}

TEST_F(Bounce, GatesAreLaidOutFromTheirTriples) {
    FeiTanGame* game = Load();
    ASSERT_NE(game, nullptr);
    FeiTanStage* gate = game->stages.at(0);
    struct Case {
        // The first two numbers each take twice their value from a band reaching from 375 to -375.
        // For {60, 140, 0} the edges are 375 - 120 = 255 and -375 + 280 = -95, with the middle at
        // 80.
        std::array<int, 3> hinder;
        // The third case asks for a coin and shows none, because its middle obstacle stands at the
        // height where the coin would be.
        bool coin;
        float upperEdge, lowerEdge, middle;
        bool third, coinShown;
    } cases[] = {{{100, 100, 0}, true, 175, -175, 0, false, true},
                 {{60, 140, 0}, false, 255, -95, 80, false, false},
                 {{50, 50, 1}, true, 275, -275, 0, true, false}};
    for (const Case& c : cases) {
        // The same gate is laid out again for every case, so Init must overwrite all that the
        // former triple left, including what was shown or hidden.
        gate->Init(0, c.hinder, c.coin);
        // The rectangle is measured from the object's own pivot, so adding its top or bottom to
        // the local position gives the edge in the gate's coordinates.
        auto edge = [](GameObject* o, bool top) {
            auto& rt = RectTransform::Require(*o);
            return rt.localPosition.y + (top ? rt.rect().max().y : rt.rect().min().y);
        };
        EXPECT_FLOAT_EQ(edge(gate->c1, false), c.upperEdge) << "the upper obstacle's lower edge";
        EXPECT_FLOAT_EQ(edge(gate->c2, true), c.lowerEdge) << "the lower obstacle's upper edge";
        EXPECT_GE(edge(gate->c1, true), FeiTanStage::kHalfHeight) << "it reaches past the top";
        EXPECT_FLOAT_EQ(gate->c3->transform().localPosition.y, c.middle);
        EXPECT_FLOAT_EQ(gate->diamond->transform().localPosition.y, c.middle);
        EXPECT_EQ(gate->c3->activeSelf(), c.third);
        EXPECT_EQ(gate->diamond->activeSelf(), c.coinShown);
    }
}

TEST_F(Bounce, EveryTapGivesTheSamePushAndTheFirstStartsTheFlight) {
    FeiTanGame* game = Load();
    ASSERT_NE(game, nullptr);
    FeiTanPlayer& pet = *game->flyPet;
    // Half a second without a tap must leave the pet exactly where it was, so gravity may not act
    // before play starts.
    FrameLoop::RunFrames(30);
    EXPECT_FALSE(pet.isPlay);
    EXPECT_EQ(pet.LocalPosition(), game->playerStartPos) << "waiting for the first tap";
    EXPECT_TRUE(game->startTip->activeSelf());
    game->MouseDown();
    EXPECT_FALSE(game->startTip->activeSelf());
    EXPECT_FLOAT_EQ(pet.velocity.y, pet.clickPower);
    EXPECT_FLOAT_EQ(pet.tilt, FeiTanPlayer::kTapTilt);
    // After three frames the pet is still rising, so a push that was added to the speed would come
    // out above clickPower.
    FrameLoop::RunFrames(3);
    game->MouseDown();
    EXPECT_FLOAT_EQ(pet.velocity.y, pet.clickPower) << "rising speed is not added up";
    // Forty frames are enough for gravity to turn the rise into a fall, which the next tap then
    // has to replace completely.
    FrameLoop::RunFrames(40);
    EXPECT_LT(pet.velocity.y, 0.0f);
    game->MouseDown();
    EXPECT_FLOAT_EQ(pet.velocity.y, pet.clickPower) << "a fall is cancelled";
    EXPECT_FLOAT_EQ(pet.velocity.x, pet.startSpeedX);
    FrameLoop::RunFrames(20);
    EXPECT_GT(pet.tilt, 0.0f);
    EXPECT_LT(pet.tilt, FeiTanPlayer::kTapTilt) << "the tilt eases back";
}

TEST_F(Bounce, LeavingTheBandFailsAndTheReviveWaitsAtTheGateJustPassed) {
    FeiTanGame* game = Load();
    ASSERT_NE(game, nullptr);
    // The autopilot flies until two gates are passed. Since stages count from 0, the gate just
    // passed is number 1.
    Autopilot player;
    while (game->jumpIndex < 2) player.Frame(*game);
    FeiTanStage* passed = game->StageAt(1);
    // With no taps the pet drops out of the band. The limit of 300 frames, five seconds, ends the
    // loop even if the run never fails.
    for (int i = 0; i < 300 && !game->gameOver; ++i) FrameLoop::Step(1.0f / 60.0f);  // no more taps
    ASSERT_TRUE(game->gameOver);
    EXPECT_EQ(game->jumpIndex, 2);
    EXPECT_FALSE(game->flyPet->isPlay);
    // The revive panel opens with a delay after the fail, so a little over a second is run before
    // looking for it.
    FrameLoop::RunFrames(70);
    ASSERT_TRUE(game->reviveUI->gameObject()->activeSelf());
    // The panel's callback is called directly, which revives the pet without a click on the
    // button.
    game->reviveUI->onRevive();
    EXPECT_FALSE(game->gameOver);
    glm::vec2 at = game->flyPet->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, game->StageX(*passed) + FeiTanGame::kReviveAhead);
    EXPECT_FLOAT_EQ(at.y, passed->GapCentre());
    // Two seconds pass without a tap, long enough to show a pet that sinks or touches the passed
    // gate again.
    FrameLoop::RunFrames(120);
    EXPECT_EQ(game->flyPet->LocalPosition(), at) << "it hovers until tapped";
    EXPECT_EQ(game->jumpIndex, 2) << "the gate is not passed twice";
    game->MouseDown();
    EXPECT_TRUE(game->flyPet->isPlay);
    FrameLoop::RunFrames(10);
    EXPECT_GT(game->flyPet->LocalPosition().x, at.x);
}

TEST_F(Bounce, CoinsAreTheirsAtOnceAndNothingCountsAfterTheRunEnded) {
    Save().coin = 40;
    FeiTanGame* game = Load();
    ASSERT_NE(game, nullptr);
    // Every gate but the last becomes an easy one, with a gap of 350 and a coin. The first two
    // passes therefore bring two coins, and 40 becomes 42.
    for (FeiTanStage* s : game->stages) s->Init(s->stageIdnex, {100, 100, 0}, s != game->stages.back());
    Autopilot player;
    while (game->getDiamond < 2 && !game->gameOver) player.Frame(*game);
    EXPECT_EQ(game->getDiamond, 2);
    EXPECT_EQ(Save().coin, 42) << "before the picture reaches the counter";
    // Reset drops the record held in memory, so the next read has to come from the store and shows
    // whether the coins were written.
    PlayerDataManager::Reset();
    EXPECT_EQ(Save().coin, 42) << "saved";

    // A fail, then whatever the pet still overlaps: no pass, no coin, no win.
    game->Fail();
    // Both counts are taken after the fail, and the touches are then reported by hand, so the
    // result does not depend on where the pet happened to fall.
    int passes = game->jumpIndex, coins = game->getDiamond;
    game->OnTouch(*NextGate(*game)->pass);
    EXPECT_EQ(game->jumpIndex, passes);
    game->OnTouch(*game->winGift);
    EXPECT_FALSE(game->winUI->gameObject()->activeSelf());
    // This is as long as a win needs to open its panel, so a win that was merely delayed would
    // show by now.
    FrameLoop::RunFrames(70);
    EXPECT_EQ(game->getDiamond, coins);
    EXPECT_FALSE(game->winUI->gameObject()->activeSelf()) << "the failed run is not won";
}

TEST_F(Bounce, WinningLevelOneRecordsTheWinAndAReplayPlaysLevelTwoFromScratch) {
    FeiTanGame* game = Load();
    ASSERT_NE(game, nullptr);
    // Read before the replay, which replaces levelData with the next level's row.
    const int gates = game->levelData.gateCount();
    Autopilot player;
    for (int i = 0; i < 60 * 60 && !game->gameOver; ++i) player.Frame(*game);
    // The game is over after a fail as well as after a win; the hidden gift and the full count of
    // gates tell the two apart.
    ASSERT_TRUE(game->gameOver);
    EXPECT_FALSE(game->winGift->activeSelf()) << "the gift was reached";
    EXPECT_EQ(game->jumpIndex, gates) << "every gate was passed before the gift";
    EXPECT_FLOAT_EQ(game->progressSlider->value(), game->progressSlider->maxValue);
    int coinsAfterWin = Save().coin;
    // The sum has no starting amount in it, so this holds only for a record that begins with no
    // coins.
    EXPECT_EQ(coinsAfterWin, game->getDiamond + FeiTanGame::kWinCoins);
    FrameLoop::RunFrames(70);
    ASSERT_TRUE(game->winUI->gameObject()->activeSelf());
    const TinyGameData& record = Save().tinyGameDatas[FeiTanGame::kGameId];
    EXPECT_EQ(record.level, 2);
    EXPECT_EQ(record.passCount, 1);
    EXPECT_EQ(record.playCount, 1);
    EXPECT_EQ(record.highScore, gates);

    game->winUI->Replay();
    // The win raised the stored level to 2, which is row 1 counted from 0.
    EXPECT_EQ(game->levelRow, 1) << "the record's level now";
    EXPECT_EQ(game->stages.size(), static_cast<size_t>(game->levelData.gateCount()));
    EXPECT_EQ(game->jumpIndex, 0);
    EXPECT_EQ(game->getDiamond, 0) << "the run's coins start again";
    EXPECT_FALSE(game->gameOver);
    EXPECT_FALSE(game->flyPet->isPlay);
    EXPECT_EQ(game->flyPet->LocalPosition(), game->playerStartPos);
    EXPECT_TRUE(game->winGift->activeSelf());
    EXPECT_TRUE(game->startTip->activeSelf());
    EXPECT_FLOAT_EQ(game->progressSlider->value(), 0.0f);
    EXPECT_EQ(Save().coin, coinsAfterWin) << "the coins won stay";
}

TEST_F(Bounce, StoredLevelNinetyNinePlaysTheEndlessLastRowWhichBuildsItsGatesAgainAhead) {
    FeiTanGame* game = Load(99);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->levelRow, static_cast<int>(FeiTanModel::Load().size()) - 1);
    ASSERT_TRUE(game->levelData.endless());
    EXPECT_FALSE(game->progressSlider->gameObject()->activeSelf());
    EXPECT_FALSE(game->winGift->activeSelf()) << "no gift in an endless level";
    const int n = game->levelData.gateCount();
    std::vector<int> grownAt;
    int created = game->createdStages;
    // Passes are reported directly, without flying. If a set had ten gates, new ones would be
    // built at passes 8 and 18, and with the first set that makes thirty gates.
    for (int pass = 1; pass <= 2 * n + 2; ++pass) {
        game->OnPass();
        if (game->createdStages != created) grownAt.push_back(pass);
        created = game->createdStages;
    }
    EXPECT_EQ(grownAt, (std::vector<int>{n - 2, 2 * n - 2})) << "one new set as each set nears its end";
    EXPECT_EQ(game->createdStages, 3 * n);
    EXPECT_EQ(game->droppedStages, game->jumpIndex - FeiTanGame::kKeptBehind) << "passed gates go";
}

// A steady player wins every finite level without one fail; each asks a little more than the last.
TEST_F(Bounce, EveryFiniteLevelIsWinnableAndHarderThanTheOneBefore) {
    std::vector<FeiTanModel> levels = FeiTanModel::Load();
    int finite = 0;
    for (int level = 1; level <= static_cast<int>(levels.size()); ++level) {
        // An endless row has no gift to reach, so it cannot be won and is left out of the count.
        if (levels[level - 1].endless()) continue;
        ++finite;
        SCOPED_TRACE("level " + std::to_string(level));
        FeiTanGame* game = Load(level);
        ASSERT_NE(game, nullptr);
        Autopilot player;
        for (int i = 0; i < 3 * 60 * 60 && !game->gameOver; ++i) player.Frame(*game);
        EXPECT_FALSE(game->winGift->activeSelf()) << "won";
        EXPECT_EQ(game->jumpIndex, game->levelData.gateCount());
        // The scene goes before the next level is loaded. The game pointer must not be used after
        // this, and the comparison below needs only the level rows.
        SceneManager::Reset();
        if (level > 1) {
            const FeiTanModel &before = levels[level - 2], &now = levels[level - 1];
            // Gates with a middle obstacle are skipped, as their gap is not the way through. A row
            // made only of such gates would give 750.
            auto smallestGap = [](const FeiTanModel& m) {
                int gap = 750;
                for (auto [a, b, c] : m.hinder)
                    if (c == 0) gap = std::min(gap, 750 - 2 * a - 2 * b);
                return gap;
            };
            EXPECT_GT(now.gateCount(), before.gateCount());
            EXPECT_LT(smallestGap(now), smallestGap(before));
        }
    }
    EXPECT_EQ(finite, 7);
}

// Ten simulated minutes of the endless level under a random player who is revived after every fail.
TEST_F(Bounce, TheEndlessLevelRunsTenMinutesAndItsGatesNeverRunOut) {
    FeiTanGame* game = Load(8);
    ASSERT_NE(game, nullptr);
    Autopilot player{60.0f};
    int fails = 0;
    float lastX = game->flyPet->LocalPosition().x;
    size_t most = 0;
    for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
        // A fail is undone before the player acts, skipping the panel. The revived pet is waiting,
        // so Frame taps at once and the flight goes on.
        if (game->gameOver) {
            ++fails;
            game->Revive();
        }
        player.Frame(*game);
        most = std::max(most, game->stages.size());
        // Looked at every ten seconds of play, while the largest number of gates is tracked on
        // each frame.
        if (frame % 600 == 0) {
            ASSERT_FALSE(game->stages.empty());
            ASSERT_GT(game->StageX(*game->stages.back()), game->flyPet->LocalPosition().x + 600.0f)
                << "gates ahead at frame " << frame;
            float x = game->flyPet->LocalPosition().x;
            ASSERT_GE(x, lastX - 1000.0f) << "a revive never sends the pet back a set";
            lastX = x;
        }
    }
    EXPECT_GT(game->jumpIndex, 100) << fails << " fails";
    // The next set is built while a few gates of the old one remain, so two sets, the gates kept
    // behind and one more bound the number alive at once.
    EXPECT_LE(most, static_cast<size_t>(2 * game->levelData.gateCount() + FeiTanGame::kKeptBehind + 1));
    // A set keeps equal positions once, so matching sizes mean that no two tiles lie on top of
    // each other. Its first element is also the leftmost tile, which the last check uses.
    std::set<float> tiles;
    for (auto* t : game->bgs) tiles.insert(t->localPosition.x);
    EXPECT_EQ(tiles.size(), game->bgs.size());
    EXPECT_LT(std::abs(*tiles.begin() - game->flyPet->LocalPosition().x), 2.5f * FeiTanGame::kTileWidth)
        << "the background tiles came along";
}

}  // namespace
