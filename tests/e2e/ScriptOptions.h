#pragma once
#include <string>
#include <vector>

// The words of a script's options line ("--scene Home --now "2026-12-22 10:00:00" --seed 3"); double
// quotes hold a word with spaces and are taken off.
inline std::vector<std::string> OptionWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}
