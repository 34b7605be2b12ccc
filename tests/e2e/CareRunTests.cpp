// The care activities played through the real executable by the scripts in scripts/, each started
// with the options on its first line ("# args: ...") and a store of the test's own.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ScriptOptions.h"
#include "engine/core/WallClock.h"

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

// "# args: --scene Home --now "2026-12-22 10:00:00"" -> the words, quotes taken off.
std::vector<std::string> ScriptArgs(const fs::path& script) {
    std::ifstream in(script);
    std::string line;
    std::getline(in, line);
    const std::string head = "# args:";
    EXPECT_EQ(line.rfind(head, 0), 0u) << script;
    return OptionWords(line.substr(std::min(line.size(), head.size())));
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class CareRun : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/purrhaven-care-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        prefs = (dir / "prefs.sqlite3").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    int Shell(const std::string& cmd, std::string& out) {
        FILE* pipe = popen(cmd.c_str(), "r");
        std::array<char, 4096> buf{};
        size_t n;
        out.clear();
        while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
        int raw = pclose(pipe);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    nlohmann::json Record() {
        std::string out;
        EXPECT_EQ(Shell(Quote(PURRHAVEN_EXE) + " prefs get save_player_data --prefs " + Quote(prefs), out),
                  0);
        return nlohmann::json::parse(out);
    }
    void Store(const nlohmann::json& record) {
        std::string out;
        EXPECT_EQ(Shell(Quote(PURRHAVEN_EXE) + " prefs set save_player_data " + Quote(record.dump()) +
                            " --prefs " + Quote(prefs),
                        out),
                  0);
    }
    // A house whose first cat is out of its nest, with the care button shown and today's daily panel
    // already seen; `insects` is the insect activity's stored cool-down end.
    void PrepareHouse(std::optional<std::string> insects = std::nullopt) {
        std::string out;
        ASSERT_EQ(Shell(Quote(PURRHAVEN_EXE) + " --headless --scene Home --frames 2 --log-level off --now " +
                            Quote("2026-12-22 10:00:00") + " --prefs " + Quote(prefs),
                        out),
                  0);
        nlohmann::json record = Record();
        record["catData"]["1"]["Hatching"] = false;
        record["showBuyCat"] = true;
        record["dateShowDailyPanel"] = "2026-12-22";
        if (insects) record["miniGameData"]["1"]["lastPlayDt"] = *insects;
        Store(record);
    }
    // Plays scripts/<name> with its own options; the record at the end, its log in `log`.
    nlohmann::json Play(const std::string& name, std::string* log = nullptr) {
        fs::path script = fs::path(PURRHAVEN_E2E_SCRIPTS) / name;
        std::string cmd = "cd " + Quote(dir.string()) + " && " + Quote(PURRHAVEN_EXE) + " --headless";
        for (const auto& a : ScriptArgs(script)) cmd += " " + Quote(a);
        cmd += " --script " + Quote(script.string()) + " --dump-save --prefs " + Quote(prefs) + " 2>" +
               Quote((dir / "stderr.txt").string());
        std::string out;
        int status = Shell(cmd, out);
        std::string err = ReadFile(dir / "stderr.txt");
        EXPECT_EQ(status, 0) << err;
        if (log) *log = err;
        auto record = nlohmann::json::parse(out, nullptr, false);
        EXPECT_FALSE(record.is_discarded()) << out << err;
        return record;
    }
    // Seconds from the moment the record says the game quit to the end of a cool-down.
    static int64_t RestAfterQuit(const nlohmann::json& record, int id) {
        auto end = engine::DateTime::Parse(
            record["miniGameData"][std::to_string(id)]["lastPlayDt"].get<std::string>());
        auto quit = engine::DateTime::Parse(record["offlineDate"].get<std::string>());
        EXPECT_TRUE(end && quit);
        return end && quit ? end->SecondsSince(*quit) : -1;
    }

    fs::path dir;
    std::string prefs;
};

TEST_F(CareRun, CatchingTheEightInsectsPaysTenOnceAndRestsTheEntryFifteenMinutes) {
    PrepareHouse();
    std::string log;
    auto after = Play("insect-catch.txt", &log);
    EXPECT_EQ(after["coin"], 10);
    EXPECT_EQ(Count(log, "care activity 1 starts"), 1) << "the press during the rest is refused";
    EXPECT_EQ(Count(log, "care activity 1 won"), 1);
    // The win came 2 s + 2 s of the script before the quit: 15 minutes from the win.
    int64_t rest = RestAfterQuit(after, 1);
    EXPECT_GE(rest, 15 * 60 - 5);
    EXPECT_LE(rest, 15 * 60 - 3);
    for (const char* shot : {"insect-catch-half.png", "insect-catch-success.png", "insect-catch-home.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
    // The same press 16 minutes later starts it again.
    Play("insect-chooser-later.txt", &log);
    EXPECT_EQ(Count(log, "care activity 1 starts"), 1) << log;
}

TEST_F(CareRun, LeavingHalfWayAndComingBackPaysOnlyTheFinishedPlay) {
    PrepareHouse();
    std::string log;
    auto after = Play("insect-leave-halfway.txt", &log);
    EXPECT_EQ(Count(log, "care activity 1 starts"), 2);
    EXPECT_EQ(Count(log, "care activity 1 won"), 1);
    EXPECT_EQ(after["coin"], 10);
}

TEST_F(CareRun, AStoredRestThatIsWrongOpensWithinFifteenMinutes) {
    struct Case {
        const char* stored;
        bool opensAtOnce;
    };
    // Two days ahead (the clock was set back) rests 15 minutes at most; not a time rests not at all.
    for (Case c :
         {Case{"2026-12-24 10:00:00", false}, Case{"not a time", true}, Case{"2026-12-22 10:10:00", false}}) {
        SCOPED_TRACE(c.stored);
        PrepareHouse(std::string(c.stored));
        std::string log;
        auto after = Play("insect-chooser.txt", &log);
        EXPECT_EQ(Count(log, "care activity 1 starts"), c.opensAtOnce ? 1 : 0);
        auto stored = after["miniGameData"]["1"]["lastPlayDt"].get<std::string>();
        if (!c.opensAtOnce) {
            auto end = engine::DateTime::Parse(stored);
            ASSERT_TRUE(end) << stored;
            EXPECT_LE(end->SecondsSince(*engine::DateTime::Parse("2026-12-22 10:00:00")), 15 * 60 + 5);
        }
        Play("insect-chooser-later.txt", &log);
        EXPECT_EQ(Count(log, "care activity 1 starts"), 1) << log;
    }
}

TEST_F(CareRun, TheBathOfSevenStepsPaysTenOnce) {
    PrepareHouse();
    std::string log;
    auto after = Play("bath-wash.txt", &log);
    EXPECT_EQ(after["coin"], 10) << log;
    EXPECT_EQ(Count(log, "care activity 3 won"), 1);
    int64_t rest = RestAfterQuit(after, 3);
    EXPECT_GE(rest, 15 * 60 - 4);
    EXPECT_LE(rest, 15 * 60 - 2);
    for (const char* shot :
         {"bath-0-rubbish.png", "bath-2-foam.png", "bath-6-shaving.png", "bath-success.png", "bath-home.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
}

}  // namespace
