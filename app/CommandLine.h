#pragma once
#include <optional>
#include <string>
#include <vector>

// What the command line asks for. Parsing checks every value; it never touches the machine.
struct AppOptions {
    enum class Command { Play, ValidateData, Prefs, Simulate, Playtest, Help, Version };
    Command command = Command::Play;

    bool headless = false;
    std::optional<long> frames;       // stop after this many frames
    std::optional<double> seconds;    // stop after this much game time
    std::optional<double> step;       // the length of each headless frame (default 1/60 s)
    std::optional<std::string> prefsPath;
    std::optional<std::string> dataDir;
    std::optional<std::string> now;   // "yyyy-MM-dd HH:mm:ss", checked
    std::optional<unsigned> seed;
    std::optional<std::string> scene;  // a name or a build index
    bool dumpSave = false;
    std::string logLevel = "info";
    std::optional<std::string> screenshot;  // PNG written after the last frame
    std::optional<std::string> script;      // input script

    std::vector<std::string> prefsArgs;  // what follows "prefs"
    std::vector<std::string> toolArgs;   // what follows "simulate" or "playtest", read by that command
};

// Fills `out` from argv (without the program name). On a bad command line returns false with `error`
// naming the option or value at fault.
bool ParseCommandLine(const std::vector<std::string>& args, AppOptions& out, std::string& error);

std::string UsageText();
