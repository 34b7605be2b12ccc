// The daily reward through the real executable: the scripts under scripts/ played on successive days
// over one preference store, the record checked after each.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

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

// The options on a script's first line, "# args: --now \"2026-12-22 10:00:00\" ...", split as a shell
// would split them.
std::vector<std::string> ScriptArgs(const fs::path& script) {
    std::ifstream in(script);
    std::string line;
    std::getline(in, line);
    const std::string head = "# args:";
    std::vector<std::string> args;
    if (line.rfind(head, 0) != 0) return args;
    std::string word;
    bool quoted = false, any = false;
    for (char c : line.substr(head.size())) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) args.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) args.push_back(word);
    return args;
}

class DailyRun : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/purrhaven-daily-XXXXXX";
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

    // A player who has come back from a first arcade game (the shop, care and daily buttons show).
    void BackFromAnArcadeGame() {
        int status = -1;
        Shell(
            Quote(PURRHAVEN_EXE) + " prefs set save_player_data " + Quote("{\"showBuyCat\":true}") + Prefs(),
            status);
        ASSERT_EQ(status, 0);
    }

    // Plays tests/e2e/scripts/<name> with its own options over this test's store; the record at exit.
    nlohmann::json Play(const std::string& name) {
        fs::path script = fs::path(PURRHAVEN_E2E_SCRIPTS) / name;
        std::string cmd = "cd " + Quote(dir.string()) + " && " + Quote(PURRHAVEN_EXE) +
                          " --headless --dump-save" + Prefs() + " --script " + Quote(script.string());
        for (const auto& a : ScriptArgs(script)) cmd += " " + Quote(a);
        cmd += " 2>" + Quote((dir / "stderr.txt").string());
        int status = -1;
        std::string out = Shell(cmd, status);
        EXPECT_EQ(status, 0) << name << ": " << ReadFile(dir / "stderr.txt");
        return nlohmann::json::parse(out, nullptr, false);
    }
    // A start on `now` that taps nothing.
    nlohmann::json Start(const std::string& now) {
        int status = -1;
        std::string out =
            Shell(Quote(PURRHAVEN_EXE) + " --headless --dump-save --frames 30 --scene Home --now " +
                      Quote(now) + Prefs() + " 2>/dev/null",
                  status);
        EXPECT_EQ(status, 0);
        return nlohmann::json::parse(out, nullptr, false);
    }

    // "c" claimed, "o" open and waiting, "-" not yet open: one letter per day.
    static std::string Days(const nlohmann::json& save) {
        std::string s;
        for (const auto& d : save["dailyData"])
            s += d["clicked"].get<bool>() ? 'c' : d["canClick"].get<bool>() ? 'o' : '-';
        return s;
    }
    static bool DressOwned(const nlohmann::json& save, int id) {
        return save["dressData"][std::to_string(id)]["unlock"].get<bool>();
    }

    fs::path dir;
};

TEST_F(DailyRun, ThreeDaysClaimThreeSlotsAndASecondStartTheSameDayChangesNothing) {
    BackFromAnArcadeGame();
    nlohmann::json day1 = Play("daily-day1.txt");
    ASSERT_TRUE(day1.is_object());
    EXPECT_EQ(Days(day1), "c------");
    EXPECT_EQ(day1["coin"], 50);
    EXPECT_FALSE(DressOwned(day1, 304));

    nlohmann::json day2 = Play("daily-day2.txt");
    EXPECT_EQ(Days(day2), "cc-----");
    EXPECT_EQ(day2["coin"], 50) << "a hat pays no coins";
    EXPECT_TRUE(DressOwned(day2, 304)) << "the Christmas hat of day 2";

    nlohmann::json day3 = Play("daily-day3.txt");
    EXPECT_EQ(Days(day3), "ccc----");
    EXPECT_EQ(day3["coin"], 150);
    EXPECT_EQ(day3["dailyData"][2]["canClickDate"], "2026-12-24");

    nlohmann::json again = Play("daily-same-day.txt");
    EXPECT_EQ(again["dailyData"], day3["dailyData"]);
    EXPECT_EQ(again["coin"], 150);
    EXPECT_EQ(ReadFile(dir / "stderr.txt").find("丢失"), std::string::npos) << "every picture is there";
}

TEST_F(DailyRun, TwoClaimsTappedATenthApartPayEachOnce) {
    BackFromAnArcadeGame();
    Play("daily-day1.txt");
    nlohmann::json skipped = Start("2026-12-23 09:00:00");
    EXPECT_EQ(Days(skipped), "co-----") << "a start without a claim still opens the day";
    nlohmann::json both = Play("daily-two-claims.txt");
    EXPECT_EQ(Days(both), "ccc----");
    EXPECT_EQ(both["coin"], 150) << "50 from day 1 and the 100 of day 3, once";
    EXPECT_TRUE(DressOwned(both, 304));
    EXPECT_TRUE(fs::exists(dir / "daily-two-claims-present.png"));
}

}  // namespace
