/*
 * Parses the playtest options, lets a greedy bot play each level of the range with several seeds,
 * and prints the totals as a table. RunPlaytestCommand settles the level range before RunPlaytest
 * makes a fresh board for each play and hands it to PlayGreedily. The outcome is read from the
 * board once it is over, and PrintPlaytest turns the counts into percentages.
 */
#include "Playtest.h"

#include <iomanip>
#include <random>

#include "WholeNumber.h"
#include "engine/core/Log.h"

bool ParsePlaytestArgs(const std::vector<std::string>& args, PlaytestOptions& out, std::string& error) {
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        error = "playtest needs a game: bubble";
        return false;
    }
    out.game = args[0];
    if (out.game != "bubble") {
        error = "playtest: there is no game \"" + out.game + "\" to play (bubble is)";
        return false;
    }
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return false;
        }
        // Every option takes one value, so the index moves past it here; the check above keeps
        // this read in range.
        const std::string& v = args[++i];
        if (a == "--levels") {
            auto dash = v.find('-');
            // Without a dash both ends are the same text: "5" gives levels 5 to 5, "3-7" gives 3
            // to 7.
            std::string from = dash == std::string::npos ? v : v.substr(0, dash);
            std::string to = dash == std::string::npos ? v : v.substr(dash + 1);
            if (!ParseWholeNumber(from, out.firstLevel) || !ParseWholeNumber(to, out.lastLevel) ||
                out.firstLevel < 1 || out.lastLevel < out.firstLevel) {
                error = "--levels takes A-B (levels A to B, 1 <= A <= B) or one level, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--seeds") {
            if (!ParseWholeNumber(v, out.seeds) || out.seeds < 1 || out.seeds > 1000) {
                error = "--seeds takes a whole number from 1 to 1000, not \"" + v + "\"";
                return false;
            }
        } else {
            error = "playtest: unknown option \"" + a + "\"";
            return false;
        }
    }
    return true;
}

void PlayGreedily(PuzzleBoard& board, unsigned seed) {
    std::mt19937 random(seed);
    // Ends only when the board says it is over, so each shot has to bring a board nearer to its
    // end.
    while (!board.Over()) {
        int best = 0;
        double bestValue = 0;
        int ties = 0;
        for (int aim = 0; aim < board.AimCount(); ++aim) {
            // Each aim is tried on a copy, which leaves the real board untouched until the best
            // one is known.
            auto trial = board.Clone();
            trial->Shoot(aim);
            double value = trial->Value();
            // The first aim is taken whatever its value, so positions worth less than zero are
            // compared correctly too.
            if (aim == 0 || value > bestValue) {
                best = aim;
                bestValue = value;
                ties = 1;
            } else if (value == bestValue && random() % ++ties == 0) {
                best = aim;  // an even pick among equally good aims
            }
        }
        board.Shoot(best);
    }
}

std::vector<LevelPlaytest> RunPlaytest(const PlaytestOptions& options) {
    auto level = engine::Log::GetLevel();
    engine::Log::SetLevel(engine::LogLevel::Error);
    int last = options.lastLevel > 0 ? options.lastLevel : CountBubbleLevels();
    std::vector<LevelPlaytest> results;
    for (int n = options.firstLevel; n <= last; ++n) {
        LevelPlaytest r;
        r.level = n;
        long shots = 0;
        for (int s = 0; s < options.seeds; ++s) {
            // With at most 1000 seeds, s stays below 1000 and no two levels share a board seed:
            // level 2, play 3 gets 2003.
            auto board = MakeBubbleBoard(n, static_cast<unsigned>(1000 * n + s));
            if (!board) break;
            PlayGreedily(*board, static_cast<unsigned>(s));
            ++r.plays;
            r.wins += board->Won() ? 1 : 0;
            // Stars() must lie in 0 to 3, as it indexes the four counters directly.
            ++r.stars[board->Stars()];
            shots += board->ShotsUsed();
        }
        if (r.plays > 0) r.meanShots = static_cast<double>(shots) / r.plays;
        // A level that could not be read still gets a row, with 0 plays.
        results.push_back(r);
    }
    engine::Log::SetLevel(level);
    return results;
}

void PrintPlaytest(const std::vector<LevelPlaytest>& levels, std::ostream& out) {
    out << std::setw(6) << "level" << std::setw(7) << "plays" << std::setw(7) << "won" << std::setw(8)
        << "0 star" << std::setw(8) << "1 star" << std::setw(8) << "2 stars" << std::setw(8) << "3 stars"
        << std::setw(8) << "shots"
        << "\n";
    for (const LevelPlaytest& l : levels) {
        auto share = [&](int n) { return l.plays ? 100.0 * n / l.plays : 0.0; };
        // The number is one narrower than its heading because the percent sign fills the last
        // place; 4 wins in 5 plays print as 80%.
        out << std::setw(6) << l.level << std::setw(7) << l.plays << std::setw(6) << std::fixed
            << std::setprecision(0) << share(l.wins) << "%";
        for (int s = 0; s < 4; ++s) out << std::setw(7) << share(l.stars[s]) << "%";
        out << std::setw(8) << std::setprecision(1) << l.meanShots << "\n";
    }
}

int RunPlaytestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    PlaytestOptions options;
    std::string error;
    if (!ParsePlaytestArgs(args, options, error)) {
        err << "purrhaven: " << error << "\n";
        return 2;
    }
    int count = CountBubbleLevels();
    // Checked before the upper end is cut to the count, so the range left is never empty.
    if (options.firstLevel > count) {
        err << "purrhaven: playtest: the bubble game has levels 1 to " << count << "\n";
        return 2;
    }
    // The level files are counted once: "to the last" and a range past it both end at the last one.
    if (options.lastLevel == 0 || options.lastLevel > count) options.lastLevel = count;
    PrintPlaytest(RunPlaytest(options), out);
    return 0;
}
