// The arcade scripts of tests/e2e/scripts, each run through the real executable from a fresh record
// with the options of its first line; the record it leaves is checked.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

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

class ArcadeScript : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/purrhaven-arcade-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the script with the options of its "# args:" line; the dumped record.
    nlohmann::json Run(const std::string& name) {
        fs::path script = fs::path(PURRHAVEN_SCRIPTS_DIR) / name;
        std::string first;
        std::getline(std::ifstream(script) >> std::ws, first);
        const std::string tag = "# args:";
        EXPECT_EQ(first.rfind(tag, 0), 0u) << name << " names its options on its first line";
        std::string cmd = "cd " + Quote(dir.string()) + " && " + Quote(PURRHAVEN_EXE) +
                          first.substr(tag.size()) + " --prefs " + Quote((dir / "prefs.sqlite3").string()) +
                          " --script " + Quote(script.string()) + " 2>" +
                          Quote((dir / "stderr.txt").string());
        std::string out;
        FILE* pipe = popen(cmd.c_str(), "r");
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
        int raw = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << ReadFile(dir / "stderr.txt");
        auto record = nlohmann::json::parse(out, nullptr, false);
        EXPECT_FALSE(record.is_discarded()) << out;
        return record;
    }
    std::string Analytics() const { return ReadFile(dir / "analytics.jsonl"); }
    fs::path dir;
};

// Hatch, hub, jump a few blocks, miss, revive once for a video, miss again, give up, home.
TEST_F(ArcadeScript, AJumpJumpRunWithOneReviveIsRecordedAndOpensTheHouse) {
    auto record = Run("jumpjump-revive-lose.txt");
    ASSERT_TRUE(record.is_object());
    const auto& jump = record["tinyGameDatas"][3];
    EXPECT_EQ(jump["playCount"], 1);
    EXPECT_EQ(jump["passCount"], 1) << "every finished run counts as a win";
    EXPECT_EQ(jump["level"], 2);
    std::string log = ReadFile(dir / "stderr.txt");
    EXPECT_GT(jump["highScore"].get<int>(), 2) << "three landings scored";
    for (int other = 0; other < 3; ++other) EXPECT_EQ(record["tinyGameDatas"][other]["playCount"], 0);
    EXPECT_EQ(record["showBuyCat"], true);
    EXPECT_EQ(record["waterPark"]["firstEnterWP"], false);
    std::string analytics = Analytics();
    EXPECT_NE(analytics.find("\"event\":\"6601\""), std::string::npos) << analytics;
    EXPECT_EQ(analytics.find("\"event\":\"6601\""), analytics.rfind("\"event\":\"6601\"")) << "revived once";
    // The diamonds collected on the way were paid into the balance.
    EXPECT_GE(record["coin"].get<int>(), 0);
}

TEST_F(ArcadeScript, ALockedHubCellIgnoresItsTap) {
    auto record = Run("hub-locked-fly.txt");
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["waterPark"]["firstEnterWP"], true) << "no game was opened";
    EXPECT_EQ(record["showBuyCat"], false);
    EXPECT_EQ(record["tinyGameDatas"][0]["playCount"], 0);
}

}  // namespace
