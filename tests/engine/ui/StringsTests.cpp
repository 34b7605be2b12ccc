/*
 * Looks written texts up in two small JSON tables, checks which language a locale name or the
 * environment selects, and checks that a drawn Text follows a change of language. The fixture
 * writes its tables to a temporary folder, points the resource roots there and reloads. Roots,
 * tables and language belong to the whole process, so they are put back after each fixture test.
 */
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "UiTestFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/Strings.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Two small tables in a data folder of their own.
class StringsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        char pattern[] = "/tmp/purrhaven-strings-XXXXXX";
        // mkdtemp fills in the X characters in place, so the pattern has to be a writable array
        // and is copied to dir_ only after the call.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        std::filesystem::create_directories(dir_ / "Texts");
        Write("Texts/en.json", R"({"回家": "Home", "第 {0} 关": "Level {0}", "{0}/{1} 只": "{1} of {0}",
                                   "坏": 3})");
        Write("Texts/zh.json", R"({"Play": "开始"})");
        // The roots are saved before they are replaced, and the reload comes last, when both
        // tables are on disk and the new root is set.
        oldRoots_ = Resources::Roots();
        Resources::SetRoots({dir_.string()});
        Strings::Reload();
    }
    // The old roots go back before the reload, so the tables of the test folder do not stay in use
    // for later tests.
    void TearDown() override {
        Strings::SetLanguage(Strings::Language::Chinese);
        Resources::SetRoots(oldRoots_);
        Strings::Reload();
        std::filesystem::remove_all(dir_);
        UiTest::TearDown();
    }
    void Write(const std::string& name, const std::string& body) { std::ofstream(dir_ / name) << body; }
    std::filesystem::path dir_;
    std::vector<std::string> oldRoots_;
};
}  // namespace

TEST_F(StringsTest, EachLanguageShowsItsEntryAndAnythingElseAsWritten) {
    struct Case {
        Strings::Language language;
        std::string written, shown;
    } cases[] = {
        {Strings::Language::English, "回家", "Home"},
        {Strings::Language::English, "第 12 关", "Level 12"},
        {Strings::Language::English, "3/10 只", "10 of 3"},  // numbers go where the entry puts them
        {Strings::Language::English, "第 关", "第 关"},      // no number: not the pattern's text
        {Strings::Language::English, "Play", "Play"},
        {Strings::Language::English, "坏", "坏"},  // an entry that is not a text is left out
        {Strings::Language::Chinese, "Play", "开始"},
        {Strings::Language::Chinese, "回家", "回家"},
        {Strings::Language::Chinese, "", ""},
    };
    // A number in the written text fills the placeholder of the matching key: "第 12 关" matches "第
    // {0} 关" with {0} = 12. In "3/10 只" {0} is 3 and {1} is 10, so the entry "{1} of {0}" gives
    // "10 of 3".
    for (const Case& c : cases) {
        Strings::SetLanguage(c.language);
        EXPECT_EQ(Strings::Translate(c.written), c.shown) << c.written;
    }
}

TEST_F(StringsTest, ABrokenTableIsNamedAndTheTextsShowAsWritten) {
    Write("Texts/en.json", "{\"回家\": ");
    Strings::Reload();
    std::vector<std::string> errors;
    // The reload above ran before this sink was set, so the one error expected below has to come
    // from choosing the language or from the lookups. Two lookups with one error show that a
    // broken table is not reported again for each text.
    auto old = Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    Strings::SetLanguage(Strings::Language::English);
    EXPECT_EQ(Strings::Translate("回家"), "回家");
    EXPECT_EQ(Strings::Translate("回家"), "回家");
    // The sink captures a local vector, so it is replaced before the ASSERT, which may leave the
    // function early.
    Log::SetSink(old);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Texts/en.json"), std::string::npos);
}

TEST(StringsLocale, ChineseForZhLocalesElseEnglish) {
    EXPECT_EQ(Strings::FromLocale("zh_CN.UTF-8"), Strings::Language::Chinese);
    EXPECT_EQ(Strings::FromLocale("zh_TW"), Strings::Language::Chinese);
    EXPECT_EQ(Strings::FromLocale("zh"), Strings::Language::Chinese);
    EXPECT_EQ(Strings::FromLocale("en_GB.UTF-8"), Strings::Language::English);
    EXPECT_EQ(Strings::FromLocale("C"), Strings::Language::English);
    // An empty name gives no language at all, while "C" is a real locale name and gives English.
    EXPECT_EQ(Strings::FromLocale(""), std::nullopt);

    // LC_ALL wins over LC_MESSAGES, which wins over LANG; an empty one is skipped.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(Strings::FromEnvironment(), Strings::Language::Chinese);
    // The first variable that is not empty decides even when it is not Chinese: de_DE gives
    // English although LC_MESSAGES still says zh_CN.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(Strings::FromEnvironment(), Strings::Language::English);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "zh_SG", 1);
    EXPECT_EQ(Strings::FromEnvironment(), Strings::Language::Chinese);
    unsetenv("LANG");
    EXPECT_EQ(Strings::FromEnvironment(), Strings::Language::English);
}

TEST_F(StringsTest, ATextRedrawsInTheNewLanguageWithoutBeingSetAgain) {
    if (!Font::Default()) GTEST_SKIP() << "the CJK font (fonts-wqy-microhei) is not installed";
    auto* text = Rect(canvasObject, "Label", {0, 0}, {600, 100})->gameObject()->AddComponent<Text>();
    text->fontSize = 30;
    text->text = "回家";
    Strings::SetLanguage(Strings::Language::Chinese);
    Frame();
    EXPECT_EQ(text->glyphCount(), 2);
    float chineseWidth = text->preferredWidth();
    // Only the language changes here, not the text field, so the step from two glyphs to four must
    // come from the Text noticing the change by the next frame.
    Strings::SetLanguage(Strings::Language::English);
    Frame();
    EXPECT_EQ(text->glyphCount(), 4);  // "Home"
    EXPECT_NE(text->preferredWidth(), chineseWidth);
    EXPECT_EQ(text->text, "回家");  // the written text stays
}
