// The bubble shooter's board rules on small boards: landing and snapping, matches, islands, covers,
// blockers, boosters, voids, the score and the end test.
#include <gtest/gtest.h>

#include <algorithm>

#include "BubbleBoards.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace bubbletest;
using Type = BoardEvent::Type;

namespace {

// Inside a TEST_F the short name Board means this fixture, which hides the helper of the same
// name. The helper that turns rows of text into a LevelInfo is therefore called as
// bubbletest::Board.
class Board : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        // A fixed seed before each test makes the random draws repeatable, whichever tests ran
        // earlier.
        engine::Random::Seed(5);
    }
    // Shoots a bubble that touched (tr, tc) and ends its flight at slot (r, c).
    std::vector<BoardEvent> Shoot(GameLogic& logic, Bubble shot, int r, int c, int tr, int tc,
                                  int left = 10) {
        // The flight is written by hand, not traced: its path holds the end point alone, and
        // touched names the bubble hit. A test can so choose a landing without aiming. left is the
        // number of bubbles still in hand; the default of 10 keeps the end test from calling a
        // loss.
        Flight f;
        f.touchedBubble = true;
        f.touched = {tr, tc};
        f.path = {logic.PositionOf(r, c)};
        if (shot.id == 0) shot.id = logic.nextId++;
        return logic.Land(shot, f, left);
    }
    Bubble Colour(GameLogic& logic, ColorBubbleType c) {
        return logic.MakeBubble(BubbleKind::Color, static_cast<int>(c));
    }
    static int Count(const std::vector<BoardEvent>& events, Type type) {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [type](const BoardEvent& e) { return e.type == type; }));
    }
    // Gives nullptr when no event has the type. The pointer goes into the caller's vector, so the
    // events must be kept in a variable for as long as the pointer is used.
    static const BoardEvent* First(const std::vector<BoardEvent>& events, Type type) {
        for (const auto& e : events)
            if (e.type == type) return &e;
        return nullptr;
    }
};

TEST_F(Board, ThreeOfAColourGoAndTwoStay) {
    // A red shot under the first slot.
    struct Case {
        const char* row0;
        int redsLeft;
        int score;
    } cases[] = {{"R R B B", 0, 30}, {"R . B B", 2, 0}, {"R R R B", 0, 40}};
    // The shot joins the run of reds at the left end of the row. Two reds and the shot make 3 and
    // score 30, one red and the shot make 2 and stay, three reds and the shot make 4 and score 40.
    for (auto& k : cases) {
        GameLogic logic = Logic(bubbletest::Board({k.row0, " . . ."}));
        auto events = Shoot(logic, Colour(logic, ColorBubbleType::Red), 1, 0, 0, 0);
        EXPECT_EQ(logic.CountOnBoard(BubbleKind::Color, static_cast<int>(ColorBubbleType::Red)), k.redsLeft)
            << k.row0;
        EXPECT_EQ(logic.state.Score, k.score) << k.row0;
        EXPECT_EQ(logic.state.ExplodedBubbles[static_cast<int>(ColorBubbleType::Red)], k.score / 10)
            << k.row0;
        EXPECT_TRUE(logic.BoardAtRest()) << k.row0;
        EXPECT_EQ(events.back().type, Type::InputUnlocked);
    }
}

TEST_F(Board, ExplosionsGoInRingsAroundTheShotAndInputUnlocksAfterTheScroll) {
    GameLogic logic = Logic(bubbletest::Board({"R R R R B", " B B B ."}));
    // Red lands under the last red: the reds explode nearest first, 0.1 s apart.
    auto events = Shoot(logic, Colour(logic, ColorBubbleType::Red), 1, 3, 0, 3);
    std::vector<const BoardEvent*> exploding;
    for (auto& e : events)
        if (e.type == Type::Exploding) exploding.push_back(&e);
    ASSERT_EQ(exploding.size(), 5u);
    EXPECT_EQ(exploding[0]->row, 1) << "the shot bubble itself first";
    // From the shot at (1, 3) the match runs through (0, 3), (0, 2) and (0, 1) to (0, 0), so the
    // last red is four steps away: 4 x 0.1 = 0.4 s.
    EXPECT_NEAR(exploding[4]->time - exploding[0]->time, 0.4f, 1e-4f);
    EXPECT_EQ(exploding[4]->column, 0) << "the furthest red last";
    const BoardEvent* unlock = First(events, Type::InputUnlocked);
    ASSERT_NE(unlock, nullptr);
    EXPECT_GT(unlock->time, exploding[4]->time + 0.5f);
    EXPECT_EQ(events.back().type, Type::InputUnlocked);
}

