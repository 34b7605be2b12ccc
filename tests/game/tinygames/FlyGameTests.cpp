// The fly game: its level list, and the scene on its own (no house underneath) on real 2D physics.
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
#include "engine/physics/Physics2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/PetFlyModel.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/home/RegisterHomeComponents.h"
#include "game/platform/PlatformComponents.h"
#include "game/tinygames/TinyGameEndUI.h"
#include "game/tinygames/TinyGameReviveUI.h"
#include "game/tinygames/fly/FlyGame.h"
#include "game/tinygames/fly/FlyPlayer.h"
#include "game/tinygames/fly/FlyStage.h"
#include "game/tinygames/fly/FlyStageCollider.h"
#include "game/ui/GameUiComponents.h"

using namespace engine;

namespace {

// ---------------------------------------------------------------- the level list

TEST(PetFlyLevels, EachFaultNamesItsRowAndField) {
    // Each case is a row with one fault, the field that must be blamed and a part of the message.
    // The three lists depend on each other, so a case about one rule keeps the others satisfied.
    struct Case {
        const char* row;
        const char* field;
        const char* says;
    };
    const Case cases[] = {
        {R"({"poxYList": [0], "isWuxian": -1})", "jellyList", "missing"},
        {R"({"jellyList": [0, 1], "poxYList": [0, "up"], "isWuxian": -1})", "poxYList", "entry 2"},
        {R"({"jellyList": [0, 1, 2], "poxYList": [0, 1], "isWuxian": -1})", "poxYList", "2 heights for 3"},
        {R"({"jellyList": [0, 14], "poxYList": [0, 1], "isWuxian": -1})", "jellyList", "platform code 14"},
        {R"({"jellyList": [0, 1], "poxYList": [0, 1], "isWuxian": 0})", "isWuxian", "-1 (finite) or 1"},
        {R"({"jellyList": [0, 1], "poxYList": [0, 1], "isWuxian": -1, "coinGailv": 1.5})", "coinGailv",
         "0..1"},
        {R"({"jellyList": [0], "poxYList": [0], "isWuxian": -1})", "jellyList", "finite level needs"},
        {R"({"jellyList": [], "poxYList": [], "isWuxian": 1})", "jellyList", "at least one platform"},
        {R"({"jellyList": [0, 1], "poxYList": [0, 1], "isWuxian": -1, "rewardItemId": -4})", "rewardItemId",
         "home item"},
        {R"({"jellyList": [0, 1], "poxYList": [0, 1], "isWuxian": -1, "coinGailvv": 0.5})", "coinGailvv",
         "unknown"},
    };
    // The good row always comes first, so every fault is expected in row 2, and a reader that
    // gives up at a fault would still have to return this one.
    const std::string good = R"({"jellyList": [0, 1], "poxYList": [0, 1], "isWuxian": -1})";
    for (const Case& c : cases) {
        DataProblems problems;
        auto doc = nlohmann::json::parse(std::string(R"({"Data": [)") + good + "," + c.row + "]}");
        auto rows = PetFlyModel::Read(doc, "PetFly.json", problems);
        // Exactly one problem is allowed: a single fault must not set off further complaints about
        // the same row.
        ASSERT_EQ(problems.size(), 1u) << c.row;
        EXPECT_EQ(problems[0].file, "PetFly.json");
        EXPECT_EQ(problems[0].row, "2 (level 2)") << c.row;
        EXPECT_EQ(problems[0].column, c.field) << c.row;
        EXPECT_NE(problems[0].message.find(c.says), std::string::npos) << problems[0].message;
        // Only a lower bound is checked, which leaves open whether a row with a fault is kept as
        // well.
        EXPECT_GE(rows.size(), 1u) << "the good row stays";
    }
    // A document without a Data list gives no rows and one problem, which names the key that was
    // looked for.
    DataProblems problems;
    EXPECT_TRUE(
        PetFlyModel::Read(nlohmann::json::parse(R"({"Levels": []})"), "PetFly.json", problems).empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].column, "Data");
}

