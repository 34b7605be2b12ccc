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

    // Runs the game on `script`; the save as dumped at the end.
    std::string Run(const std::string& script, int& status) {
        fs::path file = dir / "script.txt";
        std::ofstream(file) << script;
        std::string cmd = "cd " + Quote(dir.string()) + " && " + Quote(PURRHAVEN_EXE) +
                          " --headless --seed 7 --dump-save --now '2026-12-22 10:00:00' --prefs " +
                          Quote((dir / "prefs.sqlite3").string()) + " --script " + Quote(file.string()) +
                          " --screenshot " + Quote((dir / "end.png").string()) + " 2>" +
                          Quote((dir / "stderr.txt").string());
        std::string out;
        FILE* pipe = popen(cmd.c_str(), "r");
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
        int raw = pclose(pipe);
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return out;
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
    fs::remove(dir / "prefs.sqlite3");

    // The hatch button floats over the nest at (741, 370) of the reference screen.
    std::string after = Run("wait 0.5\ntap-object Canvas/PlayButton\nwait 2.5\ntap 741 370\nwait 2\nquit\n", status);
    ASSERT_EQ(status, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_EQ(after.find("\"Hatching\":true"), std::string::npos) << after;
    EXPECT_NE(after.find("\"214\":{\"itemId\":214,\"itemType\":0,\"unpack\":false}"), std::string::npos) << after;
    EXPECT_NE(ReadFile(dir / "analytics.jsonl").find("\"event\":\"10030\""), std::string::npos);
}

}  // namespace