TEST_F(Board, IslandsThatNoLongerHangFallExceptOnesHeldBySticky) {
    struct Case {
        std::vector<std::string> rows;
        int fallen;
    } cases[] = {
        // Two blues hang from the reds only: clearing the reds drops them.
        {{"R R . . .", " B . . .", "B . . . ."}, 2},
        // A sticky bubble holds its island of two.
        {{"R R . . .", " K . . .", "B . . . ."}, 0},
        // A sticky bubble alone is destroyed when its island falls.
        {{"R R . . .", " K . . .", ". . . . ."}, 0},
    };
    for (auto& c : cases) {
        GameLogic logic = Logic(bubbletest::Board(c.rows));
        auto events = Shoot(logic, Colour(logic, ColorBubbleType::Red), 0, 2, 0, 1);
        EXPECT_EQ(Count(events, Type::Fell), c.fallen) << c.rows[1] << c.rows[2];
        EXPECT_TRUE(logic.BoardAtRest());
    }
    // The third case above gives 0 falls whether the sticky bubble stays or is destroyed, so this
    // run looks at the board itself to tell the two apart.
    GameLogic lone = Logic(bubbletest::Board({"R R . . .", " K . . .", ". . . . ."}));
    Shoot(lone, Colour(lone, ColorBubbleType::Red), 0, 2, 0, 1);
    EXPECT_EQ(lone.CountOnBoard(BubbleKind::Blocker), 0) << "a lone sticky bubble goes with its island";
}

TEST_F(Board, IceSurvivesItsFirstRemovalAndKeepsItsLeaf) {
    LevelInfo info =
        bubbletest::Board({"Ri R . . .", " . . . ."}, {{LevelGoal::Variant::CollectLeavesGoal, 0, 0, 2}});
    GameLogic logic = Logic(info);
    ASSERT_EQ(logic.leaves[0], 1);
    auto events = Shoot(logic, Colour(logic, ColorBubbleType::Red), 0, 2, 0, 1);
    // The iced red counts towards the three reds of the match but loses only its ice. The bare red
    // beside it goes and frees the leaf at index 1, which is the one leaf collected.
    EXPECT_EQ(Count(events, Type::IceBroken), 1);
    ASSERT_NE(logic.level.Placed(0, 0), nullptr) << "the iced bubble stays";
    EXPECT_EQ(logic.level.Placed(0, 0)->cover, CoverType::None);
    EXPECT_EQ(logic.leaves[0], 1) << "its leaf is not released";
    EXPECT_EQ(logic.leaves[1], 0);
    EXPECT_EQ(logic.state.CollectedLeaves, 1);
}

TEST_F(Board, CloudsAroundALandingGoEvenWithoutAMatch) {
    GameLogic logic = Logic(bubbletest::Board({"Bc G . . .", " . . . ."}));
    auto events = Shoot(logic, Colour(logic, ColorBubbleType::Red), 1, 0, 0, 0);
    EXPECT_EQ(Count(events, Type::CloudRemoved), 1);
    EXPECT_EQ(logic.level.Placed(0, 0)->cover, CoverType::None);
    EXPECT_EQ(logic.CountOnBoard(BubbleKind::Color), 3) << "nothing else changes";
}

