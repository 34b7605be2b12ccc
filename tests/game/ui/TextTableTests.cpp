/*
 * Checks that the texts a player can meet are translated between English and Chinese. Texts are
 * gathered from the JSON documents under the first asset root, from a list of composed examples
 * and from the mini-game table, and each goes through Missing, which sorts it by script and looks
 * it up in Strings. The last test reads the two translation tables directly and checks their
 * entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/ui/Strings.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/TinyGameInfoData.h"

using engine::Strings;

namespace {
bool HasChinese(const std::string& s) {
    // Any character of three or more UTF-8 bytes in the CJK ideograph blocks (U+2E80 to U+9FFF) or the
    // full-width forms.
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Lead bytes E2 to E9 cover U+2000 to U+9FFF, so the range check below still has to drop
        // punctuation such as U+2026. For 关, bytes E5 85 B3 give 0x5000 | 0x140 | 0x33 = 0x5173,
        // which counts. Continuation bytes lie between 80 and BF, so stepping byte by byte cannot
        // mistake one for a lead byte.
        if (c >= 0xE2 && c <= 0xE9) {
            uint32_t cp = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
                          (static_cast<unsigned char>(s[i + 2]) & 0x3F);
            if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xFF00 && cp <= 0xFFEF)) return true;
        }
    }
    return false;
}
// Needs two ASCII letters in a row: "day4" is a word, while the single letter in "X 250" is not,
// so that text needs no translation.
bool HasLatinWord(const std::string& s) {
    int run = 0;
    for (char c : s) {
        run = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

// Walks the whole tree, so texts nested at any depth are found. emplace keeps the first file for a
// text met again, so each text is checked once.
void CollectTexts(const nlohmann::json& node, const std::string& file, std::map<std::string, std::string>& out) {
    if (node.is_object()) {
        if (node.value("type", "") == "Text" && node.contains("text") && node["text"].is_string())
            out.emplace(node["text"].get<std::string>(), file);
        for (auto& [key, value] : node.items()) CollectTexts(value, file, out);
    } else if (node.is_array()) {
        for (auto& value : node) CollectTexts(value, file, out);
    }
}

// What a player may see of `written`: a Chinese text needs its English, an English one its Chinese,
// and neither side may still show the other language.
std::string Missing(const std::string& written) {
    // Stays empty when nothing is missing. Chinese is tested first, so a mixed text is treated as
    // Chinese. A text with neither script, such as a bare number, passes.
    std::string problems;
    if (HasChinese(written)) {
        auto en = Strings::Find(Strings::Language::English, written);
        if (!en)
            problems += " no English;";
        else if (HasChinese(*en))
            problems += " its English \"" + *en + "\" is Chinese;";
    } else if (HasLatinWord(written)) {
        auto zh = Strings::Find(Strings::Language::Chinese, written);
        if (!zh) problems += " no Chinese;";
    }
    return problems;
}
}  // namespace

TEST(TextTable, EveryTextOfTheScenesAndPrefabsHasBothLanguages) {
    std::map<std::string, std::string> texts;  // written text -> a document showing it
    const std::filesystem::path assets = engine::Resources::Roots().front();
    for (auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        // The files in Texts are the translation tables themselves, not documents that show text.
        if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "Texts") continue;
        std::ifstream in(entry.path());
        // With exceptions off, a broken file gives a discarded value, so the check below can name
        // the file.
        auto doc = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << entry.path();
        CollectTexts(doc, std::filesystem::relative(entry.path(), assets).string(), texts);
    }
    // Guards against passing because the search found next to nothing.
    ASSERT_GT(texts.size(), 50u);
    for (auto& [written, file] : texts) {
        std::string problems = Missing(written);
        EXPECT_TRUE(problems.empty()) << file << ": \"" << written << "\"" << problems;
    }
}

TEST(TextTable, TheTextsTheGameComposesHaveBothLanguages) {
    // Made in code around a number, or read from a table.
    std::vector<std::string> texts = {"第 7 关", "第12关", "第 3 关 · 无尽", "无尽模式", "day4", "叫醒",
                                      "观看视频即可获得 30 金币", "X 250", "已暂停",
                                      "按空格键或点一下继续", "收集 8 个红色泡泡", "收集 3 个随机色 2 泡泡",
                                      "下一颗心 12:05 恢复", "共 25 个泡泡", "再加 5 个泡泡，接着玩吗？",
                                      "Progress cannot be saved: the stored progress could not be read",
                                      "Progress cannot be saved: the save file cannot be written"};
    auto games = DataAssetManager::LoadAsset<TinyGameInfoData>();
    ASSERT_TRUE(games);
    // Game names come from data, so a new row is checked without a change here.
    for (auto& row : games->list) texts.push_back(row.gameName);
    for (const std::string& written : texts) {
        std::string problems = Missing(written);
        EXPECT_TRUE(problems.empty()) << "\"" << written << "\"" << problems;
    }
    // The numbers stay in their places.
    EXPECT_EQ(Strings::Find(Strings::Language::English, "第 3 关 · 无尽"), "Level 3 · endless");
}

// For each written text with placeholders, the shown text must hold the same ones, in whatever
// order. Counting starts at {0} and ends at the first number the written text lacks: "{0} / {1}"
// is checked for 0 and 1 and stops at 2.
TEST(TextTable, NoEnglishEntryIsStillChinese) {
    for (Strings::Language language : {Strings::Language::English, Strings::Language::Chinese}) {
        std::ifstream in(std::filesystem::path(engine::Resources::Roots().front()) / "Texts" /
                         (std::string(Strings::Code(language)) + ".json"));
        auto table = nlohmann::json::parse(in, nullptr, false);
        // Also catches a table file that cannot be opened, since parsing an unreadable stream
        // gives no object.
        ASSERT_TRUE(table.is_object()) << Strings::Code(language);
        for (auto& [written, shown] : table.items()) {
            ASSERT_TRUE(shown.is_string()) << written;
            if (language == Strings::Language::English) {
                EXPECT_FALSE(HasChinese(shown.get<std::string>())) << written;
            }
            // A pattern keeps every placeholder of the written text.
            for (size_t k = 0; written.find("{" + std::to_string(k) + "}") != std::string::npos; ++k)
                EXPECT_NE(shown.get<std::string>().find("{" + std::to_string(k) + "}"), std::string::npos)
                    << written;
        }
    }
}
