// The real executable from a fresh record: the first cat's nest shows its hatch button, a tap on it
// lets the cat out (analytics 10030) and the water bowl (item 214) arrives in a gift box.
#include <string>
#include <utility>
#include <vector>

#include "ScriptRun.h"

namespace {

using scriptrun::Quote;
using scriptrun::ReadFile;
namespace fs = std::filesystem;

class NestRun : public scriptrun::ScriptRun {
protected:
    // The stored record with each `from` text replaced by its `to`, stored again.
    void EditSave(const std::vector<std::pair<std::string, std::string>>& edits) {
        int status = -1;
        std::string save = Shell(Quote(PURRHAVEN_EXE) + " prefs get save_player_data" + Prefs(), status);
        ASSERT_EQ(status, 0);
        for (const auto& [from, to] : edits) {
            auto at = save.find(from);
            ASSERT_NE(at, std::string::npos) << from << " in " << save;
            save.replace(at, from.size(), to);
        }
        while (!save.empty() && (save.back() == '\n' || save.back() == '\r')) save.pop_back();
        Shell(Quote(PURRHAVEN_EXE) + " prefs set save_player_data " + Quote(save) + Prefs(), status);
        ASSERT_EQ(status, 0);
    }
    static int CoinOf(const std::string& save) {
        auto coin = save.find("\"coin\":");
        return coin == std::string::npos ? -1 : std::stoi(save.substr(coin + 7));
    }