TEST(PetFlyLevels, AStoredLevelPastTheListPlaysTheLastRowAndNeverReadsPastIt) {
    // Each row carries its own number, so the row returned can be recognised: 8 and 99 end at row
    // 7, while 0 and -5 start at row 1.
    std::vector<PetFlyModel> rows(7);
    for (int i = 0; i < 7; ++i) rows[static_cast<size_t>(i)].level = i + 1;
    const std::pair<int, int> cases[] = {{1, 1}, {3, 3}, {7, 7}, {8, 7}, {99, 7}, {0, 1}, {-5, 1}};
    for (auto [stored, row] : cases) {
        const PetFlyModel* got = PetFlyModel::RowFor(rows, stored);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->level, row) << "stored level " << stored;
    }
    // With no rows there is nothing to hold the level to, so the answer is null and not a pointer
    // to a first element.
    EXPECT_EQ(PetFlyModel::RowFor({}, 3), nullptr);
}

TEST(PetFlyLevels, PlatformCodesPickTheirTemplates) {
    Random::Seed(4);
    // The sets list all templates a code may give. Codes 0, 5 and 7 give themselves, 8 gives 6 and
    // 9 gives 7; 11 to 13 choose among three neighbours, and 10 and 20 share one group.
    const std::vector<std::pair<int, std::set<int>>> cases = {
        {0, {0}},        {5, {5}},        {7, {7}},        {8, {6}},        {9, {7}},
        {11, {1, 2, 3}}, {12, {2, 3, 4}}, {13, {3, 4, 5}}, {10, {4, 5, 1}}, {20, {4, 5, 1}}};
    for (const auto& [code, allowed] : cases) {
        std::set<int> seen;
        // With at most three templates to a code, 300 draws practically ensure that each one turns
        // up. Comparing whole sets then catches a template that is missing as well as one that is
        // not allowed.
        for (int i = 0; i < 300; ++i) seen.insert(FlyGame::TemplateOfCode(code));
        EXPECT_EQ(seen, allowed) << "code " << code;
    }
}

// ---------------------------------------------------------------- the scene

class Fly : public TinyGameSceneTest {
protected:
    // The scene with the pet come down on its first platform.
    FlyGame* Load(int storedLevel = 1) {
        // The level must be in the record before the scene loads, since the game picks its row
        // from there. Entry 0 belongs to this game.
        Save().tinyGameDatas[0].level = storedLevel;
        FrameLoop::Reset();
        if (!SceneManager::LoadScene("Fly")) return nullptr;
        // A second and a half lets the pet drop and settle; tests that read isFly right after Load
        // depend on it.
        FrameLoop::RunFrames(90);
        GameObject* root = GameObject::Find("GameRoot");
        return root ? root->GetComponent<FlyGame>() : nullptr;
    }
    // A level of `count` platforms at one height, played from now on by a replay.
    static void PlayOwnLevel(FlyGame& game, int count, bool endless, float coins, int reward = -1) {
        // The row is built in memory and skips the checks of the level reader. All platforms share
        // one code and one height, so only the number of platforms, the coins and the gift differ
        // between tests.
        PetFlyModel row;
        row.jellyList.assign(static_cast<size_t>(count), 1);
        row.poxYList.assign(static_cast<size_t>(count), -1.5f);
        row.isWuxian = endless ? PetFlyModel::kEndless : PetFlyModel::kFinite;
        row.coinGailv = coins;
        row.rewardItemId = reward;
        // The row is there twice, so a level 2 exists after a win. Replay has to follow at once,
        // because levelData points into the list that was just replaced.
        game.levels = {row, row};
        game.Replay();
        FrameLoop::RunFrames(90);
    }
    // Takes null as not active, and counts an object under a hidden parent as hidden too.
    static bool Active(GameObject* o) { return o && o->activeInHierarchy(); }
};

