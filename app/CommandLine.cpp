/*
 * Turns the argument list into an AppOptions record and supplies the help text. The first argument
 * may pick a command: simulate and playtest pass their remaining words on unread, while the other
 * commands share one loop that reads options from left to right. Numbers, times and log levels are
 * checked before they are stored, so the code that runs the game can use them as they are. The
 * first fault ends parsing with its message in `error`. The one rule that ties two options
 * together waits until the loop is done, so options may come in any order.
 */
#include "CommandLine.h"

#include "PrefsCommand.h"
#include "WholeNumber.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace {

// Both ends are accepted. The --step error message spells these bounds out as text, so change them
// together.
constexpr double kShortestStep = 0.001, kLongestStep = 3600;

// std::stod reads the longest number at the front, and `used` tells where it stopped: "1.5s" gives
// 3 of 4 characters and is refused. It throws when there is no number or one too large for a
// double, which the catch turns into false. `out` may already be overwritten when the result is
// false, as with "-1".
bool ParseSeconds(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && out >= 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

// `out` is filled as the options are read, so after a false return it still holds those that came
// before the fault. An option given twice keeps its last value.
bool ParseCommandLine(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    size_t i = 0;
    if (!args.empty()) {
        // A command word counts only in first place; further on, "prefs" would be an unknown
        // option. Without one, `command` keeps the default Play and the loop starts at the first
        // argument.
        if (args[0] == "validate-data") {
            out.command = AppOptions::Command::ValidateData;
            i = 1;
        } else if (args[0] == "prefs") {
            out.command = AppOptions::Command::Prefs;
            i = 1;
        } else if (args[0] == "simulate" || args[0] == "playtest") {
            out.command =
                args[0] == "simulate" ? AppOptions::Command::Simulate : AppOptions::Command::Playtest;
            // Nothing after the command word is read here, so even --data or --log-level goes to
            // the tool and leaves `dataDir` and `logLevel` at their defaults.
            out.toolArgs.assign(args.begin() + 1, args.end());
            return true;
        }
    }
    // Moves `i` onto the value, so that the loop's own ++i then steps past both words. Whatever
    // comes next is taken, even another option: in "--frames --headless" the value is
    // "--headless", which the number check then refuses.
    auto value = [&](const std::string& option, std::string& v) {
        if (i + 1 >= args.size()) {
            error = option + " needs a value";
            return false;
        }
        v = args[++i];
        return true;
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        // This branch comes before the others so that words such as --help or --log-level reach
        // the prefs command in their order instead of being taken here.
        if (out.command == AppOptions::Command::Prefs) {
            // Only --prefs PATH is an option here; the rest is the prefs command itself.
            if (a == "--prefs") {
                if (!value(a, v)) return false;
                out.prefsPath = v;
            } else {
                out.prefsArgs.push_back(a);
            }
            continue;
        }
        // Stands ahead of the validate-data branch so that this command accepts a log level as
        // well.
        if (a == "--log-level") {
            if (!value(a, v)) return false;
            engine::LogLevel level;
            // `level` serves only as a test. The text itself is stored, and App::Run parses it
            // again.
            if (!engine::Log::ParseLevel(v, level)) {
                error = "--log-level takes debug, info, warning, error or off, not \"" + v + "\"";
                return false;
            }
            out.logLevel = v;
            continue;
        }
        if (out.command == AppOptions::Command::ValidateData) {
            if (a == "--data") {
                if (!value(a, v)) return false;
                out.dataDir = v;
                continue;
            }
            error = "validate-data takes only --data DIR, not \"" + a + "\"";
            return false;
        }
        // Parsing goes on after --help and --version: a later unknown option still fails the line,
        // and the last of the two wins.
        if (a == "--help" || a == "-h") {
            out.command = AppOptions::Command::Help;
        } else if (a == "--version") {
            out.command = AppOptions::Command::Version;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--dump-save") {
            out.dumpSave = true;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(a, v)) return false;
            // Zero is allowed: the game's loop then ends before its first step.
            if (!ParseWholeNumber(v, n) || n < 0) {
                error = "--frames takes a whole number of frames, not \"" + v + "\"";
                return false;
            }
            out.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(a, v)) return false;
            if (!ParseSeconds(v, s)) {
                error = "--seconds takes a number of seconds, not \"" + v + "\"";
                return false;
            }
            out.seconds = s;
        } else if (a == "--step") {
            double s = 0;
            if (!value(a, v)) return false;
            // Zero passes ParseSeconds but falls below the lower bound: with frames of no length,
            // a run limited by --seconds would get no nearer to its end.
            if (!ParseSeconds(v, s) || s < kShortestStep || s > kLongestStep) {
                error = "--step takes a frame length from 0.001 to 3600 seconds, not \"" + v + "\"";
                return false;
            }
            out.step = s;
        } else if (a == "--seed") {
            unsigned s = 0;
            if (!value(a, v)) return false;
            if (!ParseWholeNumber(v, s)) {
                error = "--seed takes a whole number from 0 to 4294967295, not \"" + v + "\"";
                return false;
            }
            out.seed = s;
        } else if (a == "--now") {
            if (!value(a, v)) return false;
            // The length test holds the text to the full form, 10 characters of date, a space and
            // 8 of time. App::RunGame parses the stored text again and dereferences the result
            // without testing it, so a value that does not parse must not get past here.
            if (!engine::DateTime::Parse(v) || v.size() != 19) {
                error = "--now takes a local time \"yyyy-MM-dd HH:mm:ss\", not \"" + v + "\"";
                return false;
            }
            out.now = v;
        } else if (a == "--prefs" || a == "--data" || a == "--scene" || a == "--screenshot" || a == "--script") {
            if (!value(a, v)) return false;
            // An empty argument, such as a quoted shell variable that is not set, counts as a
            // missing value for these five options.
            if (v.empty()) {
                error = a + " needs a non-empty value";
                return false;
            }
            if (a == "--prefs") out.prefsPath = v;
            if (a == "--data") out.dataDir = v;
            if (a == "--scene") out.scene = v;
            if (a == "--screenshot") out.screenshot = v;
            if (a == "--script") out.script = v;
        } else {
            error = "unknown option \"" + a + "\"";
            return false;
        }
    }
    // Tested after the loop because --headless may follow --step. Only Play is held to it, so
    // --help still works beside a lone --step.
    if (out.step && !out.headless && out.command == AppOptions::Command::Play) {
        error = "--step sets the frames of a headless run; add --headless (a window runs in real time)";
        return false;
    }
    return true;
}

