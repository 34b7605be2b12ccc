/*
 * Tests the automatic player in three ways: whole runs over the bubble levels, single boards
 * played directly, and the parsing of its command line. The first plays real levels, so a change
 * to level data or to the bot's choices can fail it as well as a change to the code. The other two
 * pin down repeatability and the error wording.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Playtest.h"

using ::testing::HasSubstr;

namespace {

// The bot wins every shipped level in at least one of a few plays: a level it cannot win is a
// level a player is unlikely to.
TEST(PlaytestTest, EveryShippedBubbleLevelIsWinnableByTheBot) {
    // No level range is set, and the size check below expects a result for every level.
    PlaytestOptions options;
    options.game = "bubble";
    options.seeds = 3;
    auto levels = RunPlaytest(options);
    ASSERT_EQ(static_cast<int>(levels.size()), CountBubbleLevels());
    // Without this, an empty level list would satisfy the count above and skip the loop.
    ASSERT_GT(levels.size(), 0u);
    for (const LevelPlaytest& l : levels) {
        SCOPED_TRACE("level " + std::to_string(l.level));
        EXPECT_EQ(l.plays, 3);
        EXPECT_GE(l.wins, 1);
        // Plays are counted by stars earned, 0 to 3, so the four counts have to add up to the
        // plays, here 3.
        EXPECT_EQ(l.stars[0] + l.stars[1] + l.stars[2] + l.stars[3], l.plays);
        EXPECT_GT(l.meanShots, 0);
    }
}

TEST(PlaytestTest, ABoardIsPlayedToItsEndAndAPlayRepeatsWithItsSeed) {
    // Two boards from the same level and seed, played with the same second argument, have to agree
    // in shots and stars.
    auto a = MakeBubbleBoard(1, 7), b = MakeBubbleBoard(1, 7);
    ASSERT_TRUE(a && b);
    PlayGreedily(*a, 1);
    PlayGreedily(*b, 1);
    EXPECT_TRUE(a->Over());
    EXPECT_EQ(a->ShotsUsed(), b->ShotsUsed());
    EXPECT_EQ(a->Stars(), b->Stars());
    // One past the last level gives null instead of a board.
    EXPECT_EQ(MakeBubbleBoard(CountBubbleLevels() + 1, 1), nullptr);
}

// Each row gets fresh options, so nothing carries over from an earlier failure. "5-2" is refused
// for running backwards and "0-2" because levels count from 1.
TEST(PlaytestTest, BadOptionsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{}, "playtest needs a game"},
        {{"tetris"}, "there is no game \"tetris\""},
        {{"bubble", "--levels", "5-2"}, "--levels takes A-B"},
        {{"bubble", "--levels", "0-2"}, "--levels takes A-B"},
        {{"bubble", "--levels", "a-b"}, "--levels takes A-B"},
        {{"bubble", "--seeds", "0"}, "--seeds takes a whole number from 1 to 1000"},
        {{"bubble", "--seeds"}, "--seeds needs a value"},
        {{"bubble", "--fast", "1"}, "unknown option \"--fast\""},
    };
    for (const Case& c : cases) {
        PlaytestOptions options;
        std::string error;
        EXPECT_FALSE(ParsePlaytestArgs(c.args, options, error)) << c.message;
        EXPECT_THAT(error, HasSubstr(c.message));
    }
    PlaytestOptions options;
    std::string error;
    ASSERT_TRUE(ParsePlaytestArgs({"bubble", "--levels", "3-9", "--seeds", "20"}, options, error)) << error;
    EXPECT_EQ(options.firstLevel, 3);
    EXPECT_EQ(options.lastLevel, 9);
    EXPECT_EQ(options.seeds, 20);
    // Reuses options that hold 3 to 9, showing that a single number sets both ends of the range.
    ASSERT_TRUE(ParsePlaytestArgs({"bubble", "--levels", "4"}, options, error)) << error;
    EXPECT_EQ(options.firstLevel, 4);
    EXPECT_EQ(options.lastLevel, 4);
}

}  // namespace
