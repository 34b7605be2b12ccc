// The bubble game scene on its own (no house underneath): the hand, the end of a level, the
// continue for a video, boosters bought with a video, a restart, the guide.
#include "TinyGameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/platform/SDKManager.h"
#include "game/tinygames/bubble/GameConfiguration.h"
#include "game/tinygames/bubble/GameScreen.h"
#include "game/tinygames/bubble/ProgressStore.h"

using namespace engine;
using namespace OrbVolley;

namespace {

class BubbleScene : public TinyGameSceneTest {
protected:
    void TearDown() override {
        HostBridge::SetCurrent(nullptr);
        TinyGameSceneTest::TearDown();
    }
    GameScreen* Load(int level) {
        ProgressStore::SetLastSelectedLevel(level);
        FrameLoop::Reset();
        if (!SceneManager::LoadScene("GameScreen")) return nullptr;
        SDKManager::cdTime = 0;
        auto owned = std::make_unique<SimulatedHost>();
        host = owned.get();
        HostBridge::SetCurrent(std::move(owned));
        GameObject* sdk = GameObject::Create("SDK");
        sdk->tag = "SDKManager";
        sdk->AddComponent<SDKManager>();
        SceneManager::DontDestroyOnLoad(sdk);
        Seconds(2.2f);  // the goals popup closes after 1.5 s; past the video window at the start
        GameObject* root = GameObject::Find("GameScreen");
        return root ? root->GetComponent<GameScreen>() : nullptr;
    }
    static void Seconds(float s) { FrameLoop::RunFrames(static_cast<int>(s * 60.0f)); }
    static GameObject* Shown(const std::string& path) {
        GameObject* g = GameObject::Find(path);
        return g && g->activeInHierarchy() ? g : nullptr;
    }
    static void Click(const std::string& path) {
        GameObject* g = Shown(path);
        ASSERT_NE(g, nullptr) << path;
        g->GetComponent<Button>()->Click();
    }
    // The last bubble in hand, of a colour the board lacks, shot straight up: nothing matches.
    static void ShootLastBubble(GameScreen& game) {
        game.NumBubblesLeft = 1;
        game.secondaryBubble = Bubble{};
        game.currentBubble.type = static_cast<int>(ColorBubbleType::Black);
        game.ShootBubble({0.05f, 1.0f});
    }
    SimulatedHost* host = nullptr;
};

TEST_F(BubbleScene, TheLastBubbleMissedOffersTheContinueAndAVideoAddsBubbles) {
    GameScreen* game = Load(1);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->logic.GameStarted);
    ShootLastBubble(*game);
    EXPECT_EQ(Shown("GameScreen/Hand/BubblesLeft")->GetComponent<Text>()->text, "0");
    Seconds(1.5f);
    EXPECT_TRUE(game->logic.GameLost);
    ASSERT_NE(Shown("OutOfBubblesPopup"), nullptr);
    EXPECT_EQ(Shown("OutOfBubblesPopup/Question")->GetComponent<Text>()->text,
              "再加 " + std::to_string(GameConfiguration::Get().NumExtraBubbles) + " 个泡泡，接着玩吗？");
    // A video not watched to the end grants nothing and the offer stays.
    host->showAnswers.push_back({SimulatedHost::Answer::Reply, "0", 5});
    Click("OutOfBubblesPopup/videoBtn");
    Seconds(0.5f);
    EXPECT_NE(Shown("OutOfBubblesPopup"), nullptr);
    Seconds(2.0f);
    host->showAnswers.push_back({SimulatedHost::Answer::Reply, "1", 5});
    Click("OutOfBubblesPopup/videoBtn");
    Seconds(0.5f);
    EXPECT_EQ(Shown("OutOfBubblesPopup"), nullptr);
    EXPECT_EQ(game->NumBubblesLeft, GameConfiguration::Get().NumExtraBubbles);
    EXPECT_FALSE(game->logic.GameLost);
    EXPECT_TRUE(game->CanPlayerShoot());
    EXPECT_FALSE(game->currentBubble.empty());
}

TEST_F(BubbleScene, GivingUpOpensTheLosePopupAndTakesALife) {
    GameScreen* game = Load(1);
    ASSERT_NE(game, nullptr);
    int lives = ProgressStore::Lives();
    ShootLastBubble(*game);
    Seconds(1.5f);
    Click("OutOfBubblesPopup/closeBtn");
    Seconds(1.0f);
    ASSERT_NE(Shown("LosePopup"), nullptr);
    EXPECT_EQ(ProgressStore::Lives(), lives - 1);
    // Replay builds the same level afresh; no sequence of the old board runs on.
    Click("LosePopup/replayBtn");
    Seconds(2.2f);
    EXPECT_EQ(Shown("LosePopup"), nullptr);
    EXPECT_EQ(game->NumBubblesLeft, game->logic.info.NumBubbles);
    EXPECT_FALSE(game->logic.GameLost);
    EXPECT_TRUE(game->CanPlayerShoot());
    EXPECT_EQ(ProgressStore::LevelStars(1), 0) << "a loss records nothing";
}

