// The jump-jump scene on its own (no house underneath): the cat on its block, real physics.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "TinyGameSceneTest.h"
#include "engine/assets/BuildList.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/home/RegisterHomeComponents.h"
#include "game/platform/PlatformComponents.h"
#include "game/tinygames/TinyGameReviveUI.h"
#include "game/tinygames/jumpjump/JumpJumpGame.h"
#include "game/ui/GameUiComponents.h"

using namespace engine;

namespace {

// Drives the loaded scene in two ways: through press, hold and release with physics left to run,
// or by handing the game made-up collisions. The collision route gives exact control over where
// the cat touches a block, so scoring, colours and coins can be checked without aiming a jump.
// Load has to come first in a test, and saved values the game reads at its start have to be set
// before Load.
class JumpJump : public TinyGameSceneTest {
protected:
    // Gives null when the scene or the player is missing, so each test asserts on the result
    // before using it. The 30 frames let the scene start up before the first press or collision.
    JumpJumpGame* Load() {
        FrameLoop::Reset();
        if (!SceneManager::LoadScene("JumpJump")) return nullptr;
        FrameLoop::RunFrames(30);
        GameObject* player = GameObject::Find("GameRoot/Player");
        return player ? player->GetComponent<JumpJumpGame>() : nullptr;
    }
    // The cat touches `block` at its top, `offset` from its centre.
    static void LandOn(JumpJumpGame& game, GameObject& block, glm::vec2 offset = {0.3f, 0.0f}) {
        // The contact is placed 1.0 above the block's position, which the game takes as its top.
        // The default offset of 0.3 is off centre, so a plain LandOn earns 1 point and never
        // starts a doubling streak.
        glm::vec3 top = block.transform().position();
        top.y += 1.0f;
        Collision c;
        c.gameObject = &block;
        c.point = top + glm::vec3(offset.x, 0.0f, offset.y);
        game.OnCollisionEnter(c);
    }
};

TEST_F(JumpJump, AZeroSecondPressJumpsStraightUpAndLandsBackWithoutPoints) {
    JumpJumpGame* game = Load();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->blocks.size(), 2u) << "the start block and one ahead";
    GameObject* start = game->_currentStage;
    // No Hold call comes between press and release, so the jump carries no charge and the cat
    // comes down on the block it left.
    game->PressDown(false);
    game->PressUp();
    EXPECT_FALSE(game->_enableInput);
    FrameLoop::RunFrames(20);
    EXPECT_GT(game->transform().position().y, start->transform().position().y + 1.5f) << "in the air";
    FrameLoop::RunFrames(150);
    EXPECT_EQ(game->_currentStage, start);
    EXPECT_EQ(game->_score, 0);
    EXPECT_TRUE(game->_enableInput);
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(game->blocks.size(), 2u) << "no new block";
}

