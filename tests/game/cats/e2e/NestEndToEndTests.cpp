// The real executable from a fresh record: the first cat's nest shows its hatch button, a tap on it
// lets the cat out (analytics 10030) and the water bowl (item 214) arrives in a gift box.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class NestRun : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/purrhaven-nest-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Shell(const std::string& cmd, int& status) {
        std::string out;
        FILE* pipe = popen(cmd.c_str(), "r");
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
        int raw = pclose(pipe);
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return out;
    }
    std::string Prefs() const { return " --prefs " + Quote((dir / "prefs.sqlite3").string()); }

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
    fs::path dir;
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
    std::string save = Shell(Quote(PURRHAVEN_EXE) + " prefs get save_player_data" + Prefs(), status);
    ASSERT_EQ(status, 0);
    const std::string notBack = "\"showBuyCat\":false";
    auto flag = save.find(notBack);
    ASSERT_NE(flag, std::string::npos) << save;
    save.replace(flag, notBack.size(), "\"showBuyCat\":true");
    while (!save.empty() && (save.back() == '\n' || save.back() == '\r')) save.pop_back();
    Shell(Quote(PURRHAVEN_EXE) + " prefs set save_player_data " + Quote(save) + Prefs(), status);
    ASSERT_EQ(status, 0);
    // Some piece of rubbish, then the cat's need bubble.
    std::string dayLater =
        Run("wait 0.5\ntap-object Canvas/PlayButton\nwait 2.5\ntap-object RubbishParent/*\n"
            "tap-object Cat[ID:1]/EagerCanvas/Bubble\nwait 25\nquit\n",
            status, "2026-12-23 10:00:10");
    ASSERT_EQ(status, 0) << ReadFile(dir / "stderr.txt");
    std::string analytics = ReadFile(dir / "analytics.jsonl");
    EXPECT_NE(analytics.find("\"event\":\"10120\""), std::string::npos) << "a piece was picked up";
    EXPECT_NE(dayLater.find("\"214\":{\"itemId\":214,\"itemType\":0,\"unpack\":true}"), std::string::npos)
        << dayLater;
    auto coin = dayLater.find("\"coin\":");
    ASSERT_NE(coin, std::string::npos);
    EXPECT_GT(std::stoi(dayLater.substr(coin + 7)), 1) << "the rubbish coin and the drink's coins";
    EXPECT_NE(dayLater.find("\"offlineDate\":\"2026-12-23 10:00:"), std::string::npos)
        << "the absence is paid";
}

}  // namespace