TEST_F(BubbleScene, ABoosterWithNoneLeftOffersAVideoThatGivesItsAmount) {
    GameScreen* game = Load(4);  // offers super aim and the rainbow bubble
    ASSERT_NE(game, nullptr);
    Click("GameScreen/BoosterBar/Booster1");
    ASSERT_NE(Shown("BuyBoostersPopup"), nullptr);
    EXPECT_EQ(Shown("BuyBoostersPopup/Name")->GetComponent<Text>()->text, "彩虹泡泡");
    host->showAnswers.push_back({SimulatedHost::Answer::Reply, "1", 5});
    Click("BuyBoostersPopup/videoBtn");
    Seconds(0.5f);
    EXPECT_EQ(Shown("BuyBoostersPopup"), nullptr);
    int amount = GameConfiguration::Get().RainbowBubbleBoosterAmount;
    EXPECT_EQ(ProgressStore::Boosters(1), amount);
    // Now it loads a rainbow bubble, which does not use up a bubble in hand.
    int left = game->NumBubblesLeft;
    Click("GameScreen/BoosterBar/Booster1");
    EXPECT_EQ(ProgressStore::Boosters(1), amount - 1);
    EXPECT_TRUE(game->IsSpecialBubbleActive);
    EXPECT_EQ(game->currentBubble.kind, BubbleKind::Purchasable);
    game->ShootBubble({0.05f, 1.0f});
    Seconds(4.0f);
    EXPECT_EQ(game->NumBubblesLeft, left);
    EXPECT_FALSE(game->IsSpecialBubbleActive);
    EXPECT_EQ(game->currentBubble.kind, BubbleKind::Color);
    // A level that does not offer a booster ignores its button.
    Click("GameScreen/BoosterBar/Booster3");
    EXPECT_EQ(Shown("BuyBoostersPopup"), nullptr);
}

TEST_F(BubbleScene, TheGuideShowsOnLevelOneOnlyAndASwapTradesTheBubbles) {
    GameScreen* game = Load(1);
    ASSERT_NE(game, nullptr);
    EXPECT_NE(Shown("GameScreen/Guide/Guide0"), nullptr);
    Bubble a = game->primaryBubble, b = game->secondaryBubble;
    game->SwapBubbles();
    EXPECT_EQ(game->primaryBubble.id, b.id);
    EXPECT_EQ(game->secondaryBubble.id, a.id);
    EXPECT_EQ(game->currentBubble.id, b.id);
    game->SwapBubbles();  // a swap still running: ignored
    EXPECT_EQ(game->primaryBubble.id, b.id);
    int left = game->NumBubblesLeft;
    game->ShootBubble({0.05f, 1.0f});
    EXPECT_EQ(game->NumBubblesLeft, left) << "no shot while the swap runs";
    Seconds(0.3f);
    game->ShootBubble({0.05f, 1.0f});
    EXPECT_EQ(game->NumBubblesLeft, left - 1);
    EXPECT_EQ(Shown("GameScreen/Guide/Guide0"), nullptr) << "shooting hides the shoot guide";
    SceneManager::Reset();
    GameScreen* later = Load(2);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(Shown("GameScreen/Guide/Guide0"), nullptr) << "no guide after level 1";
}

TEST_F(BubbleScene, AWinWithBubblesLeftRunsTheBonusSequenceBeforeThePopup) {
    GameScreen* game = Load(1);
    ASSERT_NE(game, nullptr);
    // The goal is as good as met: the next shot, which matches nothing, wins with four bubbles left.
    game->logic.state.ExplodedBubbles[static_cast<int>(ColorBubbleType::Red)] = 8;
    game->NumBubblesLeft = 5;
    game->currentBubble.type = static_cast<int>(ColorBubbleType::Black);
    game->primaryBubble.type = game->currentBubble.type;
    game->ShootBubble({0.05f, 1.0f});
    Seconds(1.5f);
    ASSERT_TRUE(game->logic.GameWon);
    EXPECT_EQ(ProgressStore::NextLevel(), 2) << "passed at once";
    EXPECT_EQ(Shown("WinPopup"), nullptr) << "the bonus sequence comes first";
    EXPECT_TRUE(game->isPlayingEndGameSequence);
    int onBoard = game->logic.CountOnBoard(BubbleKind::Color);
    int score = game->logic.state.Score;
    Seconds(4.0f);
    EXPECT_EQ(game->NumBubblesLeft, 0);
    EXPECT_EQ(game->logic.state.Score, score + 4 * game->logic.DefaultBubbleScore)
        << "each bubble left scores";
    EXPECT_EQ(game->logic.CountOnBoard(BubbleKind::Color), onBoard) << "bubbles in hand touch no board slot";
    Seconds(1.0f);
    ASSERT_NE(Shown("WinPopup"), nullptr);
    EXPECT_EQ(Shown("WinPopup/ScoreText")->GetComponent<Text>()->text,
              std::to_string(game->logic.state.Score));
    int stars = game->logic.info.StarsFor(game->logic.state.Score);
    EXPECT_EQ(ProgressStore::LevelStars(1), stars) << "rated on the final score";
    EXPECT_EQ(Shown("WinPopup/Stars/Star1/On") != nullptr, stars >= 1);
}

}  // namespace
