// The bubble game scene on its own (no house underneath): the hand, the end of a level, the
// continue for a video, boosters bought with a video, a restart, the guide.
#include <nlohmann/json.hpp>

#include "TinyGameSceneTest.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/platform/SDKManager.h"
#include "game/tinygames/bubble/BubbleEffects.h"
#include "game/tinygames/bubble/BubbleMascot.h"
#include "game/tinygames/bubble/BubblePictures.h"
#include "game/tinygames/bubble/GameConfiguration.h"
#include "game/ui/UIIcons.h"
#include "game/tinygames/bubble/GameScreen.h"
#include "game/tinygames/bubble/ProgressStore.h"

using namespace engine;
using namespace OrbVolley;

namespace {

// The tests drive the loaded scene by running frames, by clicking named objects and by writing
// straight into GameScreen's fields. They then read what is shown and what ProgressStore has kept.
class BubbleScene : public TinyGameSceneTest {
protected:
    void TearDown() override {
        // The bridge owns the simulated host and is shared by all tests, so it is emptied here.
        // host must not be used after this.
        HostBridge::SetCurrent(nullptr);
        TinyGameSceneTest::TearDown();
    }
    GameScreen* Load(int level) {
        // The level goes into the store before the scene loads, since nothing else here tells the
        // scene which one to build. Callers must check the result of Load: it is nullptr when the
        // scene or its GameScreen is not there.
        ProgressStore::SetLastSelectedLevel(level);
        FrameLoop::Reset();
        if (!SceneManager::LoadScene("GameScreen")) return nullptr;
        SDKManager::cdTime = 0;
        auto owned = std::make_unique<SimulatedHost>();
        // Taken before the move, which leaves owned empty.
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
    // Runs whole frames, 60 to the second: 2.2 s is 132 frames.
    static void Seconds(float s) { FrameLoop::RunFrames(static_cast<int>(s * 60.0f)); }
    // An object that is hidden, or has a hidden parent, counts as missing. A check for nullptr
    // therefore covers both a popup that was closed and one that was not opened.
    static GameObject* Shown(const std::string& path) {
        GameObject* g = GameObject::Find(path);
        return g && g->activeInHierarchy() ? g : nullptr;
    }
    // When the button is not shown, ASSERT_NE leaves only this function; the failure is noted and
    // the test itself goes on.
    static void Click(const std::string& path) {
        GameObject* g = Shown(path);
        ASSERT_NE(g, nullptr) << path;
        g->GetComponent<Button>()->Click();
    }
    // The last bubble in hand, of a colour the board lacks, shot straight up: nothing matches.
    static void ShootLastBubble(GameScreen& game) {
        game.NumBubblesLeft = 1;
        // With the secondary emptied as well, no bubble is left to move up after the shot.
        game.secondaryBubble = Bubble{};
        game.currentBubble.type = static_cast<int>(ColorBubbleType::Black);
        game.ShootBubble({0.05f, 1.0f});
    }
    static BubbleMascot* Mascot() { return Shown("GameScreen/Hand/Mascot")->GetComponent<BubbleMascot>(); }
    // The picture is named by the bubble's id, so the same Bubble finds it before and after a
    // swap.
    static GameObject* HandPicture(const Bubble& b) {
        return GameObject::Find("GameScreen/Hand/Bubbles/Bubble" + std::to_string(b.id));
    }
    static glm::vec2 At(GameObject* g) { return RectTransform::Require(*g).anchoredPosition(); }
    // Every object under `root` (itself included) that carries a T.
    template <class T>
    static std::vector<T*> All(GameObject* root) {
        // Walks the tree depth first and takes one T per object. The pointers last only as long as
        // their objects, so search again after running frames that may remove some.
        std::vector<T*> found;
        if (!root) return found;
        if (auto* t = root->GetComponent<T>()) found.push_back(t);
        for (auto& child : root->children())
            for (T* t : All<T>(child.get())) found.push_back(t);
        return found;
    }
    // Not owned; HostBridge holds the host from Load until TearDown.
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
    EXPECT_EQ(Mascot()->playing, "Sad");
    EXPECT_EQ(Shown("LosePopup/Goals/Goal0/Mark")->GetComponent<Image>()->sprite, UIIcons::Get("close"))
        << "the goal missed is crossed";
    EXPECT_EQ(ProgressStore::Lives(), lives - 1);
    // Replay builds the same level afresh; no sequence of the old board runs on.
    Click("LosePopup/replayBtn");
    Seconds(2.2f);
    EXPECT_EQ(Shown("LosePopup"), nullptr);
    // The GameScreen found at the start is still read here: a replay builds the level again inside
    // the same component.
    EXPECT_EQ(game->NumBubblesLeft, game->logic.info.NumBubbles);
    EXPECT_FALSE(game->logic.GameLost);
    EXPECT_TRUE(game->CanPlayerShoot());
    EXPECT_EQ(Mascot()->playing, "Idle");
    EXPECT_EQ(ProgressStore::LevelStars(1), 0) << "a loss records nothing";
}

TEST_F(BubbleScene, ABoosterWithNoneLeftOffersAVideoThatGivesItsAmount) {
    GameScreen* game = Load(4);  // offers super aim and the rainbow bubble
    ASSERT_NE(game, nullptr);
    // Looks the badge up anew on each call, so the text read is that of the moment.
    auto badge = [](int i) { return Shown("GameScreen/BoosterBar/Booster" + std::to_string(i) + "/Badge"); };
    ASSERT_NE(badge(1), nullptr);
    EXPECT_EQ(badge(1)->FindChild("Count")->GetComponent<Text>()->text, "+") << "none held: a video gets some";
    EXPECT_EQ(badge(3), nullptr) << "no badge on a booster the level does not offer";
    Click("GameScreen/BoosterBar/Booster1");
    ASSERT_NE(Shown("BuyBoostersPopup"), nullptr);
    EXPECT_EQ(Shown("BuyBoostersPopup/Name")->GetComponent<Text>()->text, "彩虹泡泡");
    host->showAnswers.push_back({SimulatedHost::Answer::Reply, "1", 5});
    Click("BuyBoostersPopup/videoBtn");
    Seconds(0.5f);
    EXPECT_EQ(Shown("BuyBoostersPopup"), nullptr);
    int amount = GameConfiguration::Get().RainbowBubbleBoosterAmount;
    EXPECT_EQ(ProgressStore::Boosters(1), amount);
    EXPECT_EQ(badge(1)->FindChild("Count")->GetComponent<Text>()->text, std::to_string(amount));
    // Now it loads a rainbow bubble, which does not use up a bubble in hand.
    int left = game->NumBubblesLeft;
    Click("GameScreen/BoosterBar/Booster1");
    // The booster is taken from the store when it is loaded into the hand, before it is shot.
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
    // Copies, because the swap changes both members at once. The ids can be compared right after
    // the call, while the pictures are still moving.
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
    // The swap takes 12 frames, 0.2 s, so it is over by now and the same call fires.
    Seconds(0.3f);
    game->ShootBubble({0.05f, 1.0f});
    EXPECT_EQ(game->NumBubblesLeft, left - 1);
    EXPECT_EQ(Shown("GameScreen/Guide/Guide0"), nullptr) << "shooting hides the shoot guide";
    // From here on game points into the scene that was dropped; only later may be used.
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
    // currentBubble and primaryBubble are separate values for the one bubble in the shooter, so
    // both are changed.
    game->primaryBubble.type = game->currentBubble.type;
    game->ShootBubble({0.05f, 1.0f});
    Seconds(1.5f);
    ASSERT_TRUE(game->logic.GameWon);
    EXPECT_EQ(ProgressStore::NextLevel(), 2) << "passed at once";
    EXPECT_EQ(Shown("WinPopup"), nullptr) << "the bonus sequence comes first";
    EXPECT_TRUE(game->isPlayingEndGameSequence);
    // Both numbers are taken after the winning shot has landed and before a bonus is scored, so
    // the growth checked below comes from the bonus alone.
    int onBoard = game->logic.CountOnBoard(BubbleKind::Color);
    int score = game->logic.state.Score;
    Seconds(4.0f);
    EXPECT_EQ(game->NumBubblesLeft, 0);
    EXPECT_EQ(game->logic.state.Score, score + 4 * game->logic.DefaultBubbleScore)
        << "each bubble left scores";
    EXPECT_EQ(game->logic.CountOnBoard(BubbleKind::Color), onBoard) << "bubbles in hand touch no board slot";
    Seconds(1.0f);
    ASSERT_NE(Shown("WinPopup"), nullptr);
    EXPECT_EQ(Mascot()->playing, "Happy");
    EXPECT_EQ(Shown("WinPopup/Goals/Goal0/Mark")->GetComponent<Image>()->sprite, UIIcons::Get("check"));
    EXPECT_EQ(Shown("WinPopup/Goals/Goal1"), nullptr) << "one row per goal";
    EXPECT_EQ(Shown("WinPopup/ScoreText")->GetComponent<Text>()->text,
              std::to_string(game->logic.state.Score));
    // Worked out from the final score, bonus included; a rating made at the moment of the win
    // could give fewer stars.
    int stars = game->logic.info.StarsFor(game->logic.state.Score);
    EXPECT_EQ(ProgressStore::LevelStars(1), stars) << "rated on the final score";
    EXPECT_EQ(Shown("WinPopup/Stars/Star1/On") != nullptr, stars >= 1);
}

TEST_F(BubbleScene, TheMapLocksLevelsAheadAndItsStartPopupShowsTheColourARandomGoalReceived) {
    // Levels up to 3 are open and 4 is the first one locked. The map is loaded directly, because
    // Load opens the game scene.
    ProgressStore::SetNextLevel(3);
    FrameLoop::Reset();
    ASSERT_TRUE(SceneManager::LoadScene("LevelScreen"));
    Seconds(1.0f);
    ASSERT_NE(Shown("LevelButtons/Level4/Lock/Icon"), nullptr) << "a level ahead shows a lock";
    EXPECT_EQ(Shown("LevelButtons/Level4/Lock/Icon")->GetComponent<Image>()->sprite, UIIcons::Get("lock"));
    EXPECT_EQ(Shown("LevelButtons/Level3/Lock"), nullptr);
    Click("LevelButtons/Level4");
    EXPECT_EQ(Shown("StartGamePopup"), nullptr) << "a locked level does not open";
    Click("LevelButtons/Level3");  // its goal counts a random colour slot
    ASSERT_NE(Shown("StartGamePopup"), nullptr);
    const LevelGoal goal = LoadLevel(3)->Goals[0];
    ASSERT_EQ(goal.kind, LevelGoal::Variant::CollectRandomBubblesGoal);
    auto colours = ProgressStore::AvailableColors();
    ASSERT_FALSE(colours.empty());
    // The goal's Type is a position in the list of colours and wraps round: with 4 colours, 5
    // gives 5 % 4 = 1, the second one. The list must not be empty, as a remainder by zero is
    // undefined, hence the check above.
    ColorBubbleType received = colours[static_cast<size_t>(goal.Type) % colours.size()];
    GameObject* picture = Shown("StartGamePopup/Goals/Goal0/Icon/Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetComponent<Image>()->color, BubblePictures::ColorOf(received));
}

TEST_F(BubbleScene, IdleColourBubblesBlinkEveryFiveSecondsWithAChanceOfOneInTwo) {
    GameScreen* game = Load(1);
    ASSERT_NE(game, nullptr);
    // The pointers are kept for the whole test; no shot is fired, so no bubble leaves the board.
    auto blinkers = All<BubbleBlink>(GameObject::Find("GameScreen/Board/Content"));
    ASSERT_EQ(static_cast<int>(blinkers.size()), game->logic.CountOnBoard(BubbleKind::Color));
    Seconds(2.6f);  // 4.8 s since the board was built
    for (auto* b : blinkers) EXPECT_EQ(b->blinks, 0) << "not before five seconds";
    Seconds(45.3f);  // 50.1 s: ten chances each
    int total = 0, never = 0;
    for (auto* b : blinkers) {
        EXPECT_LE(b->blinks, 10);
        total += b->blinks;
        if (b->blinks == 0) ++never;
    }
    // With 30 bubbles there would be 300 chances and about 150 blinks, and a total from 106 to 194
    // would pass. The band is wide to allow for luck.
    int chances = 10 * static_cast<int>(blinkers.size());
    EXPECT_GT(total, chances * 35 / 100);
    EXPECT_LT(total, chances * 65 / 100);
    // One bubble in 1024 should miss all ten chances. If one half of the bubbles blinked each time
    // and the other half not at all, the total would still pass, but this check would fail. The
    // division drops the remainder, so the board needs at least ten bubbles.
    EXPECT_LT(never, static_cast<int>(blinkers.size()) / 10) << "every bubble has its own chances";
}

TEST_F(BubbleScene, ALandingBurstsWhatGoesAndTheMascotHopsAtTheShot) {
    GameScreen* game = Load(1);
    ASSERT_NE(game, nullptr);
    // The bottom row turned black, and a black shot under it: the row goes, and what hung from it.
    Level& level = game->logic.level;
    int bottom = level.GetGround();
    for (auto& b : level.Tiles[static_cast<size_t>(bottom)]) b.type = static_cast<int>(ColorBubbleType::Black);
    game->currentBubble.type = static_cast<int>(ColorBubbleType::Black);
    game->ShootBubble({0.05f, 1.0f});
    EXPECT_EQ(Mascot()->playing, "Shoot");
    GameObject* board = GameObject::Find("GameScreen/Board/Content");
    // Searches the board again on each call, because a burst removes itself and a kept pointer
    // would go stale.
    auto bursts = [board] { return All<BubbleBurst>(board); };
    // Long enough for the flight and the first removals, short enough that bursts are still on the
    // board.
    Seconds(0.6f);
    auto now = bursts();
    ASSERT_FALSE(now.empty()) << "each removed bubble bursts";
    for (auto* b : now) {
        EXPECT_EQ(b->kind, BubbleBurst::Kind::Pop);
        EXPECT_GE(b->pieces.size(), 6u);
        EXPECT_EQ(glm::vec3(b->pieces[0].image->color), glm::vec3(BubblePictures::ColorOf(ColorBubbleType::Black)))
            << "the pieces take the bubble's colour";
    }
    EXPECT_EQ(Mascot()->playing, "Idle") << "the hop is short";
    Seconds(3.0f);
    EXPECT_TRUE(bursts().empty()) << "a burst removes itself";
    EXPECT_TRUE(game->CanPlayerShoot());
}

TEST_F(BubbleScene, TheBubblesInHandSwapAndComeInAlongCurves) {
    GameScreen* game = Load(1);
    ASSERT_NE(game, nullptr);
    const glm::vec2 shooter = game->ShooterPosition(), second = game->SecondaryPosition();
    Bubble a = game->primaryBubble, b = game->secondaryBubble;
    game->SwapBubbles();
    FrameLoop::RunFrames(6);  // half way
    // On a straight path y would not pass the higher of the two ends, so a point 10 units above it
    // shows a curve.
    EXPECT_GT(At(HandPicture(b)).y, std::max(shooter.y, second.y) + 10.0f) << "the secondary goes over the top";
    EXPECT_LT(At(HandPicture(a)).y, std::min(shooter.y, second.y) - 10.0f) << "the primary goes underneath";
    Seconds(0.3f);
    EXPECT_NEAR(glm::distance(At(HandPicture(b)), shooter), 0.0f, 0.5f);
    EXPECT_NEAR(glm::distance(At(HandPicture(a)), second), 0.0f, 0.5f);
    // After a shot the secondary arcs into the shooter and a new one arcs in from the left.
    game->ShootBubble({0.05f, 1.0f});
    Seconds(0.2f + 0.1f);  // the spawn's wait, then half of its first move
    EXPECT_GT(At(HandPicture(a)).y, std::max(shooter.y, second.y) + 10.0f);
    Seconds(0.2f);  // half of the new bubble's move
    Bubble fresh = game->secondaryBubble;
    ASSERT_FALSE(fresh.empty());
    glm::vec2 p = At(HandPicture(fresh));
    EXPECT_LT(p.x, second.x);
    EXPECT_GT(p.y, second.y + 10.0f) << "it comes in under an arc";
    Seconds(0.5f);
    EXPECT_EQ(game->currentBubble.id, a.id);
    EXPECT_NEAR(glm::distance(At(HandPicture(fresh)), second), 0.0f, 0.5f);
    // A full orb's energy bubble rises from the orb and comes down into the shooter.
    Seconds(3.0f);
    game->energyOrbFillLevel = 1.0f;
    game->CreateEnergyBubble();
    Bubble energy = game->currentBubble;
    ASSERT_EQ(energy.kind, BubbleKind::Special);
    glm::vec2 orb = At(GameObject::Find("GameScreen/Hand/EnergyOrb"));
    FrameLoop::RunFrames(6);
    EXPECT_GT(At(HandPicture(energy)).y, std::max(orb.y, shooter.y) + 10.0f);
    Seconds(0.3f);
    EXPECT_NEAR(glm::distance(At(HandPicture(energy)), shooter), 0.0f, 0.5f);
}

// The bubble game talks to the player in Chinese: no Latin words in its scenes and popups, nor in
// the goals of its levels.
TEST_F(BubbleScene, ItsScenesPopupsAndGoalsSpeakChinese) {
    // The cast is needed because bytes of Chinese text in UTF-8 may be negative as char, and
    // isalpha is undefined for those. "x3" passes, as a digit follows the letter; "OK" would be
    // caught. Comparing i + 1 with the size also keeps an empty string out of the loop, where
    // size() - 1 would wrap.
    auto latin = [](const std::string& t) {
        // Numbers and the "x3" of an amount are fine; a word is two Latin letters in a row.
        for (size_t i = 0; i + 1 < t.size(); ++i)
            if (std::isalpha(static_cast<unsigned char>(t[i])) && std::isalpha(static_cast<unsigned char>(t[i + 1])))
                return true;
        return false;
    };
    // A std::function and not auto, because the lambda calls itself by name. It captures by
    // reference, so it must not outlive this test.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j,
                                                                              const std::string& doc) {
        if (j.is_object()) {
            // value gives an empty string where the key is missing, so objects without a type are
            // skipped and a Text without a text passes.
            bool text = j.value("type", "") == "Text";
            EXPECT_FALSE(text && latin(j.value("text", ""))) << doc << ": " << j.dump();
            // Goes on into the values of a Text object too, so whatever is nested in it is
            // reached.
            for (auto& [key, value] : j.items()) walk(value, doc);
        } else if (j.is_array()) {
            for (auto& value : j) walk(value, doc);
        }
    };
    // A new scene or popup has to be added to this list, or its texts go unchecked.
    for (const char* doc : {"Scenes/LevelScreen", "Scenes/GameScreen", "Popups/AlertPopup", "Popups/BuyBoostersPopup",
                            "Popups/LevelGoalsPopup", "Popups/LivesPopup", "Popups/LosePopup",
                            "Popups/OutOfBubblesPopup", "Popups/StartGamePopup", "Popups/WinPopup"}) {
        auto text = Resources::LoadText(doc);
        ASSERT_TRUE(text) << doc;
        walk(nlohmann::json::parse(*text), doc);
    }
    // Levels are numbered from 1. The goal texts come from a call and not from the documents
    // above, so they are checked apart.
    for (int n = 1; n <= CountLevels(); ++n)
        for (const LevelGoal& g : LoadLevel(n)->Goals) EXPECT_FALSE(latin(g.Text())) << n << ": " << g.Text();
}

}  // namespace
