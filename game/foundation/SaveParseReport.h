#pragma once
#include <string>
#include <vector>

// What reading a saved text found wrong: `error` when the text could not be read at all (then no
// record came out), `warnings` for single fields or entries that kept their defaults.
struct SaveParseReport {
    std::string error;
    std::vector<std::string> warnings;
};