TEST_F(Board, IronStaysInABlastAndFallsWhenItsHoldersGo) {
    // A bomb beside iron: the shot sets it off; the iron is left hanging from nothing and falls.
    GameLogic logic = Logic(bubbletest::Board({"R * . . .", " I . . .", ". . . . ."}));
    auto events = Shoot(logic, Colour(logic, ColorBubbleType::Blue), 0, 2, 0, 1);
    const BoardEvent* fell = First(events, Type::Fell);
    ASSERT_NE(fell, nullptr);
    EXPECT_EQ(fell->kind, BubbleKind::Blocker);
    EXPECT_EQ(logic.CountOnBoard(BubbleKind::Blocker), 0);
    // Iron in a blast that another bubble still holds stays.
    GameLogic held = Logic(bubbletest::Board({"R R * . G", " I I . .", ". . . . ."}));
    // The bomb at (0, 2) reaches the red at (0, 1) and the iron at (1, 1), but not the iron at (1,
    // 0). That one still hangs from the red at (0, 0) and holds its neighbour in turn, so both
    // stay.
    Shoot(held, Colour(held, ColorBubbleType::Blue), 1, 2, 0, 2);
    EXPECT_EQ(held.CountOnBoard(BubbleKind::Blocker, static_cast<int>(BlockerBubbleType::IronBubble)), 2)
        << "the iron in the blast stays while the red at the top holds it";
    EXPECT_EQ(held.level.Placed(0, 1), nullptr) << "the red in the blast went";
}

TEST_F(Board, BoardBoostersTakeTheirShapes) {
    struct Case {
        std::vector<std::string> rows;
        // The touched slot comes first here and the landing slot second; Shoot takes them the
        // other way round.
        int tr, tc, r, c;
        ColorBubbleType shot;
        int colourLeft;
    } cases[] = {
        // Horizontal bomb: its whole row, the shot too.
        {{"R B = G R", " . . . .", ". . . . ."}, 0, 2, 1, 2, ColorBubbleType::Yellow, 0},
        // Bomb: itself and its neighbours; the far red stays.
        {{"B * G . R", " . . . .", ". . . . ."}, 0, 1, 1, 1, ColorBubbleType::Yellow, 1},
    };
    for (auto& k : cases) {
        GameLogic logic = Logic(bubbletest::Board(k.rows));
        Shoot(logic, Colour(logic, k.shot), k.r, k.c, k.tr, k.tc);
        EXPECT_EQ(logic.CountOnBoard(BubbleKind::Color), k.colourLeft) << k.rows[0];
        EXPECT_EQ(logic.CountOnBoard(BubbleKind::Booster), 0);
        EXPECT_TRUE(logic.BoardAtRest());
    }
}

TEST_F(Board, AColourBombTakesOnlyTheShotColourOnScreen) {
    GameLogic logic = Logic(bubbletest::Board({"R @ B R .", " R . . .", ". . . . ."}));
    // Pretend the top row is above the screen: only row 1's red is on screen.
    logic.screenTop = logic.PositionOf(1, 0).y + 1.0f;
    Shoot(logic, Colour(logic, ColorBubbleType::Red), 1, 2, 0, 1);
    EXPECT_EQ(logic.level.Placed(1, 0), nullptr) << "the red on screen goes";
    EXPECT_NE(logic.level.Placed(0, 0), nullptr) << "reds off screen stay";
    EXPECT_NE(logic.level.Placed(0, 3), nullptr);
    EXPECT_NE(logic.level.Placed(0, 2), nullptr) << "blue is not the shot colour";
}

