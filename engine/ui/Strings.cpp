/*
 * Looks up the text to show for a text as written, in one table per language. Translate asks Find,
 * which tries the exact text and then a pattern with its numbers taken out, and Fill puts the
 * numbers back into the result. Tables load on first use and stay until Reload. Language, tables
 * and a version number live in one shared state; the version rises on a language change or reload,
 * so a caller that kept an older number can tell its texts are stale.
 */
#include "Strings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
using Table = std::unordered_map<std::string, std::string>;

// An unset table has not been read yet, while a set but empty one was read and gave nothing. The
// language's integer value is the index, so it must be 0 or 1.
struct StringState {
    Strings::Language language = Strings::Language::Chinese;
    uint64_t version = 1;
    std::optional<Table> tables[2];
};
StringState& Tables() {
    static StringState state;
    return state;
}

// Accepts ASCII digits only, so the bytes of multi-byte UTF-8 characters pass through untouched.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The table of a language, read on first use; a broken or missing file is named once and gives an
// empty table (every text then shows as written).
const Table& TableOf(Strings::Language language) {
    std::optional<Table>& slot = Tables().tables[static_cast<int>(language)];
    if (slot) return *slot;
    // Filled before loading, so a failed load also counts as done and is not tried or logged again
    // until Reload.
    slot.emplace();
    std::string path = std::string("Texts/") + Strings::Code(language);
    auto text = Resources::LoadText(path);
    if (!text) {
        Resources::LogMissing(path);
        return *slot;
    }
    std::string error;
    auto doc = ParseJson(*text, error);
    if (!doc) {
        Log::Error(path + ".json: " + error + "; the texts show as written");
        return *slot;
    }
    if (!doc->is_object()) {
        Log::Error(path + ".json: not a JSON object of texts; the texts show as written");
        return *slot;
    }
    for (auto& [written, shown] : doc->items()) {
        if (!shown.is_string()) {
            Log::Error(path + ".json: the text \"" + written.substr(0, 40) + "\" has no text to show");
            // One bad entry costs only itself; the rest of the table is still read.
            continue;
        }
        slot->emplace(written, shown.get<std::string>());
    }
    return *slot;
}

// `pattern` with {0}, {1}, ... replaced by the numbers in order (a placeholder without its number
// stays as it is).
std::string Fill(const std::string& pattern, const std::vector<std::string>& numbers) {
    std::string out;
    out.reserve(pattern.size() + 8);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string::npos && close > i + 1) {
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) digits &= IsDigit(pattern[k]);
                // From brace to brace at most 4 apart means up to three digits, as in {123}, which
                // keeps std::stoul from overflowing.
                if (digits && close - i <= 4) {
                    size_t index = std::stoul(pattern.substr(i + 1, close - i - 1));
                    if (index < numbers.size()) {
                        out += numbers[index];
                        // The loop's own step then moves past the closing brace, and the inserted
                        // number is not scanned for placeholders.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += pattern[i];
    }
    return out;
}
}  // namespace

Strings::Language Strings::language() {
    return Tables().language;
}

void Strings::SetLanguage(Language language) {
    if (Tables().language == language) return;
    Tables().language = language;
    ++Tables().version;
}

uint64_t Strings::version() {
    return Tables().version;
}

// Each run of digits becomes one placeholder: "Level 12 of 30" turns into "Level {0} of {1}" with
// the numbers "12" and "30", and "3.5" into "{0}.{1}". Numbers stay strings, so leading zeros
// survive.
std::string Strings::Pattern(const std::string& text, std::vector<std::string>* numbers) {
    std::string out;
    out.reserve(text.size());
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        if (!IsDigit(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && IsDigit(text[end])) ++end;
        if (numbers) numbers->push_back(text.substr(i, end - i));
        out += "{" + std::to_string(count++) + "}";
        i = end;
    }
    return out;
}

std::optional<std::string> Strings::Find(Language language, const std::string& written) {
    const Table& table = TableOf(language);
    // The exact text goes first, so an entry for one particular number wins over the general
    // pattern.
    if (auto it = table.find(written); it != table.end()) return it->second;
    bool hasDigit = false;
    for (char c : written) hasDigit |= IsDigit(c);
    // Without digits the pattern would equal the text that was just looked up.
    if (!hasDigit) return std::nullopt;
    std::vector<std::string> numbers;
    std::string pattern = Pattern(written, &numbers);
    // Placeholders are filled by index, so a translation may use the numbers in another order,
    // such as "{1} / {0}".
    if (auto it = table.find(pattern); it != table.end()) return Fill(it->second, numbers);
    return std::nullopt;
}

std::string Strings::Translate(const std::string& written) {
    if (written.empty()) return written;
    auto shown = Find(Tables().language, written);
    return shown ? *shown : written;
}

std::optional<Strings::Language> Strings::FromLocale(std::string_view locale) {
    if (locale.empty()) return std::nullopt;
    // Only the first two characters matter: "zh_CN.UTF-8" gives Chinese, while "C" or "fr_FR"
    // gives English.
    return locale.substr(0, 2) == "zh" ? Language::Chinese : Language::English;
}

Strings::Language Strings::FromEnvironment() {
    // The first variable that is set and not empty decides, in the usual locale order; with LC_ALL
    // set to "C", LANG is not consulted.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (auto language = FromLocale(value ? value : "")) return *language;
    }
    return Language::English;
}

const char* Strings::Code(Language language) {
    // This code is also the file name under Texts/, and FromCode has to accept the same strings.
    return language == Language::Chinese ? "zh" : "en";
}

std::optional<Strings::Language> Strings::FromCode(std::string_view code) {
    if (code == "zh") return Language::Chinese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

// Ends the life of references handed out by TableOf; Find returns copies, so texts already fetched
// stay valid.
void Strings::Reload() {
    Tables().tables[0].reset();
    Tables().tables[1].reset();
    ++Tables().version;
}

}  // namespace engine
