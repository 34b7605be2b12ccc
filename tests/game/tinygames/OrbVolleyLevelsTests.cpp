// Every shipped bubble level: it loads, its board obeys the rules at rest, its goals can be reached
// with its colours, and a simple aiming bot wins it within its bubbles. Also the level reader's
// refusals and the stored progress.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "BubbleBoards.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/tinygames/bubble/GameConfiguration.h"
#include "game/tinygames/bubble/ProgressStore.h"

using namespace OrbVolley;

namespace {

// Start point of the trial shots and of the real one alike, so the shot the bot plays follows the
// path it scored.
const glm::vec2 kShooter{667.0f, 86.0f};

// How much a landing helps: goal progress first, then the score.
int Value(const GameLogic& logic) {
    // One step of goal progress weighs 1000, so from the same board a landing that adds one step
    // beats one that adds 999 points without progress. Score decides between landings with equal
    // progress.
    int progress = 0;
    for (const LevelGoal& g : logic.info.Goals) progress += g.Progress(logic.state);
    return progress * 1000 + logic.state.Score;
}

// Tries every aim (and both bubbles in hand) and shoots the best; true when the level is won.
bool BotPlays(GameLogic& logic, int numBubbles) {
    // hand[0] is the bubble shot next and hand[1] the one in reserve; the two are exchanged below
    // when the reserve scores better.
    ColorBubbleType hand[2] = {logic.DrawShootingColor(), logic.DrawShootingColor()};
    for (int left = numBubbles; left > 0 && !logic.GameWon;) {
        // Starts below zero so that a landing worth 0 still replaces the default straight-up aim.
        int bestValue = -1;
        glm::vec2 bestDir{0.0f, 1.0f};
        int bestHand = 0;
        // From 14 to 166 degrees in steps of 2 is 77 aims, so two bubbles make 154 trials for each
        // shot. 90 degrees is (0, 1), and smaller angles lean towards positive x.
        for (int h = 0; h < 2; ++h)
            for (float angle = 14.0f; angle <= 166.0f; angle += 2.0f) {
                glm::vec2 dir{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
                // Each trial lands on its own copy of the game. This works only while copying
                // GameLogic copies its board and score; state shared between copies would let
                // trials alter the real game.
                GameLogic trial = logic;
                Flight f = trial.TraceShot(kShooter, dir, trial.LeftWall(), trial.RightWall());
                // Gets the bubbles left after this shot, the same count the real landing receives
                // once left has been lowered.
                trial.Land(trial.MakeBubble(BubbleKind::Color, static_cast<int>(hand[h])), f, left - 1);
                int v = Value(trial);
                // Strictly greater, so on a tie the first candidate stays: the bubble already in
                // hand[0], at the smallest angle.
                if (v > bestValue) {
                    bestValue = v;
                    bestDir = dir;
                    bestHand = h;
                }
            }
        // Moves the chosen bubble to hand[0], so the code below can shoot hand[0] in either case
        // and the unchosen one stays in reserve.
        if (bestHand == 1) std::swap(hand[0], hand[1]);
        Flight f = logic.TraceShot(kShooter, bestDir, logic.LeftWall(), logic.RightWall());
        left -= 1;
        logic.Land(logic.MakeBubble(BubbleKind::Color, static_cast<int>(hand[0])), f, left);
        EXPECT_TRUE(logic.BoardAtRest()) << "level " << logic.info.Number << " after a shot";
        // The reserve moves up and one new colour is drawn, which keeps two bubbles in hand even
        // for the last shot.
        hand[0] = hand[1];
        hand[1] = logic.DrawShootingColor();
    }
    // A win with the last bubble counts too: the loop then ends with left at 0 and GameWon already
    // set.
    return logic.GameWon;
}

class Levels : public ::testing::Test {
protected:
    // The fixed seed gives engine::Random the same sequence at the start of each test, so a result
    // that depends on it can be repeated.
    void SetUp() override {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        engine::Random::Seed(7);
    }
};

TEST_F(Levels, EveryLevelLoadsRestsAndCanBeWonByABot) {
    int count = CountLevels();
    // Without a minimum, a count of 0 would skip the loop and leave the levels unchecked.
    ASSERT_GE(count, 15);
    bool tall = false;
    for (int n = 1; n <= count; ++n) {
        auto info = LoadLevel(n);
        ASSERT_NE(info, nullptr) << "level " << n;
        EXPECT_EQ(info->Number, n);
        GameLogic logic;
        LayoutInfo layout;
        // Build has to come first: the goals, the board and the positions read below come from
        // logic, not from info.
        logic.Build(*info, {}, layout);
        logic.StartGame();
        EXPECT_TRUE(logic.BoardAtRest()) << "level " << n << " has a floating bubble";
        // Noted across the whole loop and checked once at the end, because a single level whose
        // first cell lies above 750 is enough.
        if (logic.PositionOf(0, 0).y > 750.0f) tall = true;
        // Goals reachable with the level's colours.
        for (const LevelGoal& g : logic.info.Goals) {
            // A negative colour marks a goal that counts no colour, so there is nothing to look up
            // for it.
            int colour = g.CountedColor();
            if (colour < 0) continue;
            EXPECT_NE(std::find(info->AvailableColors.begin(), info->AvailableColors.end(),
                                static_cast<ColorBubbleType>(colour)),
                      info->AvailableColors.end())
                << "level " << n << ": " << g.Text();
        }
        // Plays on the same logic object, so the score read afterwards is the bot's final one. The
        // star check runs even when the level was lost.
        EXPECT_TRUE(BotPlays(logic, info->NumBubbles))
            << "level " << n << " not won; score " << logic.state.Score;
        EXPECT_GE(info->StarsFor(logic.state.Score), 1) << "level " << n << ": a win earns a star";
    }
    EXPECT_TRUE(tall) << "one level is taller than the screen";
}

TEST_F(Levels, StarScoresRiseFromLevelToLevel) {
    int last = 0;
    for (int n = 1; n <= CountLevels(); ++n) {
        auto info = LoadLevel(n);
        ASSERT_NE(info, nullptr);
        // Equal scores pass: 30 followed by 30 is fine, 30 followed by 25 fails.
        EXPECT_GE(info->Star3Score, last) << "level " << n;
        last = info->Star3Score;
    }
}

TEST_F(Levels, BrokenLevelDocumentsAreRefusedByName) {
    // Builds a fresh, valid document on each call, so a case breaks one thing and leaves the next
    // case untouched. With 3 columns, row 0 has three cells and row 1 two, as odd rows are one
    // cell shorter.
    auto base = [] {
        return nlohmann::json{
            {"Number", 1},
            {"Rows", 2},
            {"Columns", 3},
            {"NumBubbles", 10},
            {"Star1Score", 10},
            {"Star2Score", 20},
            {"Star3Score", 30},
            {"AvailableColors", {"Red", "Blue"}},
            {"Tiles",
             {{{"Tiles", {{{"tile", "BubbleTileInfo"}, {"Type", "Red"}}, nullptr, nullptr}}},
              {{"Tiles", {nullptr, nullptr}}}}},
            {"Goals", {{{"goal", "CollectBubblesGoal"}, {"Type", "Red"}, {"Amount", 1}}}}};
    };
    DataProblems none;
    // The unbroken document has to parse first; otherwise the cases below could be refused for a
    // reason other than their own.
    ASSERT_TRUE(ParseLevel(base(), "Levels/1.json", none)) << (none.empty() ? "" : FormatProblem(none[0]));
    // breakIt edits a copy of the base document, and column is where the first reported problem
    // has to point.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> breakIt;
        const char* column;
    } cases[] = {
        {"a tile in an odd row's missing last column",
         [](auto& j) {
             // Row 1 is written with three entries here, and the tile sits in the third, which an
             // odd row does not have. The 2 in the expected column is the cell's index within its
             // row.
             j["Tiles"][1]["Tiles"] = {nullptr, nullptr, {{"tile", "BubbleTileInfo"}, {"Type", "Red"}}};
         },
         "Tiles[2].tile"},
        {"a row of the wrong length", [](auto& j) { j["Tiles"][0]["Tiles"].push_back(nullptr); }, "Tiles"},
        {"star scores out of order", [](auto& j) { j["Star2Score"] = 5; }, "Star1Score"},
        {"an unknown colour", [](auto& j) { j["AvailableColors"].push_back("Mauve"); }, "AvailableColors"},
        {"a tile of a colour the level lacks",
         [](auto& j) {
             // Green is a known colour but the level offers just Red and Blue, so the complaint
             // falls on the tile's Type.
             j["Tiles"][0]["Tiles"][1] = {{"tile", "BubbleTileInfo"}, {"Type", "Green"}};
         },
         "Tiles[1].Type"},
        {"a goal colour the level lacks", [](auto& j) { j["Goals"][0]["Type"] = "Green"; }, "Goals[0].Type"},
        {"more fish asked than the board holds",
         [](auto& j) {
             // The board holds no fish, so asking for 1 is already too many. The added goal comes
             // second, hence Goals[1].
             j["Goals"].push_back({{"goal", "CollectCollectablesGoal"}, {"Type", "Fish"}, {"Amount", 1}});
         },
         "Goals[1].Amount"},
        {"no goal", [](auto& j) { j["Goals"] = nlohmann::json::array(); }, "Goals"},
        {"an empty top row", [](auto& j) { j["Tiles"][0]["Tiles"][0] = nullptr; }, "Tiles"},
    };
    for (auto& c : cases) {
        nlohmann::json doc = base();
        c.breakIt(doc);
        DataProblems problems;
        EXPECT_FALSE(ParseLevel(doc, "Levels/1.json", problems)) << c.what;
        // Stops the test before problems[0] is read from an empty list. Just the first problem is
        // compared, so a broken document may report more.
        ASSERT_FALSE(problems.empty()) << c.what;
        EXPECT_EQ(problems[0].file, "Levels/1.json");
        EXPECT_EQ(problems[0].column, c.column) << c.what << ": " << FormatProblem(problems[0]);
    }
}

TEST_F(Levels, ShippedLevelsAndSettingsPassValidation) {
    DataProblems problems = ValidateLevels();
    // Each problem becomes a failure of its own, so one run lists them all.
    for (auto& p : problems) ADD_FAILURE() << FormatProblem(p);
}

class Progress : public ::testing::Test {
protected:
    // mkdtemp writes the directory's name over the X's, so the pattern has to be a writable array.
    // The store path is set before a test touches ProgressStore, and the clock is pinned so that
    // time moves just when a test advances it.
    void SetUp() override {
        char pattern[] = "/tmp/purrhaven-bubble-XXXXXX";
        dir = mkdtemp(pattern);
        engine::PreferenceStore::SetDefaultPath((dir / "prefs.sqlite3").string());
        engine::WallClock::SetInjected(*engine::DateTime::Parse("2026-12-22 10:00:00"));
    }
    void TearDown() override {
        // Closed before its directory goes, so the default store does not keep a deleted file
        // open.
        engine::PreferenceStore::Default().Close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(Progress, AWinMovesTheMapOnAndKeepsTheBestRating) {
    EXPECT_EQ(ProgressStore::NextLevel(), 1);
    ProgressStore::RecordPassed(1);
    EXPECT_EQ(ProgressStore::NextLevel(), 2);
    EXPECT_EQ(ProgressStore::UnlockedNextLevel(), 1);
    // RecordRating returns the stars stored before the call: 0 for the first win, then 3 for the
    // second. Stars and score are kept apart, so (3, 500) followed by (1, 900) leaves 3 stars and
    // 900 points.
    EXPECT_EQ(ProgressStore::RecordRating(1, 3, 500), 0);
    EXPECT_EQ(ProgressStore::RecordRating(1, 1, 900), 3) << "the old rating is what the payout uses";
    EXPECT_EQ(ProgressStore::LevelStars(1), 3) << "a lower rating keeps the stored stars";
    EXPECT_EQ(ProgressStore::LevelScore(1), 900) << "a better score replaces the best";
    ProgressStore::RecordPassed(1);
    EXPECT_EQ(ProgressStore::NextLevel(), 2) << "winning an earlier level does not move the map";
    EXPECT_EQ(ProgressStore::UnlockedNextLevel(), 0);
    // Whatever a hand-edited store holds, stars read 0..3.
    ProgressStore::SetInt("level_stars_4", 9);
    ProgressStore::SetInt("level_stars_5", -2);
    EXPECT_EQ(ProgressStore::LevelStars(4), 3);
    EXPECT_EQ(ProgressStore::LevelStars(5), 0);
}

TEST_F(Progress, LivesComeBackOverTimeAndRefillForCoins) {
    const auto& config = GameConfiguration::Get();
    EXPECT_TRUE(ProgressStore::SoundEnabled()) << "a fresh install has sound";
    EXPECT_TRUE(ProgressStore::MusicEnabled()) << "and music";
    EXPECT_EQ(ProgressStore::Lives(), config.MaxLives);
    ProgressStore::TakeLife();
    ProgressStore::TakeLife();
    EXPECT_EQ(ProgressStore::Lives(), config.MaxLives - 2);
    // One second past a single interval gives back one of the two lives taken, not both.
    engine::WallClock::Advance(config.TimeToNextLife + 1);
    EXPECT_EQ(ProgressStore::Lives(), config.MaxLives - 1);
    EXPECT_FALSE(ProgressStore::RefillLives()) << "no coins";
    // Five coins more than the price, so the balance left shows that exactly the price was taken.
    ProgressStore::SetCoins(config.LivesRefillCost + 5);
    EXPECT_TRUE(ProgressStore::RefillLives());
    EXPECT_EQ(ProgressStore::Lives(), config.MaxLives);
    EXPECT_EQ(ProgressStore::Coins(), 5);
    // Takes two lives more than there are, starting from a full set.
    for (int i = 0; i < config.MaxLives + 2; ++i) ProgressStore::TakeLife();
    EXPECT_EQ(ProgressStore::Lives(), 0) << "never below 0";
}

}  // namespace
