#pragma once
#include "engine/ui/Strings.h"

// The language the game speaks: the one saved in the preference store ("language": "zh" or "en")
// once the player chose it on the title screen, else the environment's (LC_ALL, LC_MESSAGES, LANG:
// Chinese for zh*, English otherwise).
class GameLanguage {
public:
    static constexpr const char* kKey = "language";
    // Shows the saved or the environment's language.
    static void Apply();
    // Shows `language` and saves the choice.
    static void Choose(engine::Strings::Language language);
};
