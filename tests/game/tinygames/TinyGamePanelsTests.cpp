/*
 * Checks the arcade's end panel, revive codes and hub cells through the player record they read
 * and change. The fixture gives each test a record on a temporary store, which the test fills by
 * hand before calling the panel or cell code. Changes are then read from the record in memory, and
 * in one test again after PlayerDataManager::Reset, which shows that they were saved.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/tinygames/TinyGameEndUI.h"
#include "game/tinygames/TinyGameReviveUI.h"
#include "game/tinygames/TinyGameTab.h"

using namespace engine;

namespace {

class TinyGamePanels : public ::testing::Test {
protected:
    // The store path has to be set before the Reset, so that the record is next loaded from the
    // empty temporary store.
    void SetUp() override {
        char pattern[] = "/tmp/purrhaven-tinygames-XXXXXX";
        dir = mkdtemp(pattern);
        PreferenceStore::SetDefaultPath((dir / "prefs.sqlite3").string());
        PlayerDataManager::Reset();
        Log::SetSink([](LogLevel, const std::string&) {});
    }
    // Objects go first and the record next, while the directory their store lives in still exists.
    void TearDown() override {
        FrameLoop::Reset();
        PlayerDataManager::Reset();
        std::filesystem::remove_all(dir);
    }
    TinyGameEndUI* EndPanel() { return GameObject::Create("TinyGameEndUI")->AddComponent<TinyGameEndUI>(); }
    std::filesystem::path dir;
};

TEST(TinyGameEvents, EndAndReviveCodesByGame) {
    struct Case {
        int game, level;
        bool win;
        const char* text;
    };
    // The codes read as a digit for the game, two digits for the level and 1 or 0 for win or loss.
    // A win counts the level before it: game 2, level 6 won gives 2, 05, 1, while game 0, level 3
    // lost gives 1, 03, 0. Games 3 and -1 have no code.
    for (Case c : {Case{2, 6, true, "2051"}, Case{1, 4, true, "4031"}, Case{0, 3, false, "1030"},
                   Case{3, 2, true, ""}, Case{-1, 1, false, ""}})
        EXPECT_EQ(TinyGameEndUI::UmengEventText(c.game, c.level, c.win), c.text) << c.game;
    EXPECT_EQ(TinyGameReviveUI::ReviveUmengPoint(0), 10400);
    // The points do not follow the game index: game 1 has 10420 and game 2 has 10410.
    EXPECT_EQ(TinyGameReviveUI::ReviveUmengPoint(1), 10420);
    EXPECT_EQ(TinyGameReviveUI::ReviveUmengPoint(2), 10410);
    EXPECT_EQ(TinyGameReviveUI::ReviveUmengPoint(3), 0);
}

TEST_F(TinyGamePanels, TheEndPanelRecordsThePlayAndSaves) {
    auto& records = PlayerDataManager::playerData().tinyGameDatas;
    records[1].level = 3;
    records[1].highScore = 20;
    TinyGameEndUI* end = EndPanel();
    end->ShowUI(1, true, 12, 5, nullptr);
    EXPECT_EQ(records[1].level, 4);
    EXPECT_EQ(records[1].passCount, 1);
    EXPECT_EQ(records[1].playCount, 1);
    EXPECT_EQ(records[1].highScore, 20) << "a lower score leaves the best";
    // 20 equals the stored best, the boundary case for a new high score.
    end->ShowUI(1, false, 20, 5, nullptr);
    EXPECT_EQ(records[1].level, 4) << "a lost play raises no level";
    EXPECT_EQ(records[1].playCount, 2);
    EXPECT_EQ(records[1].highScore, 20) << "an equal score leaves the best";
    PlayerDataManager::Reset();
    // Fetches the data anew, since the reference taken above belongs to the time before the Reset.
    EXPECT_EQ(PlayerDataManager::playerData().tinyGameDatas[1].playCount, 2) << "saved";
}

TEST_F(TinyGamePanels, AGameWithoutARecordWritesNoOtherRecord) {
    // Compares the whole record as text, so a write to another game's entry would show as well.
    auto before = PlayerDataManager::playerData().ToString();
    bool replayed = false;
    TinyGameEndUI* end = EndPanel();
    end->ShowUI(4, true, 99, 0, [&] { replayed = true; });
    end->ShowUI(-1, true, 99, 0, nullptr);
    EXPECT_EQ(PlayerDataManager::playerData().ToString(), before);
    EXPECT_TRUE(end->gameObject()->activeSelf()) << "the player can still leave";
}

TEST_F(TinyGamePanels, GiftBadgeOfUnlockedGamesExceptOnTheEndlessLevels) {
    auto& records = PlayerDataManager::playerData().tinyGameDatas;
    ItemData fly;
    fly.tinyGameInfo.hasGift = true;
    fly.tinyGameInfo.gameIndex = 0;
    fly.unlock = false;
    EXPECT_FALSE(TinyGameTab::ShowsGift(fly)) << "locked";
    fly.unlock = true;
    EXPECT_TRUE(TinyGameTab::ShowsGift(fly));
    // Game 0 loses its badge at level 7, while game 2 below still has it at 7 and loses it at 8.
    records[0].level = 7;
    EXPECT_FALSE(TinyGameTab::ShowsGift(fly));
    records[0].level = 99;  // a stored level past the rows plays the endless one
    EXPECT_FALSE(TinyGameTab::ShowsGift(fly));
    // Copied after fly was unlocked, so the level alone decides here.
    ItemData bounce = fly;
    bounce.tinyGameInfo.gameIndex = 2;
    records[2].level = 8;
    EXPECT_FALSE(TinyGameTab::ShowsGift(bounce));
    records[2].level = 12;
    EXPECT_FALSE(TinyGameTab::ShowsGift(bounce));
    records[2].level = 7;
    EXPECT_TRUE(TinyGameTab::ShowsGift(bounce));
}

TEST_F(TinyGamePanels, ACellUnlocksWithItsCat) {
    ItemData item;
    item.tinyGameInfo.unlockCatId = 2;
    item.RefreshGameLockState();
    EXPECT_FALSE(item.unlock) << "no record of cat 2 yet";
    PlayerDataManager::playerData().catData[2].unlock = true;
    // The unlock flag is a stored result: changing the cat's record has no effect on the cell
    // until it is refreshed.
    item.RefreshGameLockState();
    EXPECT_TRUE(item.unlock);
}

}  // namespace