TEST_F(JumpJump, HoldingSquashesTheBlockNoFurtherThanThreeTenths) {
    JumpJumpGame* game = Load();
    ASSERT_NE(game, nullptr);
    game->PressDown(false);
    // Sixty holds of 1/60 make one second, which leaves the block at 0.85. Losing 0.15 a second
    // for six more seconds would give 0.85 - 0.9 = -0.05, so only the floor can explain the second
    // result.
    for (int i = 0; i < 60; ++i) game->Hold(1.0f / 60.0f);
    EXPECT_NEAR(game->_currentStage->transform().localScale.y, 0.85f, 1e-3f);
    for (int i = 0; i < 6 * 60; ++i) game->Hold(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(game->_currentStage->transform().localScale.y, JumpJumpGame::kSquashFloor);
    EXPECT_NEAR(game->transform().position().y - game->gameRoot->position().y,
                JumpJumpGame::TopOf(*game->_currentStage), 1e-4f)
        << "the cat sinks with the top";
}

TEST_F(JumpJump, CentreLandingsDoubleTheRewardAndAnOffCentreOneResetsIt) {
    JumpJumpGame* game = Load();
    ASSERT_NE(game, nullptr);
    // The running total goes 1, 3, 7, 15, 16: three centre landings double the reward up to 8,
    // then the offset of 0.4 drops it back to 1.
    int expected[] = {1, 2, 4, 8, 1};
    bool centre[] = {false, true, true, true, false};
    int total = 0;
    for (int i = 0; i < 5; ++i) {
        LandOn(*game, *game->blocks.back(), centre[i] ? glm::vec2(0.05f, 0.05f) : glm::vec2(0.0f, 0.4f));
        total += expected[i];
        EXPECT_EQ(game->_lastReward, expected[i]) << "landing " << i;
        EXPECT_EQ(game->_score, total);
    }
    EXPECT_EQ(game->blocks.size(), 7u) << "one new block per landing";
    // Blocks 5 and 6 are the two newest; the small tolerance covers rounding in the positions.
    const float step =
        glm::length(game->blocks[6]->transform().localPosition - game->blocks[5]->transform().localPosition);
    EXPECT_GE(step, JumpJumpGame::kMinDistance - 1e-4f);
    EXPECT_LE(step, game->MaxDistance + 1e-4f);
}

TEST_F(JumpJump, ASideGrazeIsNoLanding) {
    JumpJumpGame* game = Load();
    ASSERT_NE(game, nullptr);
    GameObject* next = game->blocks.back();
    Collision c;
    c.gameObject = next;
    // The contact is only 0.4 above the block's position, against 1.0 for a landing, so the height
    // alone tells the two apart.
    c.point = next->transform().position() + glm::vec3(0.7f, 0.4f, 0.0f);  // halfway up its side
    game->OnCollisionEnter(c);
    EXPECT_EQ(game->_score, 0);
    EXPECT_NE(game->_currentStage, next);
}

TEST_F(JumpJump, TheBackgroundChangesOnEveryTenthLandingCyclingThroughItsColours) {
    JumpJumpGame* game = Load();
    ASSERT_NE(game, nullptr);
    ASSERT_GE(game->backColor.size(), 2u);
    // Nine landings must leave this colour alone and the tenth moves to entry 1. The twentieth
    // takes entry 2 modulo the size, so with two colours it returns to entry 0. The size check
    // above keeps index 1 valid.
    glm::vec4 first = game->gameCamera->backgroundColor;
    for (int i = 0; i < 9; ++i) LandOn(*game, *game->blocks.back());
    EXPECT_EQ(game->gameCamera->backgroundColor, first);
    LandOn(*game, *game->blocks.back());
    EXPECT_EQ(game->gameCamera->backgroundColor, game->backColor[1]);
    for (int i = 0; i < 10; ++i) LandOn(*game, *game->blocks.back());
    EXPECT_EQ(game->gameCamera->backgroundColor, game->backColor[2 % game->backColor.size()]);
    EXPECT_EQ(game->jumpCount, 0);
}

TEST_F(JumpJump, EveryDiamondIsACoinSavedTheMomentItIsCollected) {
    // Set before Load because the game copies the stored coins into its own counter when it
    // starts.
    Save().coin = 40;
    JumpJumpGame* game = Load();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getDiamond, 40);
    for (int i = 0; i < 2; ++i) {
        GameObject* next = game->blocks.back();
        // Switched on by hand so the count doesn't depend on whether the new block came with a
        // diamond.
        JumpJumpGame::DiamondOf(*next)->SetActive(true);
        LandOn(*game, *next);
        EXPECT_FALSE(JumpJumpGame::DiamondOf(*next)->activeSelf());
    }
    EXPECT_EQ(game->getDiamond, 42);
    EXPECT_EQ(Save().coin, 42) << "before the picture reaches the counter";
    // Without this reset the second check could pass on the value still held in memory.
    PlayerDataManager::Reset();
    EXPECT_EQ(Save().coin, 42) << "saved";
}

TEST_F(JumpJump, ANewBestIsSavedAtTheFailureAndTheReviveOfferFollowsASecondLater) {
    // Three off-centre landings score 3, just enough to beat a stored best of 2.
    Save().tinyGameDatas[3].highScore = 2;
    JumpJumpGame* game = Load();
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < 3; ++i) LandOn(*game, *game->blocks.back());
    // Taken before the fall: this is the block last landed on, not the newer one ahead of it, and
    // the revive must return here.
    GameObject* last = game->_currentStage;
    Collision ground;
    ground.gameObject = GameObject::Find("GameRoot/Ground");
    ground.point = ground.gameObject->transform().position();
    game->OnCollisionEnter(ground);
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(Save().tinyGameDatas[3].highScore, 3);
    EXPECT_FALSE(game->reviveUI->gameObject()->activeSelf());
    FrameLoop::RunFrames(70);
    EXPECT_TRUE(game->reviveUI->gameObject()->activeSelf());

    // A revive puts the cat back above its last block; it lands there without points.
    game->reviveUI->onRevive();
    EXPECT_FALSE(game->gameOver);
    // Time for the cat to drop back onto the block. The score stays at 3 because touching the
    // current block again isn't a new landing.
    FrameLoop::RunFrames(90);
    EXPECT_EQ(game->_currentStage, last);
    EXPECT_EQ(game->_score, 3);
    EXPECT_TRUE(game->_enableInput);
}

}  // namespace
