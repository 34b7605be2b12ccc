/*
 * Checks ParseCommandLine through the options it fills and the error text it returns. Accepted
 * command lines go through the Parse helper, which fails the test if parsing does; refused ones
 * are in a table with the word their error has to contain. Values not given on the command line
 * stay unset, which the tests tell apart from values that were given.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

// A failed parse is recorded without stopping, and the partly filled options are still returned.
AppOptions Parse(std::vector<std::string> args) {
    AppOptions o;
    std::string error;
    EXPECT_TRUE(ParseCommandLine(args, o, error)) << error;
    return o;
}

// Gives the options in one line, to show that they don't disturb one another. No subcommand is
// named, so the command is Play.
TEST(CommandLineTest, ReadsEveryGameOption) {
    auto o = Parse({"--headless", "--frames", "10", "--seconds", "2.5", "--prefs", "p.db", "--data", "d", "--now",
                    "2026-12-22 10:00:00", "--seed", "42", "--scene", "1", "--dump-save", "--log-level", "debug",
                    "--screenshot", "s.png", "--script", "a.txt"});
    EXPECT_EQ(o.command, AppOptions::Command::Play);
    EXPECT_TRUE(o.headless && o.dumpSave);
    EXPECT_EQ(*o.frames, 10);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.prefsPath, "p.db");
    EXPECT_EQ(*o.dataDir, "d");
    EXPECT_EQ(*o.now, "2026-12-22 10:00:00");
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(*o.scene, "1");
    EXPECT_EQ(o.logLevel, "debug");
    EXPECT_EQ(*o.screenshot, "s.png");
    EXPECT_EQ(*o.script, "a.txt");
    EXPECT_FALSE(o.step) << "frames are 1/60 s unless asked";
    // Parsed separately, since the long line above has to leave `step` unset.
    EXPECT_DOUBLE_EQ(*Parse({"--step", "0.5", "--headless"}).step, 0.5);
}

// `prefs` keeps the words after it in order, even `--headless`, which is a game option elsewhere.
// `--prefs` and its value are still taken out and set the store path.
TEST(CommandLineTest, SubcommandsKeepTheirOwnArguments) {
    auto v = Parse({"validate-data", "--data", "copy"});
    EXPECT_EQ(v.command, AppOptions::Command::ValidateData);
    EXPECT_EQ(*v.dataDir, "copy");
    auto p = Parse({"prefs", "set", "save_player_data", "--headless", "--prefs", "x.db"});
    EXPECT_EQ(p.command, AppOptions::Command::Prefs);
    EXPECT_EQ(p.prefsArgs, (std::vector<std::string>{"set", "save_player_data", "--headless"}));
    EXPECT_EQ(*p.prefsPath, "x.db");
}

// The rows cover a missing value, text that is not a number, numbers out of range, malformed times
// and options used in the wrong place. 99999999999 does not fit 32 bits, and "2026-12-22 10:00"
// lacks its seconds. The `--step` rows include "nan" and "inf", which common number parsers
// accept, so a check for plain numbers alone would let them through.
TEST(CommandLineTest, BadValuesAreRefusedNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--seconds", "soon"}, "--seconds"},
        {{"--seed", "1.5"}, "--seed"},
        {{"--seed", "99999999999"}, "--seed"},
        {{"--now", "2026-13-01 10:00:00"}, "--now"},
        {{"--now", "2026-12-22 10:00"}, "--now"},
        {{"--log-level", "loud"}, "--log-level"},
        {{"--scene", ""}, "--scene"},
        {{"--wings"}, "--wings"},
        {{"validate-data", "--frames", "3"}, "validate-data"},
        {{"--headless", "--step", "0"}, "--step"},
        {{"--headless", "--step", "-1"}, "--step"},
        {{"--headless", "--step", "nan"}, "--step"},
        {{"--headless", "--step", "inf"}, "--step"},
        {{"--headless", "--step", "3601"}, "--step"},
        {{"--headless", "--step", "1s"}, "--step"},
        {{"--step", "1"}, "--headless"},  // a window runs in real time
    };
    for (auto& c : cases) {
        AppOptions o;
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, o, error)) << c.args[0];
        // The expected word can differ from the faulty option: `--step` without `--headless` has
        // to name the option that is absent.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace
