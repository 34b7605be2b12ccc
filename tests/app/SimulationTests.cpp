#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Simulation.h"

using ::testing::HasSubstr;

namespace {

std::string Table(const std::vector<DayReport>& days) {
    std::ostringstream out;
    PrintDayTable(days, out);
    return out.str();
}

// `count` days of a player, run in this process.
std::optional<std::vector<DayReport>> Days(int count, unsigned seed, const std::string& player = "casual") {
    SimulateOptions options;
    options.days = count;
    options.seed = seed;
    options.player = player;
    std::string error;
    auto days = RunSimulation(options, error);
    EXPECT_TRUE(days) << error;
    return days;
}

TEST(SimulationTest, EveryCoinOfTwoCasualDaysIsCountedToASourceOrASink) {
    auto days = Days(2, 5);
    ASSERT_TRUE(days);
    ASSERT_EQ(days->size(), 2u);
    long balance = 0;
    for (const DayReport& d : *days) {
        SCOPED_TRACE("day " + std::to_string(d.day));
        EXPECT_EQ(d.sessions, 3);
        for (auto& [source, coins] : d.earned) balance += coins;
        for (auto& [sink, coins] : d.spent) balance -= coins;
        EXPECT_EQ(d.coinsAtEnd, balance);
        EXPECT_GE(d.catsOwned, 1);
        EXPECT_LE(d.rubbishCleared, d.rubbishMade);
        EXPECT_LE(d.needsMet, d.needsShown);
    }
    // The first start pays the first daily reward; the house pays for the needs met.
    EXPECT_EQ((*days)[0].earned.at("daily"), 50);
    EXPECT_GT((*days)[0].earned.at("house") + (*days)[1].earned.at("house"), 0);
    EXPECT_GT((*days)[0].needsMet + (*days)[1].needsMet, 0);
    EXPECT_EQ((*days)[0].gamesPlayed + (*days)[1].gamesPlayed, 2);
}

// A casual week plays its game and its care on most days (a panel left open, or a click held back
// by the session before, used to keep them from the hub), and a second run in the same process gives
// the same table as the first.
TEST(SimulationTest, ACasualWeekPlaysMostDaysAndRepeatsInTheSameProcess) {
    auto first = Days(7, 3);
    auto second = Days(7, 3);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Table(*first), Table(*second));
    int gameDays = 0, careDays = 0;
    for (const DayReport& d : *first) {
        gameDays += d.gamesPlayed > 0;
        careDays += d.careActivities > 0;
    }
    EXPECT_GE(gameDays, 5) << Table(*first);
    EXPECT_GE(careDays, 5) << Table(*first);
}

// A diligent player's care activities are spread over the day's sessions, so that the rest each
// needs once won does not keep all but the first of them back.
TEST(SimulationTest, ADiligentPlayerPlaysMoreThanOneCareActivityADay) {
    auto days = Days(2, 4, "diligent");
    ASSERT_TRUE(days);
    EXPECT_GT(days->back().careActivities, 1) << Table(*days);
}

// The command, as a player runs it: the same seed gives the same table and CSV; the chart is a PNG.
TEST(SimulationTest, TheCommandRepeatsWithTheSeedAndDrawsTheChart) {
    const std::string dir = ::testing::TempDir() + "purrhaven-simulate-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    auto run = [&](const std::string& name, std::string& csv) {
        std::string command = std::string("'") + PURRHAVEN_EXE +
                              "' simulate --days 2 --seed 9 --player diligent --csv '" + dir + "/" + name +
                              ".csv' --plot '" + dir + "/" + name + ".png' 2>/dev/null";
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
        EXPECT_EQ(pipe ? pclose(pipe) : -1, 0) << command;
        std::ifstream in(dir + "/" + name + ".csv");
        csv.assign(std::istreambuf_iterator<char>(in), {});
        return out;
    };
    std::string csv1, csv2;
    std::string first = run("a", csv1);
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 3) << first;
    EXPECT_EQ(first, run("b", csv2));
    EXPECT_EQ(csv1, csv2);
    EXPECT_EQ(std::count(csv1.begin(), csv1.end(), '\n'), 3) << csv1;
    std::ifstream png(dir + "/a.png", std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::filesystem::remove_all(dir);
}

TEST(SimulationTest, TheTableAndTheCsvHaveOneLinePerDay) {
    std::vector<DayReport> days(2);
    for (int i = 0; i < 2; ++i) {
        days[i].day = i + 1;
        for (auto& s : kCoinSources) days[i].earned[s] = 10 * (i + 1);
        for (auto& s : kCoinSinks) days[i].spent[s] = i;
        days[i].coinsAtEnd = 77 + i;
    }
    std::ostringstream csv;
    WriteDayCsv(days, csv);
    EXPECT_THAT(csv.str(),
                HasSubstr("day,sessions,earned_care,earned_daily,earned_games,earned_house,earned_other,"
                          "spent_cats,spent_other,coins,"));
    EXPECT_THAT(csv.str(), HasSubstr("\n2,0,20,20,20,20,20,1,1,78,"));
    std::string table = Table(days);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3);
    EXPECT_THAT(table, HasSubstr("+house"));
}

TEST(SimulationTest, BadOptionsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--days", "0"}, "--days takes a whole number from 1 to 3650, not \"0\""},
        {{"--days", "7x"}, "--days takes a whole number"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295"},
        {{"--player", "lazy"}, "--player takes idle, casual or diligent, not \"lazy\""},
        {{"--plot"}, "--plot needs a value"},
        {{"--csv", ""}, "--csv needs a file name"},
        {{"--speed", "2"}, "simulate: unknown option \"--speed\""},
        {{"week"}, "simulate: unknown word \"week\""},
    };
    for (const Case& c : cases) {
        SimulateOptions options;
        std::string error;
        EXPECT_FALSE(ParseSimulateArgs(c.args, options, error)) << c.message;
        EXPECT_THAT(error, HasSubstr(c.message));
    }
    SimulateOptions options;
    std::string error;
    ASSERT_TRUE(ParseSimulateArgs(
        {"--days", "30", "--player", "idle", "--seed", "4294967295", "--plot", "a.png"}, options, error))
        << error;
    EXPECT_EQ(options.days, 30);
    EXPECT_EQ(options.player, "idle");
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_EQ(options.plot, "a.png");
}

}  // namespace
