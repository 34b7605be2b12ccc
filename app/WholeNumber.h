#pragma once
#include <charconv>
#include <string>

// Reads `text` as a whole number of type T, all of it (no sign for unsigned T, no spaces, nothing after).
template <class T>
bool ParseWholeNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