std::string UsageText() {
    // The raw string is printed as it is laid out, spaces and line breaks included. It breaks off
    // once so that PrefsUsageLine can supply the synopsis of the prefs command; the spaces just
    // before the break indent that line.
    return std::string(R"(usage: purrhaven [options]
       purrhaven validate-data [--data DIR]
       )") + PrefsUsageLine() + R"(
       purrhaven simulate --days N [--seed S] [--player idle|casual|diligent] [--csv FILE] [--plot FILE.png]
       purrhaven playtest GAME [--levels A-B] [--seeds N]

options:
  --headless            no window and no audio device; fixed 1/60 s frames as fast as possible
  --frames N            stop after N frames
  --seconds S           stop after S seconds of game time
  --step S              with --headless: each frame is S seconds long (default 1/60); physics and
                        timers keep their own fixed steps inside a long frame, for simulations
  --prefs PATH          the preference store (default $XDG_DATA_HOME/purrhaven/prefs.sqlite3)
  --data DIR            the data folder (default: the shipped assets)
  --now "yyyy-MM-dd HH:mm:ss"
                        start the wall clock at this local time; it then runs with game time
  --seed N              seed the random source so a run repeats
  --scene NAME|INDEX    start in this scene instead of the title screen
  --dump-save           print the save record as JSON on stdout at exit
  --screenshot FILE     write a PNG of the last frame
  --script FILE         play an input script (press, move, release, tap, tap-object,
                        drag-object, wait, key, screenshot, quit)
  --log-level LEVEL     debug, info, warning, error or off (default info)
  --help                this text
  --version             the version

keys:
  Esc                   close the panel on top; with none open, ask before leaving for the title
                        (in an arcade game: its back button, or give up / go home on its panels)
  Space, P              pause and resume (losing the window's focus pauses too)
  F11, Alt+Enter        full screen on and off

The language follows LC_ALL, LC_MESSAGES or LANG (Chinese for zh*, else English) until one is
chosen on the title screen.
)";
}
