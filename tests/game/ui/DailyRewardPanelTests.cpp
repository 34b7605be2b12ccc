/*
 * Tests the seven-day reward panel inside the whole interface, from a tap on a day to the stored
 * record and the presentation that follows. Open writes the days' states into the record and
 * builds the interface, and the panel then appears by itself. A claim pays and saves at once,
 * while its presentation starts about half a second later and waits for one already running. The
 * tests therefore check coins and marks directly after the tap, and step time forward before
 * looking at the reward panel. The last test reads a reward table without the interface.
 */
#include <nlohmann/json.hpp>

#include "ShellTestFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ui/DailyItem.h"
#include "game/foundation/DailyRewardData.h"
#include "game/ui/UIDailyRewardPanel.h"

namespace {

// The shipped rewards: 50 coins, hat 304, 100 coins, look 2 of decoration 402 (the bath), 150 coins,
// glasses 314, cat 6.
class DailyReward : public ShellTest {
protected:
    // `states`: one letter per day, 'c' claimed, 'o' claimable, '-' waiting.
    UIDailyRewardPanel& Open(const std::string& states, std::vector<int32_t> owned = {1}) {
        // The record has to be complete before Build, which opens the panel from it.
        PlayerData& record = PlayerDataManager::playerData();
        record.dailyData.assign(7, DailyRewardSave{});
        for (size_t i = 0; i < states.size(); ++i) {
            // A claimed day has both flags set, a claimable one just canClick, a waiting one
            // neither. So "co-----" gives day 1 both, day 2 canClick, and leaves the rest waiting.
            record.dailyData[i].canClick = states[i] != '-';
            record.dailyData[i].clicked = states[i] == 'c';
            // Days run from 1 to 7, so a single digit after the 0 makes a valid date; waiting days
            // get none.
            if (states[i] != '-') record.dailyData[i].canClickDate = "2024-03-0" + std::to_string(i + 1);
        }
        for (int id : {304, 314}) record.dressData[id] = DressSave{id, false};
        // In lockState true means locked and the index is the look's number: look 0 is open, looks
        // 1 and 2 are locked.
        record.decorateData[402] = DecorateSave{402, 0, std::vector<bool>{false, true, true}};
        UIManager& shell = Build(0, owned);
        auto* panel = dynamic_cast<UIDailyRewardPanel*>(shell.dailyRewardPanel);
        EXPECT_TRUE(panel);
        EXPECT_TRUE(Shown(panel)) << "it opens by itself on the first start of the day";
        Seconds(0.6f);  // its pop-in
        return *panel;
    }
    // Days count from 1 and slots from 0.
    static DailyItem& Slot(UIDailyRewardPanel& panel, int day) { return *panel.dailyItems[day - 1]; }
    void Claim(UIDailyRewardPanel& panel, int day) { Tap(Slot(panel, day).clickBtn); }
    // Parses the text in the preference store, so it shows what was saved and not just what is in
    // memory.
    static nlohmann::json Stored() {
        return nlohmann::json::parse(
            engine::PreferenceStore::Default().GetString(PlayerDataManager::savekey));
    }
};

TEST_F(DailyReward, SlotsShowTheirDayTheirRewardAndTheirState) {
    UIDailyRewardPanel& panel = Open("co-----");
    ASSERT_EQ(panel.dailyItems.size(), 7u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // shownType is the index of the one visible entry in rewardTypes: 0 coins, 1 dress, 2
    // decoration look, 3 cat. A waiting day is masked, a claimed one carries the received mark,
    // and a claimable one has neither.
    struct Case {
        int day;
        bool mask, received, usable;
        int shownType;
    } cases[] = {{1, false, true, false, 0},
                 {2, false, false, true, 1},
                 {3, true, false, false, 0},
                 {4, true, false, false, 2},
                 {7, true, false, false, 3}};
    for (const Case& c : cases) {
        DailyItem& slot = Slot(panel, c.day);
        EXPECT_EQ(slot.dayText->text, "day" + std::to_string(c.day));
        EXPECT_EQ(Active(slot.mask), c.mask) << c.day;
        EXPECT_EQ(Active(slot.received), c.received) << c.day;
        EXPECT_EQ(slot.clickBtn->interactable, c.usable) << c.day;
        EXPECT_EQ(engine::Tweens::IsTweening(&slot.transform()), c.usable) << "only a claimable day breathes";
        for (int t = 0; t < 4; ++t) EXPECT_EQ(Active(slot.rewardTypes[t]), t == c.shownType) << c.day << t;
    }
    EXPECT_EQ(Slot(panel, 3).coinText->text, "+100");
    EXPECT_EQ(Slot(panel, 2).dressImage->sprite, UIIcons::Get("hat"));
    EXPECT_EQ(Slot(panel, 7).catImage->sprite, UIIcons::CatSprite("CatIcon_6"));
}

TEST_F(DailyReward, ACoinClaimIsStoredWithItsMarkAndASecondTapGivesNothing) {
    UIDailyRewardPanel& panel = Open("o------");
    Claim(panel, 1);
    // Read directly after the tap, before time moves on, so the payment cannot depend on the
    // presentation finishing.
    nlohmann::json stored = Stored();
    EXPECT_TRUE(stored["dailyData"][0]["clicked"].get<bool>());
    EXPECT_EQ(stored["coin"], 50) << "paid in the same save as the mark";
    EXPECT_EQ(ui->Coin(), 50);
    EXPECT_TRUE(Active(Slot(panel, 1).received));
    EXPECT_FALSE(Shown(ui->rewardPanel)) << "the presentation comes half a second later";
    Seconds(0.55f);
    EXPECT_TRUE(Shown(ui->rewardPanel));
    Slot(panel, 1).clickBtn->interactable = true;  // even a button left usable pays once
    // Calls the handler directly as well, past the button, so the stored mark itself has to refuse
    // the second claim.
    panel.OnItemClick(0);
    Seconds(3.0f);
    EXPECT_EQ(ui->Coin(), 50);
    EXPECT_FALSE(Shown(ui->rewardPanel));
    EXPECT_EQ(ui->maskPanel->Top(), &panel) << "the reward's mask went, the daily panel's stays";
}

// Two claims tapped a tenth apart: each is paid once and presented in turn, each presentation with its
// own amount, and the mask is gone once both have ended and the panel is closed.
TEST_F(DailyReward, ASecondClaimDuringAPresentationWaitsItsTurn) {
    UIDailyRewardPanel& panel = Open("o-o----");
    Claim(panel, 1);
    Seconds(0.1f);
    Claim(panel, 3);
    // 50 and 100 are both paid here, though neither has been presented yet.
    EXPECT_EQ(ui->Coin(), 150);
    Seconds(0.5f);
    ASSERT_TRUE(Shown(ui->rewardPanel));
    EXPECT_EQ(ui->rewardPanel->coinText->text, "+50");
    // Now 0.7 seconds after the second claim, past its own half-second delay, yet the first amount
    // has to stay on view.
    Seconds(0.2f);
    EXPECT_EQ(ui->rewardPanel->coinText->text, "+50") << "the second waits for the first to end";
    // Length of one coin presentation: an interval for each flying coin, plus a quarter second for
    // the end.
    float oneShow =
        UIRewardPanel::kCoinInterval * static_cast<float>(ui->rewardPanel->coinsTsf.size()) + 0.25f;
    // The first began about 0.5 seconds after its tap and the clock stands near 0.8, so one full
    // length later the first is over and the second is still running.
    Seconds(oneShow);
    EXPECT_TRUE(Shown(ui->rewardPanel));
    EXPECT_EQ(ui->rewardPanel->coinText->text, "+100");
    Seconds(oneShow + 0.2f);
    EXPECT_FALSE(Shown(ui->rewardPanel));
    EXPECT_EQ(ui->Coin(), 150);
    EXPECT_EQ(ui->maskPanel->Top(), &panel);
    // With the daily panel closed, a mask pushed more often than popped would still be showing.
    Tap(panel.closeBtn);
    EXPECT_FALSE(ui->maskPanel->IsShown()) << "every presentation popped the mask once";
}

TEST_F(DailyReward, PresentsUnlockExactlyWhatTheDayNames) {
    UIDailyRewardPanel& panel = Open("ooooooo");
    PlayerData& record = PlayerDataManager::playerData();
    Claim(panel, 2);
    EXPECT_TRUE(record.dressData[304].unlock);
    EXPECT_FALSE(record.dressData[314].unlock);
    Claim(panel, 4);
    // Index 2 alone turned false; look 1 stays locked.
    EXPECT_EQ(record.decorateData[402].lockState, (std::vector<bool>{false, true, false})) << "look 2 only";
    Claim(panel, 7);
    EXPECT_EQ(newCats, std::vector<int32_t>{6});
    EXPECT_TRUE(record.catData[6].unlock);
    nlohmann::json stored = Stored();
    for (int day : {2, 4, 7}) EXPECT_TRUE(stored["dailyData"][day - 1]["clicked"].get<bool>()) << day;
    // None of the three days pays coins, so the balance has to stay untouched.
    EXPECT_EQ(ui->Coin(), 0);
}

TEST_F(DailyReward, ARewardThatCannotBeGivenLeavesTheDayClaimable) {
    // Cat 6 is owned from the start, and day 7 is claimable although days 4 to 6 still wait.
    UIDailyRewardPanel& panel = Open("ooo---o", {1, 6});
    PlayerData& record = PlayerDataManager::playerData();
    // A cat already owned: nothing is rebuilt, the day is simply taken.
    Claim(panel, 7);
    EXPECT_TRUE(newCats.empty());
    EXPECT_TRUE(record.dailyData[6].clicked);
    // A record with fewer looks than the reward names, and a dress the record does not have.
    record.decorateData[402].lockState = std::vector<bool>{false, true};
    // Day 4 was waiting, so it is made claimable in the record, and Initialize brings the slots up
    // to date before the tap.
    record.dailyData[3].canClick = true;
    panel.Initialize();
    Claim(panel, 4);
    EXPECT_FALSE(record.dailyData[3].clicked);
    EXPECT_EQ(record.decorateData[402].lockState, (std::vector<bool>{false, true}));
    record.dressData.erase(304);
    Claim(panel, 2);
    EXPECT_FALSE(record.dailyData[1].clicked);
    // The refused day keeps its button, so the player can try again.
    EXPECT_TRUE(Slot(panel, 2).clickBtn->interactable);
    // Asserted because both messages are read by index; the claim of the owned cat must not have
    // logged one.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("has no look 2"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("dress 304"), std::string::npos) << errors[1];
    Seconds(2.5f);  // the cat's present has come and gone; a refused day would follow it
    EXPECT_FALSE(Shown(ui->rewardPanel)) << "nothing given, nothing presented";
}

TEST(DailyRewardAsset, ReportsABadRowByItsRowAndColumn) {
    DailyRewardData data;
    DataProblems problems;
    auto doc = nlohmann::json::parse(
        R"({"list": [{"rewardType": 0, "coinNum": 50}, {"rewardType": 5}, {"rewardType": 0}]})");
    DailyRewardData::ReadAsset(doc, "ExcelAsset/DailyRewardData.json", problems, data);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].row, "2");
    EXPECT_EQ(problems[0].column, "rewardType");
    EXPECT_EQ(problems[1].row, "3");
    EXPECT_EQ(problems[1].column, "coinNum");
    EXPECT_EQ(data.list.size(), 1u) << "faulty rows are left out";
}

}  // namespace