TEST_F(Board, TwoVoidsTurnRedAndChainASecondLaterWithInputLocked) {
    // Reds at (0,0) (0,1) and a red shot: the voids at (1,0)? no: voids hang beside a red pair.
    GameLogic logic = Logic(bubbletest::Board({"R R V V B", " . . . .", ". . . . ."}));
    // The voids cut this red off from the match, so it is not destroyed. The void at (0, 3)
    // touches only this red and the other void, and so must stay as it is.
    logic.level.Placed(0, 4)->type = static_cast<int>(ColorBubbleType::Red);  // a red past the voids
    auto events = Shoot(logic, Colour(logic, ColorBubbleType::Red), 1, 0, 0, 0);
    EXPECT_EQ(Count(events, Type::VoidTurned), 1) << "only the void next to a destroyed red turns";
    // Now with the voids both beside reds.
    GameLogic two = Logic(bubbletest::Board({"R V V R .", " R R . .", ". . . . ."}));
    // The first round takes the shot, both reds of row 1 and the red at (0, 0). Each void touches
    // one of these and turns red. With the red at (0, 3), which the first round did not reach,
    // they make the three that chain.
    auto ev = Shoot(two, Colour(two, ColorBubbleType::Red), 2, 0, 1, 0);
    ASSERT_EQ(Count(ev, Type::VoidTurned), 2);
    // The rounds are told apart by time: what is destroyed before 1.0 s is the first, the rest is
    // the chain. Without a chain firstChain keeps its huge start value and the check on the gap
    // fails.
    float lastFirstRound = 0, firstChain = 1e9f;
    for (auto& e : ev)
        if (e.type == Type::Destroyed) {
            if (e.time < 1.0f)
                lastFirstRound = std::max(lastFirstRound, e.time);
            else
                firstChain = std::min(firstChain, e.time);
        }
    EXPECT_NEAR(firstChain - lastFirstRound, 1.0f, 0.05f) << "the chain starts a second after the sequence";
    EXPECT_EQ(two.CountOnBoard(BubbleKind::Color), 0);
    EXPECT_EQ(two.CountOnBoard(BubbleKind::Blocker), 0);
    EXPECT_GE(First(ev, Type::InputUnlocked)->time, firstChain + 0.5f) << "locked until half a second after";
}

TEST_F(Board, ATopHitTakesTheNearestTopSlotAndABottomLandingAddsARow) {
    GameLogic logic = Logic(bubbletest::Board({"R . . . B", " . . . ."}));
    auto top = logic.PositionOf(0, 2);
    // Straight up from 300 units under the empty slot (0, 2), between walls at x = 0 and x = 1334.
    // As no bubble is in the way, touched names the free slot itself.
    Flight f = logic.TraceShot({top.x, top.y - 300.0f}, {0.0f, 1.0f}, 0.0f, 1334.0f);
    EXPECT_TRUE(f.hitTop);
    EXPECT_EQ(f.touched, (Slot{0, 2}));
    Shoot(logic, Colour(logic, ColorBubbleType::Green), 0, 2, 0, 2);
    EXPECT_NE(logic.level.Placed(0, 2), nullptr);
    // Under the last row: a new row.
    GameLogic deep = Logic(bubbletest::Board({"R B G R B", " G R B G"}));
    auto events = Shoot(deep, Colour(deep, ColorBubbleType::Yellow), 2, 1, 1, 1);
    EXPECT_EQ(Count(events, Type::RowAdded), 1);
    EXPECT_EQ(deep.level.Rows, 3);
    EXPECT_NE(deep.level.Placed(2, 1), nullptr);
}

TEST_F(Board, AFlightBouncesOffAWallAndStopsAtTheFirstBubble) {
    GameLogic logic = Logic(bubbletest::Board({"R B G R B G R B G", " . . . . . . . ."}));
    // The left wall is 187 units away and the shot rises 1.2 for each unit sideways, so it bounces
    // at about y = 324. The row of nine has no empty slot for it to slip through on the way back.
    glm::vec2 start{667.0f, 100.0f};
    Flight f = logic.TraceShot(start, glm::normalize(glm::vec2(-1.0f, 1.2f)), 480.0f, 854.0f);
    ASSERT_GE(f.path.size(), 3u) << "start, the bounce, the end";
    EXPECT_FLOAT_EQ(f.path[1].x, 480.0f);
    EXPECT_TRUE(f.touchedBubble);
    EXPECT_GT(f.end().x, 480.0f) << "it came back off the left wall";
}

