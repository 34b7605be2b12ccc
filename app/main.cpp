/*
 * Parses the arguments and answers help and version at once, before any engine setup; the other
 * commands go to App, whose result becomes the exit code. A bad command line exits with 2.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "App.h"
#include "CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    AppOptions options;
    std::string error;
    if (!ParseCommandLine(args, options, error)) {
        std::cerr << "purrhaven: " << error << "\n\n" << UsageText();
        return 2;
    }
    switch (options.command) {
        case AppOptions::Command::Help: std::cout << UsageText(); return 0;
        case AppOptions::Command::Version: std::cout << "purrhaven " << PURRHAVEN_VERSION << "\n"; return 0;
        default: break;
    }
    return App(options).Run();
}
