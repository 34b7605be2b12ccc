/*
 * Checks the rest a care game takes after a win, first as arithmetic on a stored time against a
 * fixed clock, then as the countdown on its entry in the chooser. The chooser tests write a time
 * into the player's record, open the chooser and let time run, watching the text, the play button
 * and the analytics sent.
 */
#include "CareFixture.h"
#include "engine/ui/Text.h"
#include "game/care/CareActivity.h"
#include "game/care/MiniGameItem.h"

namespace {

using engine::DateTime;

TEST(CareCooldown, SecondsLeftTrustsOnlyATimeWithinFifteenMinutes) {
    const DateTime now = *DateTime::Parse("2024-03-07 18:05:09");
    struct Case {
        // Despite its name this is the time at which the rest ends: 18:20:08 seen from 18:05:09
        // leaves 14 * 60 + 59 = 899 seconds.
        std::optional<std::string> lastPlayDt;
        int left;
    };
    const Case cases[] = {
        {std::nullopt, 0},                      // never won
        {"", 0},                                // never won
        {"yesterday-ish", 0},                   // not a time: counts as never won
        {"2024-03-07 18:05:09", 0},             // ends exactly now: playable
        {"2024-03-07 18:05:08", 0},             // ended
        {"2024-03-07 18:20:08", 14 * 60 + 59},  // 14:59 left
        {"2024-03-07 18:20:09", 15 * 60},
        {"2024-03-09 18:05:09", 15 * 60},  // two days ahead (the clock was set back): at most 15 min
    };
    for (const Case& c : cases)
        EXPECT_EQ(CareActivity::SecondsLeft(c.lastPlayDt, now), c.left) << c.lastPlayDt.value_or("unset");
    // The record is mended to what the chooser shows.
    std::optional<std::string> garbage = "yesterday-ish", ahead = "2024-03-09 18:05:09",
                               fine = "2024-03-07 18:20:09";
    // The result tells whether the record was changed. Text that is no time becomes empty, a time
    // too far ahead becomes now plus 15 minutes, and a time exactly 15 minutes ahead is still in
    // range and stays.
    EXPECT_TRUE(CareActivity::MendCooldown(garbage, now));
    EXPECT_EQ(garbage, "");
    EXPECT_TRUE(CareActivity::MendCooldown(ahead, now));
    EXPECT_EQ(ahead, "2024-03-07 18:20:09");
    EXPECT_FALSE(CareActivity::MendCooldown(fine, now));
    EXPECT_EQ(CareActivity::CountDownText(899), "14:59");
    EXPECT_EQ(CareActivity::CountDownText(61), "01:01");
    // 3605 seconds are 60 minutes and 5 seconds, and the 60 wraps to 00. Times from SecondsLeft
    // stop at 900, so they stay clear of this.
    EXPECT_EQ(CareActivity::CountDownText(3600 + 5), "00:05") << "minutes within the hour";
}

class ChooserTest : public CareTest {
protected:
    // Looks an entry up by its game id, not by its place in the list. Objects without the
    // component are passed over, and null means that no entry has the id.
    MiniGameItem* Item(int gameId) {
        for (engine::GameObject* g : ui->miniGamePanel->miniGameItems)
            if (auto* item = g->GetComponent<MiniGameItem>(); item && item->gameId == gameId) return item;
        return nullptr;
    }
    void OpenChooser() { Tap(ui->normalPanel->miniGameBtn); }
};

TEST_F(ChooserTest, ACoolingEntryCountsDownRefusesPressesAndTurnsPlayableByItself) {
    Build();
    PlayerDataManager::playerData().miniGameData[1].lastPlayDt = "2024-03-07 18:20:08";  // 14:59 left
    OpenChooser();
    // Less than a second has gone by, so the text still shows the full 14:59. The further second
    // below brings it to 14:58.
    Seconds(0.4f);
    MiniGameItem* insects = Item(1);
    ASSERT_NE(insects, nullptr);
    EXPECT_FALSE(insects->playable());
    EXPECT_TRUE(Active(insects->countDownText));
    EXPECT_EQ(insects->countDownText->text, "14:59");
    Tap(insects->playBtn);
    EXPECT_TRUE(Active(ui->miniGamePanel)) << "refused: the chooser stays";
    EXPECT_FALSE(Active(ui->catchInsectPanel));
    // The code is sent when the game really opens, so a refused press leaves the count at 0 and
    // the accepted one later makes it 1.
    EXPECT_EQ(Sent("10320"), 0);
    Seconds(1.0f);
    EXPECT_EQ(insects->countDownText->text, "14:58");
    EXPECT_TRUE(Item(3)->playable()) << "the bath never cooled down";
    // 898 frames of one second, on top of the roughly 1.4 s already gone, pass the 899 seconds of
    // rest. The chooser stays open meanwhile, so the entry has to free itself.
    Frames(14 * 60 + 58, 1.0f);
    EXPECT_TRUE(insects->playable());
    EXPECT_FALSE(Active(insects->countDownText));
    Tap(insects->playBtn);
    EXPECT_TRUE(Active(ui->catchInsectPanel));
    EXPECT_EQ(ui->miniGame_gameId, 1);
    EXPECT_EQ(Sent("10320"), 1);
}

TEST_F(ChooserTest, TheBathSendsNoAnalyticsAndAClockSetBackRestsFifteenMinutesAtMost) {
    Build();
    PlayerDataManager::playerData().miniGameData[1].lastPlayDt = "2024-03-09 18:05:09";
    OpenChooser();
    Seconds(0.3f);  // a pressable button takes one press in 0.2 s
    // The stored time is two days ahead, but the rest shown is capped at 15 minutes.
    EXPECT_EQ(Item(1)->countDownText->text, "15:00");
    // Comparing the number of events catches any code sent by the press, not just a known one.
    size_t before = host->events.size();
    Tap(Item(3)->playBtn);
    EXPECT_TRUE(Active(ui->bathPanel));
    EXPECT_EQ(host->events.size(), before) << "the bath has no analytics code";
}

}  // namespace
