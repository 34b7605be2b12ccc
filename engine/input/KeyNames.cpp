/*
 * Maps between SDL key codes and the names used for keys, by two routes. A printable key is named
 * by its own character, while the others are looked up in one table, by code in FromSdlKeycode and
 * by name in IsKnown. Adding a row to the table therefore extends both directions at once.
 */
#include "KeyNames.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {
namespace {
struct NamedKey {
    SDL_Keycode code;
    const char* name;
};
// Names are compared exactly with normalized input, so they must be lower case, with single inner
// spaces as written here.
constexpr NamedKey kNamedKeys[] = {
    {SDLK_SPACE, "space"},
    {SDLK_ESCAPE, "escape"},
    {SDLK_RETURN, "return"},
    {SDLK_KP_ENTER, "enter"},
    {SDLK_TAB, "tab"},
    {SDLK_BACKSPACE, "backspace"},
    {SDLK_DELETE, "delete"},
    {SDLK_INSERT, "insert"},
    {SDLK_HOME, "home"},
    {SDLK_END, "end"},
    {SDLK_PAGEUP, "page up"},
    {SDLK_PAGEDOWN, "page down"},
    {SDLK_LEFT, "left"},
    {SDLK_RIGHT, "right"},
    {SDLK_UP, "up"},
    {SDLK_DOWN, "down"},
    {SDLK_LSHIFT, "left shift"},
    {SDLK_RSHIFT, "right shift"},
    {SDLK_LCTRL, "left ctrl"},
    {SDLK_RCTRL, "right ctrl"},
    {SDLK_LALT, "left alt"},
    {SDLK_RALT, "right alt"},
    {SDLK_F1, "f1"},
    {SDLK_F2, "f2"},
    {SDLK_F3, "f3"},
    {SDLK_F4, "f4"},
    {SDLK_F5, "f5"},
    {SDLK_F6, "f6"},
    {SDLK_F7, "f7"},
    {SDLK_F8, "f8"},
    {SDLK_F9, "f9"},
    {SDLK_F10, "f10"},
    {SDLK_F11, "f11"},
    {SDLK_F12, "f12"},
};

// SDL gives printable keys their unshifted character as key code; upper case never occurs.
bool IsPrintableKeycode(int code) {
    // Space is left out because it goes by a word. Escape (27) and delete (127) fall outside the
    // range and are found in the table.
    return code > ' ' && code <= '~' && !(code >= 'A' && code <= 'Z');
}
}  // namespace

std::string KeyNames::Normalize(std::string_view name) {
    // The casts to unsigned char matter: the character functions are undefined for negative
    // values. Only the ends are trimmed, so a doubled space inside "left shift" makes it unknown.
    size_t begin = 0, end = name.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(name[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(name[end - 1]))) --end;
    std::string out(name.substr(begin, end - begin));
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool KeyNames::IsKnown(std::string_view name) {
    std::string n = Normalize(name);
    // "A" has become "a" by now and is accepted; a lone blank has become empty and matches
    // nothing.
    if (n.size() == 1) return IsPrintableKeycode(static_cast<unsigned char>(n[0]));
    return std::any_of(std::begin(kNamedKeys), std::end(kNamedKeys),
                       [&](const NamedKey& k) { return n == k.name; });
}

std::string KeyNames::FromSdlKeycode(int keycode) {
    if (IsPrintableKeycode(keycode)) return std::string(1, static_cast<char>(keycode));
    for (const NamedKey& k : kNamedKeys)
        if (k.code == keycode) return k.name;
    return "";
}

}  // namespace engine