// The 2D world is shared by the games: the fly game's pixel scale and gravity go with it.
TEST_F(Fly, LeavingGivesThe2DWorldBackItsSettings) {
    // Known values are set first, so the check does not depend on what an earlier test left in the
    // shared world.
    Physics2D::SetUnitsPerMetre(1.0f);
    Physics2D::SetGravity({0.0f, -9.81f});
    ASSERT_NE(Load(), nullptr);
    // Seeing the game's own scale here proves that the 1 read after leaving was really put back
    // and not just never changed.
    EXPECT_FLOAT_EQ(Physics2D::unitsPerMetre(), 100.0f);
    SceneManager::Reset();
    FrameLoop::RunFrames(1);
    EXPECT_FLOAT_EQ(Physics2D::unitsPerMetre(), 1.0f);
    EXPECT_NEAR(Physics2D::gravity().y, -9.81f, 1e-4f);
}

TEST_F(Fly, AStoredLevel99StartsTheLastLevelEndlessWithoutProgressOrGift) {
    FlyGame* game = Load(99);
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(game->levels.empty());
    // The address is compared, not the contents, so levelData must point into the game's own list.
    EXPECT_EQ(game->levelData, &game->levels.back());
    EXPECT_TRUE(game->levelData->endless());
    EXPECT_EQ(game->stages.size(), game->levelData->jellyList.size());
    EXPECT_FALSE(Active(game->progressSlider->gameObject()));
    EXPECT_TRUE(Active(game->scorePill)) << "a count of platforms instead";
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix:
    // the label shows the level played, 7, and not the stored 99.
    EXPECT_EQ(game->levelTxt->text.rfind("第 7 关", 0), 0u) << game->levelTxt->text;
    EXPECT_FALSE(Active(game->winGift->gameObject()));
    // With no last platform to sit on, the gift waits under the common parent of the stages.
    EXPECT_EQ(game->winGift->parent(), game->stageParent);
    EXPECT_FALSE(game->flyPet->isFly) << "it stands on its first platform";
    EXPECT_TRUE(game->touchOn);
}

TEST_F(Fly, ThePreviewedArcIsTheArcFlownAndBadAimsKeepTheLastAim) {
    FlyGame* game = Load();
    ASSERT_NE(game, nullptr);
    FlyPlayer& pet = *game->flyPet;
    ASSERT_FALSE(pet.isFly);
    const glm::vec2 press{667, 375};
    game->MouseDown(press);
    // No pull aims up and to the right along the diagonal, as a pull of about 71 pixels would.
    EXPECT_FLOAT_EQ(pet.speedX, pet.speedY);
    // The speed grows with the length of the pull and is then held between the pet's two limits.
    // The direction does not enter, so only the length of the velocity is compared.
    float expected =
        std::clamp(pet.baseSpeed * glm::length(pet.deltaPos) * pet.powerRate, pet.minSpeed, pet.maxSpeed);
    EXPECT_NEAR(glm::length(glm::vec2(pet.speedX, pet.speedY)), expected, 1e-3f);
    EXPECT_TRUE(Active(pet.flyLine->gameObject()));

    // Pulling down and to the left throws the pet up and to the right, like a slingshot.
    game->MouseDrag(press + glm::vec2(-100, -150));
    const glm::vec2 aimed{pet.speedX, pet.speedY};
    EXPECT_GT(aimed.y, aimed.x) << "a deeper pull aims higher";
    // Both pulls would aim backwards or downwards, so they must be ignored and the velocity from
    // the last good pull stays.
    pet.SetFlyDir(press + glm::vec2(30, -200));  // right of the press
    pet.SetFlyDir(press + glm::vec2(-200, 30));  // above it
    EXPECT_EQ(glm::vec2(pet.speedX, pet.speedY), aimed);

    // The preview's parabola, through its points.
    auto previewY = [&pet](float x) {
        const float y1 = pet.PathPoint(1).y, y2 = pet.PathPoint(2).y;
        float s = x / pet.PathPoint(1).x;  // in preview steps
        // A parabola from the origin through preview points 1 and 2: s = 1 gives y1, and s = 2
        // gives 2 * y1 + (y2 - 2 * y1) = y2. It relies on the points being evenly spaced to the
        // right.
        return s * y1 + 0.5f * (y2 - 2.0f * y1) * s * (s - 1.0f);
    };
    game->MouseUp(press + glm::vec2(-100, -150));
    EXPECT_FALSE(Active(pet.flyLine->gameObject()));
    while (!pet.isFly) FrameLoop::RunFrames(1);
    // The start is taken once the flight has begun, as the preview is measured from the pet and
    // the release need not lift it off in the same frame.
    const glm::vec2 from = pet.transform().position();
    // The pet is compared after 10, 20 and 30 frames, each time against the same start, so a drift
    // from the preview would add up and show.
    for (int frames : {10, 10, 10}) {
        FrameLoop::RunFrames(frames);
        const glm::vec2 flown = glm::vec2(pet.transform().position()) - from;
        ASSERT_GT(flown.x, 50.0f);
        EXPECT_NEAR(flown.y, previewY(flown.x), 2.0f) << "at " << flown.x << " to the right";
    }
}