    // Runs the game on `script` from `now`; the save as dumped at the end.
    std::string Run(const std::string& script, int& status, const std::string& now = "2026-12-22 10:00:00") {
        fs::path file = dir / "script.txt";
        std::ofstream(file) << script;
        std::string cmd = "cd " + Quote(dir.string()) + " && " + Quote(PURRHAVEN_EXE) +
                          " --headless --seed 7 --dump-save --now " + Quote(now) + Prefs() + " --script " +
                          Quote(file.string()) + " --screenshot " + Quote((dir / "end.png").string()) +
                          " 2>" + Quote((dir / "stderr.txt").string());
        return Shell(cmd, status);
    }
};

TEST_F(NestRun, TheHatchButtonLetsTheFirstCatOutAndItsWaterBowlArrivesInABox) {
    int status = -1;
    // Before the tap the cat is still in its nest.
    std::string before = Run("wait 0.5\ntap-object Canvas/PlayButton\nwait 2.5\nquit\n", status);
    ASSERT_EQ(status, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_NE(before.find("\"Hatching\":true"), std::string::npos) << before;
    EXPECT_EQ(before.find("\"214\""), std::string::npos) << "no water bowl yet";
    EXPECT_TRUE(fs::exists(dir / "end.png"));
    for (const char* file : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm", "analytics.jsonl"})
        fs::remove(dir / file);

    // The hatch button floats over the nest.
    std::string after = Run(
        "wait 0.5\ntap-object Canvas/PlayButton\nwait 2.5\ntap-object Cat[ID:1]/HatchSleepPanel/LevelUpObj\n"
        "wait 2\nquit\n",
        status);
    ASSERT_EQ(status, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_EQ(after.find("\"Hatching\":true"), std::string::npos) << after;
    EXPECT_NE(after.find("\"214\":{\"itemId\":214,\"itemType\":0,\"unpack\":false}"), std::string::npos)
        << after;
    EXPECT_NE(ReadFile(dir / "analytics.jsonl").find("\"event\":\"10030\""), std::string::npos);

    // The player has been back from a first arcade game; the next start is a day later. The absence
    // left the most rubbish the rules allow; picking a piece up pays a coin, and the thirsty cat,
    // sent by its bubble, opens the water bowl's box, drinks and pays more.
    EditSave({{"\"showBuyCat\":false", "\"showBuyCat\":true"}});
    // The day's reward panel, which opens by itself, is closed; then some piece of rubbish, then the
    // cat's need bubble.
    std::string dayLater = Run(
        "wait 0.5\ntap-object Canvas/PlayButton\nwait 2.5\ntap-object DailyRewardPanel/CloseBtn\nwait 0.5\n"
        "tap-object RubbishParent/*\n"
        "tap-object Cat[ID:1]/EagerCanvas/Bubble\nwait 25\nquit\n",
        status, "2026-12-23 10:00:10");
    ASSERT_EQ(status, 0) << ReadFile(dir / "stderr.txt");
    std::string analytics = ReadFile(dir / "analytics.jsonl");
    EXPECT_NE(analytics.find("\"event\":\"10120\""), std::string::npos) << "a piece was picked up";
    EXPECT_NE(dayLater.find("\"214\":{\"itemId\":214,\"itemType\":0,\"unpack\":true}"), std::string::npos)
        << dayLater;
    EXPECT_GT(CoinOf(dayLater), 1) << "the rubbish coin and the drink's coins";
    EXPECT_NE(dayLater.find("\"offlineDate\":\"2026-12-23 10:00:"), std::string::npos)
        << "the absence is paid";
}

// The second cat from the shop. The shop button shows only once the player has come back from a
// first arcade game (the save flag showBuyCat, which nothing else sets); the house has no arcade game
// yet, so the record is given the flag, and the 305 coins the player has saved up.
TEST_F(NestRun, TheShopSellsTheSecondCatWhoseNestArrivesWithTheDecorationSign) {
    const std::string hatch =
        "wait 0.5\ntap-object Canvas/PlayButton\nwait 2.5\ntap-object Cat[ID:1]/HatchSleepPanel/LevelUpObj\n"
        "wait 2\nquit\n";
    const std::string toShop = "tap-object BuyCatBtn\nwait 0.8\ntap-object BuyCatItem[2]/BuyBtn\nwait 2\n";
    const std::string buy = "wait 0.5\ntap-object Canvas/PlayButton\nwait 2.5\n" + toShop;
    // Back from an arcade game, the day's reward panel opens by itself first; it is closed.
    const std::string closeDailyAndBuy =
        "wait 0.5\ntap-object Canvas/PlayButton\nwait 2.5\ntap-object DailyRewardPanel/CloseBtn\nwait 0.5\n" +
        toShop;
    int status = -1;
    Run(hatch, status);
    ASSERT_EQ(status, 0) << ReadFile(dir / "stderr.txt");
    EditSave({{"\"coin\":0", "\"coin\":305"}});

    // Coins alone do not open the shop: its button is not there.
    std::string notBack = Run(buy + "quit\n", status, "2026-12-22 10:05:00");
    EXPECT_EQ(status, 2) << "a script line that cannot be played";
    EXPECT_NE(ReadFile(dir / "stderr.txt").find("'BuyCatBtn' not found"), std::string::npos);
    EXPECT_EQ(CoinOf(notBack), 305);

    EditSave({{"\"showBuyCat\":false", "\"showBuyCat\":true"}});
    // The new nest is on screen (the camera went to it) with its hatch button.
    std::string bought =
        Run(closeDailyAndBuy + "tap-object Cat[ID:2]/HatchSleepPanel/LevelUpObj\nwait 1\nquit\n", status,
            "2026-12-22 10:10:00");
    std::string log = ReadFile(dir / "stderr.txt");
    ASSERT_EQ(status, 0) << log;
    EXPECT_EQ(log.find("丢失"), std::string::npos) << "every picture and texture is there: " << log;
    EXPECT_NE(bought.find("\"catNum\":2"), std::string::npos) << bought;
    EXPECT_NE(bought.find("\"2\":{\"Id\":2,\"growState\":0,\"unlock\":true"), std::string::npos) << bought;
    EXPECT_NE(bought.find("\"241\":{\"itemId\":241,\"itemType\":0,\"unpack\":false}"), std::string::npos)
        << "the decoration sign waits in a gift box: " << bought;
    EXPECT_EQ(CoinOf(bought), 5);
    std::string stored = Shell(Quote(PURRHAVEN_EXE) + " prefs get save_player_data" + Prefs(), status);
    EXPECT_EQ(CoinOf(stored), 5) << "the balance is saved";
    EXPECT_NE(ReadFile(dir / "analytics.jsonl").find("\"event\":\"10060\""), std::string::npos)
        << "the owned-cat count of two";
}

}  // namespace
