#pragma once
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The balance simulator: the real house, headless, played over days of wall time by a model player
// (sessions and absences, taps, drags, claims, purchases and arcade games), counted per day.
// It never opens a window or a sound device, and never touches the player's own preference store.

struct SimulateOptions {
    int days = 7;
    unsigned seed = 1;
    std::string player = "casual";  // idle, casual or diligent
    std::optional<std::string> csv;
    std::optional<std::string> plot;
    bool progress = false;  // a progress bar on standard error
};

// Reads the words after "simulate"; false with `error` naming the bad option or value.
bool ParseSimulateArgs(const std::vector<std::string>& args, SimulateOptions& out, std::string& error);

// Where coins come from and go to, in the order the table shows them.
inline const std::vector<std::string> kCoinSources = {"care", "daily", "games", "house", "other"};
inline const std::vector<std::string> kCoinSinks = {"cats", "other"};

struct DayReport {
    int day = 0;
    int sessions = 0;
    std::map<std::string, long> earned;  // by source
    std::map<std::string, long> spent;   // by sink
    int needsShown = 0;
    int needsMet = 0;
    int rubbishMade = 0;
    int rubbishCleared = 0;
    int giftBoxesOpened = 0;
    int catsOwned = 0;
    int careActivities = 0;
    int gamesPlayed = 0;
    long coinsAtEnd = 0;
};

// Runs the days. Nothing (with `error` set) when the house cannot be started.
std::optional<std::vector<DayReport>> RunSimulation(const SimulateOptions& options, std::string& error);

void PrintDayTable(const std::vector<DayReport>& days, std::ostream& out);
void WriteDayCsv(const std::vector<DayReport>& days, std::ostream& out);

// `purrhaven simulate ...`: the table on `out`, the CSV and chart where asked. The exit status.
int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