TEST_F(Fly, LandingTwiceOnTheSameObjectCountsOnce) {
    FlyGame* game = Load();
    ASSERT_NE(game, nullptr);
    FlyPlayer& pet = *game->flyPet;
    int landings = 0;
    // The counter replaces the game's own handler, so landings are only counted here and neither
    // score nor coins change.
    pet.dropOK = [&](FlyStage&) { ++landings; };
    pet.isFly = true;
    // The contact is made by hand, which allows the same platform to be hit twice without
    // simulating a bounce.
    Collision2D touch;
    touch.gameObject = game->stages[1]->colliderNode->gameObject();
    pet.OnCollisionEnter2D(touch);
    pet.isFly = true;  // bounced off and came down on it again
    pet.OnCollisionEnter2D(touch);
    EXPECT_EQ(landings, 1);
    touch.gameObject = game->stages[2]->colliderNode->gameObject();
    pet.OnCollisionEnter2D(touch);
    EXPECT_EQ(landings, 2);
}

TEST_F(Fly, CoinsNeverSitOnTheFirstOrLastPlatformAndArePaidWhenPickedUp) {
    FlyGame* game = Load();
    ASSERT_NE(game, nullptr);
    // A coin chance of 1 puts a coin on each platform that may carry one, so the gaps at platforms
    // 0 and 5 come from the rule and not from luck.
    PlayOwnLevel(*game, 6, false, 1.0f);
    ASSERT_EQ(game->stages.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Active(game->stages[i]->diamond), i != 0 && i != 5) << "platform " << i;
    int coins = Save().coin;
    // Calling FlyOver stands in for a landing on platform 1, which picks up its coin and moves the
    // progress to 1.
    game->FlyOver(*game->stages[1]);
    EXPECT_EQ(Save().coin, coins + 1) << "paid at once, while its picture flies";
    EXPECT_EQ(game->getDiamond, 1);
    EXPECT_FALSE(Active(game->stages[1]->diamond));
    EXPECT_FLOAT_EQ(game->progressSlider->value(), 1.0f);

    PlayOwnLevel(*game, 6, false, 0.0f);
    for (FlyStage* stage : game->stages) EXPECT_FALSE(Active(stage->diamond));
    EXPECT_EQ(game->getDiamond, 0) << "a replay starts its coins anew";
}

TEST_F(Fly, TheEndlessLevelAddsASetOnTheLastTwoPlatformsAndNeverRunsOut) {
    FlyGame* game = Load(99);
    ASSERT_NE(game, nullptr);
    const size_t n = game->stages.size();
    // If a set had ten platforms, landing on index 7 would add nothing and index 8 would add the
    // second set.
    game->FlyOver(*game->stages[n - 3]);
    EXPECT_EQ(game->stages.size(), n);
    game->FlyOver(*game->stages[n - 2]);
    ASSERT_EQ(game->stages.size(), 2 * n);
    EXPECT_EQ(game->stages[n]->GetStageIndex(), static_cast<int>(n)) << "the run's numbering goes on";
    // The distance across the seam must equal the normal spacing, or the jump from one set to the
    // next would differ from the others.
    EXPECT_NEAR(
        game->stages[n]->transform().localPosition.x - game->stages[n - 1]->transform().localPosition.x,
        FlyGame::kStageSpacing, 1e-4f);
    // A flight over several platforms to the last one of the sets still finds more ahead.
    game->FlyOver(*game->stages[2 * n - 1]);
    EXPECT_EQ(game->stages.size(), 3 * n);
    EXPECT_FALSE(game->gameOver) << "the endless level is never won";
}