TEST_F(Board, AShotWithNoFreeSlotAroundItStillComesToRest) {
    // The touched slot and all its neighbours are full (an inconsistent touch): the nearest free slot.
    GameLogic logic = Logic(bubbletest::Board({"R B R B R", " B R B R", "R B R B R"}));
    // The board holds 5 + 4 + 5 = 14 bubbles and no green, so nothing can match. A count of 15 at
    // the end shows that the shot found a slot and replaced no bubble.
    auto events = Shoot(logic, Colour(logic, ColorBubbleType::Green), 1, 1, 1, 1);
    ASSERT_NE(First(events, Type::Placed), nullptr);
    EXPECT_EQ(events.back().type, Type::InputUnlocked);
    EXPECT_EQ(logic.CountOnBoard(BubbleKind::Color), 15);
}

TEST_F(Board, WithNoColourLeftTheHandDrawsFromTheLevelColours) {
    GameLogic logic = Logic(bubbletest::Board({"R R . . .", " . . . ."}));
    Shoot(logic, Colour(logic, ColorBubbleType::Red), 0, 2, 0, 1);
    ASSERT_EQ(logic.CountOnBoard(BubbleKind::Color), 0);
    EXPECT_EQ(logic.shootingColors, logic.info.AvailableColors);
    ColorBubbleType drawn = logic.DrawShootingColor();
    EXPECT_NE(std::find(logic.info.AvailableColors.begin(), logic.info.AvailableColors.end(), drawn),
              logic.info.AvailableColors.end());
}

TEST_F(Board, TheEndTestWinsOnGoalsAndLosesOnTheLastBubble) {
    LevelInfo info =
        bubbletest::Board({"R R B . .", " . . . ."}, {{LevelGoal::Variant::CollectBubblesGoal, 7, 0, 3}});
    GameLogic win = Logic(info);
    // With 0 bubbles left, this landing meets the condition for a win and for a loss at once, so
    // the goals have to be looked at first.
    auto events = Shoot(win, Colour(win, ColorBubbleType::Red), 0, 3, 0, 1, 0);
    EXPECT_EQ(Count(events, Type::Won), 1) << "goals met on the last bubble: a win";
    EXPECT_EQ(Count(events, Type::Lost), 0);
    EXPECT_TRUE(win.GameWon);
    GameLogic lose = Logic(info);
    auto e2 = Shoot(lose, Colour(lose, ColorBubbleType::Green), 1, 2, 0, 2, 0);
    EXPECT_EQ(Count(e2, Type::Lost), 1);
    lose.ContinueGame();
    EXPECT_FALSE(lose.GameLost);
    EXPECT_TRUE(lose.GameStarted);
    auto e3 = Shoot(lose, Colour(lose, ColorBubbleType::Green), 1, 3, 1, 2, 4);
    EXPECT_EQ(Count(e3, Type::Lost), 0) << "bubbles left: play goes on";
}

TEST_F(Board, HandBoostersAndTheEnergyBubble) {
    struct Case {
        BubbleKind kind;
        int type;
        // The board has 5 + 4 + 4 = 13 colour bubbles around the shot at (2, 2). The circle bomb
        // takes the four next to it and leaves 9. The energy bubble reaches two slots out, which
        // is eleven bubbles, and leaves (0, 0) and (0, 4).
        int colourLeft;
    } cases[] = {
        {BubbleKind::Purchasable, static_cast<int>(PurchasableBoosterBubbleType::HorizontalBomb), 5},
        {BubbleKind::Purchasable, static_cast<int>(PurchasableBoosterBubbleType::RainbowBubble), 8},
        {BubbleKind::Purchasable, static_cast<int>(PurchasableBoosterBubbleType::CircleBomb), 9},
        {BubbleKind::Special, 0, 2},
    };
    for (auto& k : cases) {
        GameLogic logic = Logic(bubbletest::Board({"G G B R R", " B B G G", "R R . G B"}));
        Bubble shot = logic.MakeBubble(k.kind, k.type);
        // The rainbow bubble goes with the blue it touches at (1, 1) and the two blues joined to
        // that one. The reds at (2, 0) and (2, 1) then hang from nothing: 13 - 3 - 2 = 8.
        auto events = Shoot(logic, shot, 2, 2, 1, 1);
        EXPECT_EQ(Count(events, Type::SpecialResolved), 1);
        EXPECT_EQ(logic.CountOnBoard(BubbleKind::Color), k.colourLeft)
            << static_cast<int>(k.kind) << " " << k.type;
        EXPECT_EQ(logic.CountOnBoard(k.kind), 0) << "the booster itself is used up";
        EXPECT_TRUE(logic.BoardAtRest());
    }
}

