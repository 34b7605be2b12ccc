#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The player's texts in the two languages of the game. A text is written once, as the game's data
// and code write it (the Chinese labels, a few English ones such as the title screen's), and the
// table of the language shown maps it to what that language says: `Texts/en.json` and
// `Texts/zh.json` under the data folders, each {"written text": "shown text", ...}. A text with
// numbers in it is found by its pattern, every run of digits written {0}, {1}, ... in order
// ("第 3 关" by "第 {0} 关" -> "Level {0}"); the numbers go back in the same places. A text the table
// lacks shows as written. The `Text` component shows every text through this table, so panels
// never translate for themselves. Log lines never go through it.
class Strings {
public:
    enum class Language { Chinese, English };

    static Language language();
    // Changes the shown language; texts redraw in it at their next frame.
    static void SetLanguage(Language language);
    // Bumped by every change of language or tables (the `Text` caches compare it).
    static uint64_t version();

    // What the current language shows for `written`.
    static std::string Translate(const std::string& written);
    // The table entry of `language` for `written` (its pattern when it holds digits), if any.
    static std::optional<std::string> Find(Language language, const std::string& written);

    // The language a locale name asks for: Chinese for "zh*" (zh_CN.UTF-8, zh_TW, zh), else English;
    // nothing for an empty name.
    static std::optional<Language> FromLocale(std::string_view locale);
    // The language of the environment: LC_ALL, then LC_MESSAGES, then LANG; English when none is set.
    static Language FromEnvironment();
    // "zh" / "en", and back (nothing for another name).
    static const char* Code(Language language);
    static std::optional<Language> FromCode(std::string_view code);

    // `text` with every run of digits replaced by {0}, {1}, ...; the runs go to `numbers` when given.
    static std::string Pattern(const std::string& text, std::vector<std::string>* numbers = nullptr);

    // Forgets the loaded tables (the data folders changed); they load again when next needed.
    static void Reload();
};

}  // namespace engine
