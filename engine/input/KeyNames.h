#pragma once
#include <string>
#include <string_view>

namespace engine {

// The names keys go by in Input and in input scripts: lower case, "a".."z", "0".."9", punctuation
// as typed ("-", "/", ...), "space", "escape", "return", "enter" (keypad), "tab", "backspace",
// "delete", "insert", "home", "end", "page up", "page down", "left", "right", "up", "down",
// "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt", "f1".."f12".
class KeyNames {
public:
    // Lower case, surrounding blanks removed.
    static std::string Normalize(std::string_view name);
    static bool IsKnown(std::string_view name);
    // The name of an SDL key code, or "" for keys the game has no name for.
    static std::string FromSdlKeycode(int keycode);
};

}  // namespace engine