TEST_F(Board, StonesBreakBesideADestroyedColour) {
    GameLogic logic = Logic(bubbletest::Board({"R R S B .", " . . . .", ". . . . ."}));
    Shoot(logic, Colour(logic, ColorBubbleType::Red), 1, 0, 0, 0);
    EXPECT_EQ(logic.CountOnBoard(BubbleKind::Blocker), 0);
    EXPECT_NE(logic.level.Placed(0, 3), nullptr) << "the blue past the stone still hangs";
}

TEST_F(Board, ATallBoardScrollsDownAsItsBottomClears) {
    std::vector<std::string> rows;
    for (int r = 0; r < 14; ++r) rows.push_back(r % 2 ? " B G B G" : "G B G B G");
    // No other row has a red, so the match cannot spread upwards and clears exactly this row.
    rows.back() = " R R . .";
    GameLogic logic = Logic(bubbletest::Board(rows));
    float before = logic.PositionOf(0, 0).y;
    ASSERT_GT(before, 750.0f) << "row 0 starts above the screen";
    auto events = Shoot(logic, Colour(logic, ColorBubbleType::Red), 13, 2, 13, 1);
    const BoardEvent* scroll = First(events, Type::Scrolled);
    ASSERT_NE(scroll, nullptr);
    EXPECT_LT(scroll->offset, 0.0f) << "the board comes down a row";
    // The step from one row to the next is 0.85 of a tile height, less than a full tile, and one
    // row cleared moves row 0 down by one step.
    EXPECT_NEAR(before - logic.PositionOf(0, 0).y, logic.layout.tileHeight * 0.85f, 1e-3f);
}

TEST_F(Board, ATallBoardScrollsOnceWhenItsLandingHasSettled) {
    // At the bottom of a tall board a red group goes, a yellow under it falls, the voids beside it
    // turn red and go a second later: the board moves once, after all of that, and input follows.
    std::vector<std::string> rows;
    for (int r = 0; r < 12; ++r) rows.push_back(r % 2 ? " B G B G" : "G B G B G");
    rows.push_back("R V V R .");
    rows.push_back(" R R . .");
    rows.push_back(". Y . . .");
    GameLogic logic = Logic(bubbletest::Board(rows));
    // The shot clears the reds at (13, 0), (13, 1) and (12, 0). The yellow at (14, 1) loses both
    // its holders and falls, and the voids turn red and chain with the red at (12, 3). Rows 12 to
    // 14 end up empty, hence three steps of scroll.
    auto events = Shoot(logic, Colour(logic, ColorBubbleType::Red), 14, 0, 13, 0);
    ASSERT_EQ(Count(events, Type::VoidTurned), 2);
    ASSERT_EQ(Count(events, Type::Fell), 1);
    ASSERT_EQ(Count(events, Type::Scrolled), 1) << "one move of the board per landing";
    float settled = 0.0f;
    // The last removal may be a fall or part of the chain, so both kinds count.
    for (const auto& e : events)
        if (e.type == Type::Destroyed || e.type == Type::Fell) settled = std::max(settled, e.time);
    const BoardEvent* scroll = First(events, Type::Scrolled);
    EXPECT_GE(scroll->time, settled + 0.5f - 1e-4f) << "it waits for the last removal";
    EXPECT_NEAR(scroll->offset, -3.0f * logic.layout.tileHeight * 0.85f, 1e-3f) << "three rows cleared";
    EXPECT_GE(First(events, Type::InputUnlocked)->time, scroll->time);
    EXPECT_TRUE(logic.BoardAtRest());
}

}  // namespace