TEST_F(Fly, FallingOffTheFirstPlatformOfLevelOneCostsNothingLaterFallsOfferARevive) {
    FlyGame* game = Load();
    ASSERT_NE(game, nullptr);
    // The tip is hidden by hand, so seeing it later proves that the fall brought it back.
    game->startTip->SetActive(false);
    game->Fail();
    // Two and a half seconds cover the return to the platform and the landing there.
    FrameLoop::RunFrames(150);
    EXPECT_FALSE(game->gameOver);
    EXPECT_TRUE(Active(game->startTip));
    EXPECT_FALSE(Active(game->reviveUI->gameObject()));
    EXPECT_FALSE(game->flyPet->isFly) << "put back on its platform";

    // Once the pet has reached platform 1 the free retry no longer applies, and the same Fail ends
    // the run.
    game->FlyOver(*game->stages[1]);
    game->Fail();
    EXPECT_TRUE(game->gameOver);
    FrameLoop::RunFrames(70);
    EXPECT_TRUE(Active(game->reviveUI->gameObject()));
    EXPECT_EQ(Save().tinyGameDatas[0].playCount, 0) << "nothing recorded before the end panel";
}

TEST_F(Fly, AWinPaysItsGiftAndAReplayPlaysTheNextLevelWithItsGiftAttached) {
    FlyGame* game = Load();
    ASSERT_NE(game, nullptr);
    PlayOwnLevel(*game, 4, false, 0.0f);
    EXPECT_TRUE(Active(game->winGift->gameObject()));
    EXPECT_EQ(game->winGift->parent(), game->stages.back()->giftBone);
    // Read just before the landing. The level has no coins on its platforms, so the whole
    // difference is the win's payment.
    int coins = Save().coin;
    game->FlyOver(*game->stages.back());
    EXPECT_TRUE(game->gameOver) << "won on touching the last platform";
    EXPECT_EQ(Save().coin, coins + FlyGame::kWinCoins);
    EXPECT_FALSE(Active(game->winGift->gameObject()));
    // The win is decided and paid on landing, but its panel opens with a delay and the record is
    // checked only after that.
    FrameLoop::RunFrames(70);
    ASSERT_TRUE(Active(game->winUI->gameObject()));
    EXPECT_EQ(Save().tinyGameDatas[0].level, 2);
    EXPECT_EQ(Save().tinyGameDatas[0].passCount, 1);

    game->winUI->Replay();
    FrameLoop::RunFrames(90);
    EXPECT_EQ(game->gameLevel, 2);
    // The stored level is now 2, so the second copy of the test's row is the one in play.
    EXPECT_EQ(game->levelData, &game->levels[1]);
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(game->jumpIndex, 0);
    ASSERT_EQ(game->stages.size(), 4u);
    EXPECT_TRUE(Active(game->winGift->gameObject())) << "the gift survives the platforms it sat on";
    EXPECT_EQ(game->winGift->parent(), game->stages.back()->giftBone);
    EXPECT_FALSE(game->flyPet->isFly) << "back on the first platform";
}

TEST_F(Fly, AnItemGiftPaysNoCoins) {
    FlyGame* game = Load();
    ASSERT_NE(game, nullptr);
    // The gift is item 5 instead of the default -1, so the win must leave the coin count as it
    // was.
    PlayOwnLevel(*game, 3, false, 0.0f, 5);
    int coins = Save().coin;
    game->FlyOver(*game->stages.back());
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(Save().coin, coins);
}

}  // namespace
