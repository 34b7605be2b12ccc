/*
 * Checks how the language is picked at start and how the title's button changes it. Apply reads
 * the stored choice first and turns to the environment when there is none; the button switches the
 * language at once and stores it. Language and environment belong to the whole process, so each
 * test has to put them back.
 */
#include <stdlib.h>

#include "TitleTestFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Strings.h"
#include "engine/ui/Text.h"
#include "game/ui/GameLanguage.h"

using engine::Strings;

namespace {
class LanguageTest : public TitleTest {
protected:
    void TearDown() override {
        // Without this reset, the next test in the same process would start with this one's
        // language.
        unsetenv("LANG");
        Strings::SetLanguage(Strings::Language::Chinese);
        TitleTest::TearDown();
    }
};
}  // namespace

TEST_F(LanguageTest, TheSavedChoiceWinsOverTheEnvironmentAndAStrangeOneIsNamed) {
    // These two variables take precedence over LANG, so a value from the machine running the test
    // would hide the one set here.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "zh_CN.UTF-8", 1);
    GameLanguage::Apply();
    EXPECT_EQ(Strings::language(), Strings::Language::Chinese);

    engine::PreferenceStore::Default().SetString(GameLanguage::kKey, "en");
    GameLanguage::Apply();
    EXPECT_EQ(Strings::language(), Strings::Language::English);

    engine::PreferenceStore::Default().SetString(GameLanguage::kKey, "klingon");
    GameLanguage::Apply();
    EXPECT_EQ(Strings::language(), Strings::Language::Chinese);
    // Exactly one warning over three calls: the empty and the "en" choice pass silently.
    ASSERT_EQ(LinesAt(engine::LogLevel::Warning).size(), 1u);
    EXPECT_NE(LinesAt(engine::LogLevel::Warning)[0].find("klingon"), std::string::npos);
}

TEST_F(LanguageTest, TheTitlesLanguageButtonSwitchesEveryTextAndSavesTheChoice) {
    Strings::SetLanguage(Strings::Language::English);
    ASSERT_NE(LoadTitle(), nullptr);
    Frames(1);
    engine::GameObject* button = engine::GameObject::Find("Canvas/LanguageBtn");
    engine::GameObject* play = engine::GameObject::Find("Canvas/PlayButton/Label");
    ASSERT_TRUE(button && play);
    auto* label = button->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(label->text, "English");
    int englishGlyphs = play->GetComponent<engine::Text>()->glyphCount();

    Tap(button);
    EXPECT_EQ(Strings::language(), Strings::Language::Chinese);
    EXPECT_EQ(label->text, "中文");
    EXPECT_EQ(engine::PreferenceStore::Default().GetString(GameLanguage::kKey), "zh");
    EXPECT_NE(play->GetComponent<engine::Text>()->glyphCount(), englishGlyphs) << "\"Play\" is now 开始";

    Tap(button);
    EXPECT_EQ(Strings::language(), Strings::Language::English);
    EXPECT_EQ(engine::PreferenceStore::Default().GetString(GameLanguage::kKey), "en");
}
