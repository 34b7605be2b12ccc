#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "ScriptRun.h"
#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace {

// What one finished process left behind; status is the exit code, or -1 if it did not exit
// normally.
struct Outcome {
    int status;
    std::string out;  // stdout
    std::string err;  // stderr
};

// Makes one shell word of any text by wrapping it in single quotes. A quote inside closes the
// word, adds an escaped quote and opens it again, so it's becomes 'it'\''s'. Paths with spaces and
// whole JSON records pass through the shell unchanged this way.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/purrhaven-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        prefs = (dir / "prefs.sqlite3").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs in the test's folder: a script's own screenshots land there. `env` goes before the command
    // ("env -u DISPLAY"); `input` is a file for its standard input.
    Outcome Purrhaven(const std::vector<std::string>& args, const std::string& env = "",
                      const std::string& input = "") {
        std::string cmd = "cd " + Quote(dir.string()) + " && " + env + " " + Quote(PURRHAVEN_EXE);
        for (auto& a : args) cmd += " " + Quote(a);
        if (!input.empty()) cmd += " <" + Quote(input);
        std::string errFile = (dir / "stderr.txt").string();
        cmd += " 2>" + Quote(errFile);
        Outcome r{};
        FILE* pipe = popen(cmd.c_str(), "r");
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
        int raw = pclose(pipe);
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream e(errFile);
        std::stringstream ss;
        ss << e.rdbuf();
        r.err = ss.str();
        return r;
    }
    Outcome Play(const std::string& now, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--headless", "--frames", "10",    "--dump-save",
                                         "--prefs",    prefs,      "--now", now};
        args.insert(args.end(), more.begin(), more.end());
        return Purrhaven(args);
    }
    // Waits (up to ten seconds) until the stored record counts `opens` starts: a game started in the
    // background has its record in the store then.
    bool StoredOpenCountReaches(int opens) {
        for (int i = 0; i < 200; ++i) {
            Outcome get = Purrhaven({"prefs", "get", "save_player_data", "--prefs", prefs});
            if (get.status == 0 && Field(get.out, "openCount") == opens) return true;
            usleep(50 * 1000);
        }
        return false;
    }
    static int Field(const std::string& json, const std::string& name) {
        auto at = json.find("\"" + name + "\":");
        return at == std::string::npos ? -1 : std::stoi(json.substr(at + name.size() + 3));
    }

    fs::path dir;
    std::string prefs;
};

TEST_F(GameRun, DaysAndOpensAreCountedAcrossRuns) {
    Outcome first = Play("2026-12-22 10:00:00");
    ASSERT_EQ(first.status, 0) << first.err;
    // Searching backwards from position 0 can match only at the very start, so the dump must open
    // with these fields in this order.
    EXPECT_EQ(first.out.rfind("{\"date\":\"2026-12-22\",\"offlineDate\":", 0), 0u) << first.out;
    EXPECT_EQ(Field(first.out, "gameDay"), 1);
    EXPECT_EQ(Field(first.out, "openCount"), 1);
    Outcome sameDay = Play("2026-12-22 18:30:00");
    EXPECT_EQ(Field(sameDay.out, "gameDay"), 1);
    EXPECT_EQ(Field(sameDay.out, "openCount"), 2);
    Outcome later = Play("2026-12-29 09:00:00");
    // A week has passed since the first run, yet the count rises only from 1 to 2: it counts days
    // with play, not calendar days. The open count rises with each run.
    EXPECT_EQ(Field(later.out, "gameDay"), 2);
    EXPECT_EQ(Field(later.out, "openCount"), 3);
}

TEST_F(GameRun, GarbageSaveStartsFreshAndKeepsTheGarbage) {
    // Plants a record that is not valid JSON under the key the game loads its save from.
    ASSERT_EQ(Purrhaven({"prefs", "set", "save_player_data", "{broken", "--prefs", prefs}).status, 0);
    Outcome r = Play("2026-12-22 10:00:00");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Field(r.out, "openCount"), 1);
    // The backup key ends in the run's own clock time: 2026-12-22 10:00:00 becomes
    // 20261222-100000.
    Outcome backup =
        Purrhaven({"prefs", "get", "save_player_data.unreadable.20261222-100000", "--prefs", prefs});
    EXPECT_EQ(backup.status, 0) << backup.err;
    EXPECT_NE(backup.out.find("{broken"), std::string::npos);
}

TEST_F(GameRun, BrokenDataIsNamedAndStopsTheStart) {
    // The damage is done to a copy, because the original assets serve the other tests and the last
    // check of this one.
    fs::copy(PURRHAVEN_ASSETS_DIR, dir / "data", fs::copy_options::recursive);
    {
        // Opening the stream empties the existing table, and the inner block closes it, so the
        // cut-off JSON is complete on disk before the game reads it.
        std::ofstream broken(dir / "data/ExcelAsset/CatNumRuleExcelData.json");
        broken << "{\"items\": [";
    }
    Outcome check = Purrhaven({"validate-data", "--data", (dir / "data").string()});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("CatNumRuleExcelData"), std::string::npos) << check.out;
    Outcome start =
        Purrhaven({"--headless", "--frames", "2", "--prefs", prefs, "--data", (dir / "data").string()});
    EXPECT_EQ(start.status, 1);
    EXPECT_NE(start.err.find("CatNumRuleExcelData"), std::string::npos);
    // Without --data the command checks its default data, which shows that the failure above came
    // from the damaged copy.
    EXPECT_EQ(Purrhaven({"validate-data"}).status, 0);
}

// The decoration and daily tables name pictures: one that does not exist is named, like a broken table.
TEST_F(GameRun, APictureATableNamesThatDoesNotExistIsNamed) {
    struct Case {
        std::string table;  // under ExcelAsset/
        std::function<void(nlohmann::json&)> edit;
        std::string mention;
    };
    const Case cases[] = {
        {"DecorateItemInfoExcelData", [](nlohmann::json& d) { d["items"][0]["ItemIconNameArr"][2] = "Deco_Bed_7"; },
         "DecorateItemInfoExcelData.json: row 1 (Id 401), column ItemIconNameArr: look 2: no picture "
         "\"Decorate/Deco_Bed_7\""},
        {"DailyRewardData", [](nlohmann::json& d) { d["list"][1]["dressSprite"] = "hta"; },
         "DailyRewardData.json: row 2, column dressSprite: no picture \"hta\""},
    };
    for (const auto& c : cases) {
        fs::path data = dir / "data";
        fs::remove_all(data);
        fs::copy(PURRHAVEN_ASSETS_DIR, data, fs::copy_options::recursive);
        const fs::path table = data / "ExcelAsset" / (c.table + ".json");
        auto document = nlohmann::json::parse(scriptrun::ReadFile(table));
        c.edit(document);
        std::ofstream(table) << document.dump();
        Outcome check = Purrhaven({"validate-data", "--data", data.string()});
        EXPECT_EQ(check.status, 1) << c.mention;
        EXPECT_NE(check.out.find(c.mention), std::string::npos) << check.out;
    }
    EXPECT_EQ(Purrhaven({"validate-data"}).status, 0) << "every shipped picture exists";
}

// A broken scene or prefab is named, with what is wrong in it, and the game does not start on it
// (it used to start to a black window, or a coin that silently paid nothing).
TEST_F(GameRun, BrokenScenesAndPrefabsAreNamedAndStopTheStart) {
    struct Case {
        std::string file;  // under the data folder
        std::function<void(nlohmann::json&)> edit;
        std::string mention;
    };
    const Case cases[] = {
        {"Scenes/Title.json", [](nlohmann::json& d) { d["objects"][0]["components"] = "camera"; },
         "Scenes/Title.json: object Main Camera: \"components\" must be a list"},
        {"Scenes/Title.json",
         [](nlohmann::json& d) { d["objects"][3]["components"][0]["playBtn"] = {{"ref", "Canvas/Nowhere"}}; },
         "field playBtn: reference \"Canvas/Nowhere\""},
        {"Prefabs/Coin.json", [](nlohmann::json& d) { d["objects"][0]["components"][0]["type"] = "Colider"; },
         "Prefabs/Coin.json: object Coin: unknown component type \"Colider\""},
        {"Prefabs/Coin.json", [](nlohmann::json& d) { d["objects"][0]["components"].push_back({{"type", "Animator"}, {"controller", "Animators/Nothing"}}); },
         "no animator controller \"Animators/Nothing\""},
        {"UI/VideoInterlude.json", [](nlohmann::json& d) { d["objects"][0]["components"][2]["closeBtn"] = 3; },
         "UI/VideoInterlude.json: object VideoInterlude, component VideoInterlude, field closeBtn"},
        {"Scenes/JumpUp.json",
         [](nlohmann::json& d) {
             for (auto& o : d["objects"])
                 for (auto& c : o["components"])
                     if (c.contains("stagePrefab")) c["stagePrefab"] = "Prefabs/JumpUp/Gone";
         },
         "there is no prefab \"Prefabs/JumpUp/Gone\""},
        {"Scenes/Home.json",
         [](nlohmann::json& d) {
             // The house's wall decoration, somewhere among the objects' children.
             std::function<void(nlohmann::json&)> edit = [&](nlohmann::json& node) {
                 if (node.is_object() && node.contains("wallTextures")) node["wallTextures"][1] = "Wall_9";
                 if (node.is_structured())
                     for (auto& inner : node) edit(inner);
             };
             edit(d);
         },
         "field wallTextures[1]: no decoration picture \"DecoratreTexture/Wall_9\""},
    };
    for (const auto& c : cases) {
        fs::path data = dir / "data";
        fs::remove_all(data);
        fs::copy(PURRHAVEN_ASSETS_DIR, data, fs::copy_options::recursive);
        auto document = nlohmann::json::parse(scriptrun::ReadFile(data / c.file));
        c.edit(document);
        std::ofstream(data / c.file) << document.dump();

        Outcome check = Purrhaven({"validate-data", "--data", data.string()});
        EXPECT_EQ(check.status, 1) << c.mention;
        EXPECT_NE(check.out.find(c.mention), std::string::npos) << check.out;
        Outcome start = Purrhaven({"--headless", "--frames", "2", "--prefs", prefs, "--data", data.string()});
        EXPECT_EQ(start.status, 1) << c.mention;
        EXPECT_NE(start.err.find(c.mention), std::string::npos) << start.err;
        EXPECT_NE(start.err.find("not starting"), std::string::npos);
    }
    // A document that is not JSON at all.
    { std::ofstream(dir / "data/Prefabs/Coin.json") << "{\"objects\": ["; }
    Outcome check = Purrhaven({"validate-data", "--data", (dir / "data").string()});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("Prefabs/Coin.json: malformed JSON"), std::string::npos) << check.out;
    // A start that asks for a picture has its renderer starting beside the check: it stops as cleanly.
    Outcome pictured = Purrhaven({"--headless", "--frames", "2", "--prefs", prefs, "--data", (dir / "data").string(),
                                  "--screenshot", (dir / "never.png").string()});
    EXPECT_EQ(pictured.status, 1);
    EXPECT_NE(pictured.err.find("not starting"), std::string::npos) << pictured.err;
    EXPECT_FALSE(fs::exists(dir / "never.png"));
    // One nested far past the reader's limit is named as well, not a crash of the checker.
    {
        std::ofstream deep(dir / "data/Prefabs/Coin.json");
        deep << "{\"objects\": " << std::string(100000, '[') << std::string(100000, ']') << "}";
    }
    check = Purrhaven({"validate-data", "--data", (dir / "data").string()});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("Prefabs/Coin.json: malformed JSON"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("nested deeper than"), std::string::npos) << check.out;
}

// A start remembers data that passed the check; a document broken since, even one that keeps its
// size, is found by the next start all the same. Data written a moment ago is not remembered (its time
// stamps could not yet tell a second write in the same tick).
TEST_F(GameRun, ARememberedCheckDoesNotHideADocumentBrokenSince) {
    fs::path data = dir / "data";
    fs::copy(PURRHAVEN_ASSETS_DIR, data, fs::copy_options::recursive);
    const fs::path memory = dir / "cache/purrhaven/checked-data";
    const std::string env = "XDG_CACHE_HOME=" + Quote((dir / "cache").string());
    const std::vector<std::string> start = {"--headless", "--frames", "2", "--prefs", prefs, "--data", data.string()};
    ASSERT_EQ(Purrhaven(start, env).status, 0);
    EXPECT_FALSE(fs::exists(memory)) << "the copy was made a moment ago";
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    ASSERT_EQ(Purrhaven(start, env).status, 0);
    ASSERT_TRUE(fs::exists(memory));

    std::string coin = scriptrun::ReadFile(data / "Prefabs/Coin.json");
    const std::string type = "\"SphereCollider\"";
    auto at = coin.find(type);
    ASSERT_NE(at, std::string::npos);
    coin.replace(at, type.size(), "\"SphereColider!\"");
    std::ofstream(data / "Prefabs/Coin.json", std::ios::trunc) << coin;
    Outcome broken = Purrhaven(start, env);
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("Prefabs/Coin.json: object Coin: unknown component type \"SphereColider!\""),
              std::string::npos)
        << broken.err;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The command line's own faults: each is refused with the right status, says what is wrong, and
// says it once.
TEST_F(GameRun, CommandLineFaultsAreNamedOnceWithTheirStatus) {
    fs::create_directory(dir / "folder");
    { std::ofstream(dir / "missing-object.txt") << "wait 0.2\ntap-object Canvas/NoSuchButton\n"; }
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string mention;  // once in stderr
    };
    const std::vector<Case> cases = {
        {{"--scene", "Nowhere"}, 2, "there is no scene \"Nowhere\"; the scenes are Title (0), Home (1)"},
        {{"--scene", "99"}, 2, "Showcase, render-demo"},
        {{"--script", (dir / "folder").string()}, 2, "is a folder, not a file"},
        {{"--script", (dir / "absent.txt").string()}, 2, "cannot read input script"},
        {{"--script", (dir / "missing-object.txt").string()}, 2, "line 2: tap-object: object 'Canvas/NoSuchButton'"},
        {{"--frames", "many"}, 2, "--frames takes a whole number"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--headless", "--prefs", prefs};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Outcome r = Purrhaven(args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1] << ": " << r.err;
        EXPECT_EQ(Count(r.err, c.mention), 1u) << r.err;
    }
}

// The usage of the prefs command is the form that works, and a value too long for an argument (a
// save record over 128 KiB) is given on standard input with "-".
TEST_F(GameRun, PrefsTakesAValueFromStandardInputAndShowsAUsageThatWorks) {
    Outcome usage = Purrhaven({"prefs"});
    EXPECT_EQ(usage.status, 2);
    const std::string shown = "usage: purrhaven prefs list | get KEY | set [--int] KEY VALUE|- | delete KEY [--prefs PATH]";
    EXPECT_NE(usage.err.find(shown), std::string::npos) << usage.err;
    EXPECT_EQ(Purrhaven({"prefs", "list", "--prefs", prefs}).status, 0) << "the usage's own order";

    std::string record = "{\"showBuyCat\":true,\"note\":\"" + std::string(200 * 1024, 'm') + "\"}";
    fs::path input = dir / "record.json";
    { std::ofstream(input) << record << "\n"; }
    Outcome set = Purrhaven({"prefs", "set", "save_player_data", "-", "--prefs", prefs}, "", input.string());
    ASSERT_EQ(set.status, 0) << set.err;
    Outcome get = Purrhaven({"prefs", "get", "save_player_data", "--prefs", prefs});
    EXPECT_EQ(get.out, record + "\n");
}

// A store the game cannot write: it plays, says so once (not at every save) and ends with status 1.
TEST_F(GameRun, AReadOnlyStoreIsSaidOnceAndFailsTheRun) {
    ASSERT_EQ(Play("2026-12-22 10:00:00").status, 0);
    // Root writes through a file's modes; an immutable file stops root too, where the file system has it.
    bool readOnly = std::system(("chattr +i " + Quote(prefs) + " 2>/dev/null").c_str()) == 0;
    if (!readOnly && geteuid() != 0) readOnly = chmod(prefs.c_str(), 0444) == 0;
    if (!readOnly) GTEST_SKIP() << "cannot make the store read-only here";
    Outcome r = Purrhaven({"--headless", "--seconds", "40", "--scene", "Home", "--prefs", prefs});
    std::system(("chattr -i " + Quote(prefs) + " 2>/dev/null").c_str());
    chmod(prefs.c_str(), 0644);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(Count(r.err, "save record not saved"), 1u) << r.err;
}

// Without a display and without --headless the game says it runs offscreen and how to stop it; on a
// machine without a sound card the sound library's own noise stays out, the game's line says so.
TEST_F(GameRun, WithoutADisplayTheRunSaysItIsOffscreenAndHowToStop) {
    Outcome r = Purrhaven({"--frames", "3", "--prefs", prefs}, "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Count(r.err, "runs offscreen"), 1u) << r.err;
    EXPECT_NE(r.err.find("Ctrl+C"), std::string::npos);
    EXPECT_EQ(r.err.find("ALSA lib"), std::string::npos) << r.err;
    if (r.err.find("audio:") != std::string::npos) {
        EXPECT_NE(r.err.find("sound is off"), std::string::npos) << r.err;
    }

    // Ctrl+C ends an endless run in order: the record is saved and the status is 0.
    pid_t run = fork();
    ASSERT_GE(run, 0);
    if (run == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        execl(PURRHAVEN_EXE, "purrhaven", "--scene", "Home", "--prefs", prefs.c_str(), "--log-level", "off",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    bool started = StoredOpenCountReaches(2);
    if (!started) kill(run, SIGKILL);
    ASSERT_TRUE(started);
    kill(run, SIGINT);
    int raw = 0;
    waitpid(run, &raw, 0);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw;
}

TEST_F(GameRun, WrongCommandLinesAndWrongStoresAreRefused) {
    // One case each for a count that is no number, a time that can't be parsed, an unknown option
    // and an option without its value.
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--frames", "many"}, {"--now", "yesterday"}, {"--unknown"}, {"--seed"}}) {
        Outcome r = Purrhaven(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
    }
    fs::path notAStore = dir / "notes.txt";
    { std::ofstream(notAStore) << "my notes"; }
    Outcome r = Purrhaven({"--headless", "--frames", "2", "--prefs", notAStore.string()});
    EXPECT_EQ(r.status, 1);
    std::ifstream in(notAStore);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    // Refusing the file is not enough: its contents must also survive the attempt to open it.
    EXPECT_EQ(kept, "my notes");
}

TEST_F(GameRun, ScreenshotShowsTheSceneItsInterfaceAndItsText) {
    std::string png = (dir / "showcase.png").string();
    Outcome r = Purrhaven(
        {"--headless", "--scene", "Showcase", "--frames", "5", "--screenshot", png, "--prefs", prefs});
    ASSERT_EQ(r.status, 0) << r.err;
    auto shot = engine::Texture::LoadFromFile(png);
    ASSERT_TRUE(shot);
    // The pixel positions below hold only for this picture width, so another size stops the test
    // here.
    ASSERT_EQ(shot->width(), 1334);
    auto red = shot->GetPixel(665, 440);  // the red box in the middle of the floor
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.g, 80);
    auto button = shot->GetPixel(540, 690);  // the orange play button at the bottom
    EXPECT_GT(button.r, 200);
    EXPECT_GT(button.g, 100);
    EXPECT_LT(button.b, 100);
    // Counts pixels with low blue in a field of 420 by 65, which is 27300 pixels. More than 500
    // must be dark, so a few stray ones can't pass for a title.
    int ink = 0;  // dark title letters at the top, over a light sky
    for (int x = 460; x < 880; ++x)
        for (int y = 45; y < 110; ++y) ink += shot->GetPixel(x, y).b < 120;
    EXPECT_GT(ink, 500);
}

TEST_F(GameRun, TitleSwitchesAreSavedAndCounted) {
    fs::path script = dir / "title.txt";
    {
        std::ofstream out(script);
        out << "wait 0.5\ntap-object Canvas/SoundSwitch\nwait 0.5\ntap-object Canvas/MusicSwitch\nwait "
               "0.2\nquit\n";
    }
    Outcome r = Purrhaven({"--headless", "--script", script.string(), "--dump-save", "--prefs", prefs,
                           "--now", "2026-12-22 10:00:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"sound\":false"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"music\":false"), std::string::npos);
    // The analytics log is looked for in the same folder as the preference store.
    std::ifstream log(dir / "analytics.jsonl");
    std::string all((std::istreambuf_iterator<char>(log)), {});
    for (const char* code : {"\"10010\"", "\"10220\"", "\"10230\""})
        EXPECT_NE(all.find(code), std::string::npos) << code << " in " << all;
}

TEST_F(GameRun, PlayOnTheTitleOpensTheHouse) {
    fs::path script = dir / "play.txt";
    { std::ofstream(script) << "wait 0.5\ntap-object Canvas/PlayButton\nwait 2\nquit\n"; }
    Outcome r = Purrhaven({"--headless", "--script", script.string(), "--dump-save", "--prefs", prefs,
                           "--now", "2026-12-22 10:00:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The house topped the record up (the starter cat, hatching) and wrote the quit time.
    EXPECT_EQ(Field(r.out, "catNum"), 1);
    EXPECT_NE(r.out.find("\"Hatching\":true"), std::string::npos) << r.out;
    // The script waits 0.5 + 2 seconds from 10:00:00, and the saved time drops the fraction,
    // giving 10:00:02.
    EXPECT_NE(r.out.find("\"offlineDate\":\"2026-12-22 10:00:02\""), std::string::npos) << r.out;
}

// A second copy of the game on the store of a running one refuses to start, naming the store, so that
// neither overwrites the other's progress; the prefs command still reads the store meanwhile.
TEST_F(GameRun, ASecondCopyOnTheSameStoreRefusesToStart) {
    pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        execl(PURRHAVEN_EXE, "purrhaven", "--headless", "--seconds", "100000000", "--prefs", prefs.c_str(),
              "--log-level", "off", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The first copy holds the store once its record is there.
    ASSERT_TRUE(StoredOpenCountReaches(1));
    Outcome second = Play("2026-12-22 10:00:00");
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("another copy of the game is already playing on the store " + prefs),
              std::string::npos)
        << second.err;
    Outcome list = Purrhaven({"prefs", "list", "--prefs", prefs});
    EXPECT_EQ(list.status, 0) << list.err;
    kill(first, SIGKILL);
    int raw = 0;
    waitpid(first, &raw, 0);

    // Once the first copy is gone the store is free again, and nothing was counted twice.
    Outcome after = Play("2026-12-22 10:00:00");
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(Field(after.out, "openCount"), 2);
}

// The house with the starter cat out of its nest, the first bowls unpacked, and the given need levels
// (drink, eat, toilet, sleep, bathe) last advanced at `since`.
class HouseRun : public GameRun {
protected:
    // Lets the game create a valid save with one short run, then changes only the fields a test
    // depends on and writes it back. This way the rest of the record keeps the shape the game
    // itself produces. `levels` must follow the order given above, because the array is stored as
    // it is.
    nlohmann::json PrepareHouse(std::vector<int> levels, const std::string& since) {
        Outcome first = Purrhaven({"--headless", "--scene", "Home", "--frames", "2", "--prefs", prefs,
                                   "--now", "2026-12-22 10:00:00", "--log-level", "off"});
        // The fatal ASSERT form can't be used in a function that returns a value. A failed run is
        // recorded here, and parsing the missing record would then throw.
        EXPECT_EQ(first.status, 0) << first.err;
        auto record =
            nlohmann::json::parse(Purrhaven({"prefs", "get", "save_player_data", "--prefs", prefs}).out);
        auto& cat = record["catData"]["1"];
        cat["Hatching"] = false;
        cat["EagerValues"] = levels;
        cat["lastEagerDt"] = since;
        for (int id : {214, 215})
            record["itemData"][std::to_string(id)] = {{"itemId", id}, {"itemType", 0}, {"unpack", true}};
        record["firshDrink"] = false;
        EXPECT_EQ(Purrhaven({"prefs", "set", "save_player_data", record.dump(), "--prefs", prefs}).status, 0);
        return record;
    }
    // Plays the script lines in the house and returns the final record. The fixed seed keeps
    // random choices the same between test runs. Passing `log` also raises the log level to debug
    // and hands back the error stream, where the log lines arrive.
    nlohmann::json RunScript(const std::string& lines, const std::string& now, std::string* log = nullptr) {
        fs::path script = dir / "house.txt";
        { std::ofstream(script) << lines; }
        Outcome r =
            Purrhaven({"--headless", "--scene", "Home", "--script", script.string(), "--dump-save", "--prefs",
                       prefs, "--now", now, "--seed", "3", "--log-level", log ? "debug" : "info"});
        EXPECT_EQ(r.status, 0) << r.err;
        if (log) *log = r.err;
        return nlohmann::json::parse(r.out);
    }
};

TEST_F(HouseRun, AThirstyCatGoesToTheBowlWhenItsBubbleIsTappedDrinksAndPays) {
    PrepareHouse({0, 800, 100, 100, 100}, "2026-12-22 10:00");
    // Coins lie where they fell for ten seconds before they fly to the counter.
    auto after = RunScript("wait 1\ntap-object CatGenerateNode/Cat[ID:1]/EagerCanvas/Bubble\nwait 30\nquit\n",
                           "2026-12-22 10:00:30");
    EXPECT_GT(after["coin"].get<int>(), 0);
    EXPECT_GT(after["catData"]["1"]["EagerValues"][0].get<int>(), 400);  // it drank
}

// Carried onto the food bowl, a cat that is not hungry refuses and goes back; a hungry one eats.
TEST_F(HouseRun, ACatDroppedOnTheFoodBowlEatsOnlyWhenHungry) {
    const std::string drop =
        "wait 1\ndrag-object CatGenerateNode/Cat[ID:1] onto ItemGenerateNode/FoodBowl_01\nwait 8\nquit\n";
    // Both cases use the same store, so PrepareHouse has to set the levels again before the second
    // one.
    for (int eat : {700, 100}) {
        PrepareHouse({800, eat, 100, 100, 100}, "2026-12-22 10:00");
        std::string log;
        auto after = RunScript(drop, "2026-12-22 10:00:30", &log);
        // The refusal is searched for in the debug log, which is why this test passes a log
        // pointer.
        bool refused = log.find("cat 1 refuses FoodBowl_01") != std::string::npos;
        int eatAfter = after["catData"]["1"]["EagerValues"][1].get<int>();
        // At 700 the cat must refuse, and its level may sink a little but must stay above 500. At
        // 100 it must eat and end above 100 + 200 = 300, more than a small drift.
        if (eat > 500) {
            EXPECT_TRUE(refused) << log;
            EXPECT_LE(eatAfter, eat);
            EXPECT_GT(eatAfter, 500);
        } else {
            EXPECT_FALSE(refused) << log;
            EXPECT_GT(eatAfter, eat + 200) << "the hungry cat ate";
        }
    }
}

TEST_F(HouseRun, ACatAwayForNinetyMinutesCatchesUp) {
    // From 08:30 to 10:00 is the ninety minutes to catch up; the script itself adds only a tenth
    // of a second.
    auto before = PrepareHouse({500, 500, 100, 100, 100}, "2026-12-22 08:30");
    auto after = RunScript("wait 0.1\nquit\n", "2026-12-22 10:00:00");
    auto& levels = after["catData"]["1"]["EagerValues"];
    // Every level moved by 90 minutes' worth (the house tables: drink and eat fall, the rest rise).
    EXPECT_LT(levels[0].get<int>(), 500);
    EXPECT_LT(levels[1].get<int>(), 500);
    EXPECT_GT(levels[2].get<int>(), 100);
    // The stored time moves up to the present minute, so the same absence is not counted again at
    // the next start.
    EXPECT_EQ(after["catData"]["1"]["lastEagerDt"], "2026-12-22 10:00");
}

// The scripts under tests/e2e/scripts/, each with its options on its first line ("# args: ..."), run
// from a fresh record; the record as dumped at the end.
class ScriptRun : public GameRun {
protected:
    // The analytics events sent during the run, one JSON object a line.
    std::string Analytics() {
        std::ifstream log(dir / "analytics.jsonl");
        return std::string((std::istreambuf_iterator<char>(log)), {});
    }
    Outcome PlayScript(const std::string& name) {
        fs::path script = fs::path(PURRHAVEN_E2E_SCRIPTS) / name;
        std::vector<std::string> args = scriptrun::ScriptArgs(script);
        EXPECT_FALSE(args.empty()) << name << " names its options on its first line";
        for (const std::string& a : {std::string("--headless"), std::string("--dump-save"),
                                     std::string("--prefs"), prefs, std::string("--script"), script.string()})
            args.push_back(a);
        return Purrhaven(args);
    }
};

// Hatch, drink, pan away from the food bowl's box: the arrow towards it shows, and it glides the
// camera back to the box, which can then be opened.
TEST_F(ScriptRun, GiftBoxArrowGlidesTheCameraToTheBoxOutOfView) {
    Outcome r = PlayScript("giftbox-arrow.txt");
    ASSERT_EQ(r.status, 0) << r.err;  // the arrow was there to be tapped, the box there to be opened
    auto record = nlohmann::json::parse(r.out);
    EXPECT_FALSE(record["catData"]["1"]["Hatching"].get<bool>());
    EXPECT_FALSE(record["firshDrink"].get<bool>()) << "the cat drank";
    EXPECT_TRUE(record["itemData"]["214"]["unpack"].get<bool>());
    EXPECT_TRUE(record["itemData"]["215"]["unpack"].get<bool>()) << "the box the arrow led to is open";
}

// Hatch, open the hub from the main panel, open jump-jump, jump three blocks, miss, revive once for a
// video, miss again, give up, go home: the play is recorded and the house economy opens.
TEST_F(ScriptRun, AJumpJumpRunWithOneReviveIsRecordedAndOpensTheHouse) {
    Outcome r = PlayScript("jumpjump-revive-lose.txt");
    ASSERT_EQ(r.status, 0) << r.err;  // every panel was there to be tapped
    auto record = nlohmann::json::parse(r.out);
    const auto& jump = record["tinyGameDatas"][3];
    EXPECT_EQ(jump["playCount"], 1);
    EXPECT_EQ(jump["passCount"], 1) << "every finished run counts as a win";
    EXPECT_EQ(jump["level"], 2);
    EXPECT_GE(jump["highScore"].get<int>(), 3) << "three landings scored";
    for (int other = 0; other < 3; ++other) EXPECT_EQ(record["tinyGameDatas"][other]["playCount"], 0);
    EXPECT_TRUE(record["showBuyCat"].get<bool>());
    EXPECT_FALSE(record["waterPark"]["firstEnterWP"].get<bool>());
    std::ifstream log(dir / "analytics.jsonl");
    std::string analytics((std::istreambuf_iterator<char>(log)), {});
    auto revive = analytics.find("\"event\":\"6601\"");
    EXPECT_NE(revive, std::string::npos) << analytics;
    EXPECT_EQ(revive, analytics.rfind("\"event\":\"6601\"")) << "revived once";
}

// The end-panel analytics texts and revive codes the run sent, in order.
std::vector<std::string> Events(const fs::path& analytics) {
    std::vector<std::string> events;
    std::ifstream in(analytics);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) events.push_back(nlohmann::json::parse(line)["event"].get<std::string>());
    return events;
}

// Bounce level 1 from a fresh record, won with steady taps: the record advances a level and a win, the
// end panel's text says level 1 won, and home is reached from the end panel.
TEST_F(ScriptRun, BounceLevelOneIsWonAndRecorded) {
    Outcome r = PlayScript("bounce-win1.txt");
    ASSERT_EQ(r.status, 0) << r.err;  // the end panel was there to be tapped
    auto record = nlohmann::json::parse(r.out);
    const auto& bounce = record["tinyGameDatas"][2];
    EXPECT_EQ(bounce["level"], 2);
    EXPECT_EQ(bounce["passCount"], 1);
    EXPECT_EQ(bounce["playCount"], 1);
    EXPECT_EQ(bounce["highScore"], 6) << "the six gates of level 1";
    EXPECT_GE(record["coin"].get<int>(), 15) << "the win's coins";
    EXPECT_TRUE(record["showBuyCat"].get<bool>()) << "left through the way home";
    EXPECT_EQ(Events(dir / "analytics.jsonl"), std::vector<std::string>{"2011"});
}

// Bounce level 1 lost: a fall, one revive for a video, another fall, give up: a play but no win.
TEST_F(ScriptRun, BounceLostWithOneReviveThenGivenUp) {
    Outcome r = PlayScript("bounce-revive-giveup.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    auto record = nlohmann::json::parse(r.out);
    const auto& bounce = record["tinyGameDatas"][2];
    EXPECT_EQ(bounce["level"], 1);
    EXPECT_EQ(bounce["passCount"], 0);
    EXPECT_EQ(bounce["playCount"], 1);
    // The revived pet waited for the script's taps (the tap on the revive button started nothing) and
    // passed the second gate with them.
    EXPECT_EQ(bounce["highScore"], 2);
    EXPECT_EQ(Events(dir / "analytics.jsonl"), (std::vector<std::string>{"10410", "2010"}));
}

// Esc in an arcade game presses what a tap would: the game's back button while playing, the revive
// offer's give-up and the end panel's home button when they are open (the back button lies under
// their shade); and in the bubble game the start popup's close and the game's pause, back to the map.
TEST_F(ScriptRun, EscInAnArcadeGameClosesItsPanelOrLeaves) {
    Outcome r = PlayScript("jumpjump-esc.txt");
    ASSERT_EQ(r.status, 0) << r.err;  // the house was back for each tap on it
    auto record = nlohmann::json::parse(r.out);
    const auto& jump = record["tinyGameDatas"][3];
    EXPECT_EQ(jump["playCount"], 1) << "the run left at once is not a play; the one given up is";
    EXPECT_TRUE(record["showBuyCat"].get<bool>());
    EXPECT_EQ(Count(Analytics(), "\"event\":\"6601\""), 0u) << "Esc never watches the revive video";

    Outcome bubble = PlayScript("bubble-esc.txt");
    EXPECT_EQ(bubble.status, 0) << bubble.err;  // the map's level button was there again
}

// The fly game records its plays in tinyGameDatas[0] and sends the end panel's text of the level played.
class FlyRun : public ScriptRun {
protected:
    // A record that has reached fly level `level` (made by a first short run).
    void StartAtLevel(int level) {
        Outcome first = Purrhaven({"--headless", "--frames", "2", "--prefs", prefs, "--now",
                                   "2026-12-22 10:00:00", "--log-level", "off"});
        ASSERT_EQ(first.status, 0) << first.err;
        auto record =
            nlohmann::json::parse(Purrhaven({"prefs", "get", "save_player_data", "--prefs", prefs}).out);
        record["tinyGameDatas"][0]["level"] = level;
        ASSERT_EQ(Purrhaven({"prefs", "set", "save_player_data", record.dump(), "--prefs", prefs}).status, 0);
    }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

// Level 1 won in four launches: the level goes up, a win and a play are counted, 15 coins are paid
// besides the coins picked up on the way, and the end panel's text 1011 is sent.
TEST_F(FlyRun, WinningLevelOneRaisesTheLevelAndSends1011) {
    Outcome r = PlayScript("fly-win1.txt");
    ASSERT_EQ(r.status, 0) << r.err;  // the end panel was there to be tapped
    auto record = nlohmann::json::parse(r.out);
    const auto& fly = record["tinyGameDatas"][0];
    EXPECT_EQ(fly["level"], 2);
    EXPECT_EQ(fly["passCount"], 1);
    EXPECT_EQ(fly["playCount"], 1);
    EXPECT_EQ(fly["highScore"], 4) << "the score is the platform reached";
    EXPECT_GE(record["coin"].get<int>(), 15);
    std::string analytics = Analytics();
    EXPECT_EQ(Count(analytics, "\"event\":\"1011\""), 1u) << analytics;
    EXPECT_EQ(Count(analytics, "\"event\":\"10400\""), 0u) << "no revive";
}

// A free retry on the first platform, one platform reached, a fall, one revive for a video (10400), a
// second fall, a give-up: one lost play of level 1 (1010), the level unchanged.
TEST_F(FlyRun, AFallRevivedOnceThenGivenUpIsOneLostPlay) {
    Outcome r = PlayScript("fly-revive-giveup.txt");
    ASSERT_EQ(r.status, 0) << r.err;  // the revive and end panels were there to be tapped
    auto record = nlohmann::json::parse(r.out);
    const auto& fly = record["tinyGameDatas"][0];
    EXPECT_EQ(fly["level"], 1);
    EXPECT_EQ(fly["passCount"], 0);
    EXPECT_EQ(fly["playCount"], 1);
    EXPECT_EQ(fly["highScore"], 1);
    std::string analytics = Analytics();
    EXPECT_EQ(Count(analytics, "\"event\":\"10400\""), 1u) << analytics;
    EXPECT_EQ(Count(analytics, "\"event\":\"1010\""), 1u) << analytics;
    auto revive = analytics.find("\"event\":\"10400\"");
    EXPECT_LT(revive, analytics.find("\"event\":\"1010\"")) << "revived before giving up";
}

// Level 3 gives the toy disk (item 232) for a win, and no coins besides those picked up on the way.
TEST_F(FlyRun, AnItemGiftReachesTheHouseInsteadOfCoins) {
    StartAtLevel(3);
    Outcome r = PlayScript("fly-level3-gift.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    auto record = nlohmann::json::parse(r.out);
    EXPECT_EQ(record["tinyGameDatas"][0]["level"], 4);
    ASSERT_TRUE(record["itemData"].contains("232")) << "the gift is in the house";
    EXPECT_FALSE(record["itemData"]["232"]["unpack"].get<bool>()) << "in its box";
    EXPECT_LT(record["coin"].get<int>(), 15) << "no coins for the win";
    EXPECT_EQ(Count(Analytics(), "\"event\":\"1031\""), 1u);
}

// The fly game's cell is locked (its cat is not owned): a tap opens nothing.
TEST_F(ScriptRun, ALockedHubCellIgnoresItsTap) {
    Outcome r = PlayScript("hub-locked-fly.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    auto record = nlohmann::json::parse(r.out);
    EXPECT_TRUE(record["waterPark"]["firstEnterWP"].get<bool>()) << "no game was opened";
    EXPECT_FALSE(record["showBuyCat"].get<bool>());
}

// Dress-up and decoration from a fresh store given a house whose starter cat is out of its nest, with
// 500 coins, the decoration sign, the sofa, the carpet and the first bed unpacked.
class DressDecorateRun : public ScriptRun {
protected:
    void PrepareHouse(const std::function<void(nlohmann::json&)>& more = {}) {
        Outcome first = Purrhaven({"--headless", "--scene", "Home", "--frames", "2", "--prefs", prefs,
                                   "--now", "2026-12-22 10:00:00", "--log-level", "off"});
        ASSERT_EQ(first.status, 0) << first.err;
        auto record =
            nlohmann::json::parse(Purrhaven({"prefs", "get", "save_player_data", "--prefs", prefs}).out);
        record["catData"]["1"]["Hatching"] = false;
        record["coin"] = 500;
        for (int id : {214, 215, 241, 250, 251, 201})
            record["itemData"][std::to_string(id)] = {{"itemId", id}, {"itemType", 0}, {"unpack", true}};
        if (more) more(record);
        ASSERT_EQ(Purrhaven({"prefs", "set", "save_player_data", record.dump(), "--prefs", prefs}).status, 0);
    }
    nlohmann::json Played(const std::string& script) {
        Outcome r = PlayScript(script);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.status == 0 ? nlohmann::json::parse(r.out) : nlohmann::json();
    }
    // A later start of the house, drawn into `png`.
    nlohmann::json Restart(const std::string& png) {
        Outcome r =
            Purrhaven({"--headless", "--scene", "Home", "--frames", "30", "--now", "2026-12-22 11:00:00",
                       "--seed", "3", "--screenshot", (dir / png).string(), "--dump-save", "--prefs", prefs});
        EXPECT_EQ(r.status, 0) << r.err;
        lastErr = r.err;
        return r.status == 0 ? nlohmann::json::parse(r.out) : nlohmann::json();
    }
    // Colour steps along a row of the living room's back wall (between the cabinet and the divider,
    // under the window): a plain wall has none, a striped one many.
    int WallSteps(const std::string& png) {
        auto shot = engine::Texture::LoadFromFile((dir / png).string());
        EXPECT_TRUE(shot) << png;
        if (!shot) return -1;
        int steps = 0;
        for (int x = 421; x < 760; ++x) {
            auto a = shot->GetPixel(x - 1, 300), b = shot->GetPixel(x, 300);
            steps += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12;
        }
        return steps;
    }
    // Pixels of the bow's pink (lit or shaded) anywhere in the picture.
    int BowPixels(const std::string& png) {
        auto shot = engine::Texture::LoadFromFile((dir / png).string());
        EXPECT_TRUE(shot) << png;
        int n = 0;
        for (int y = 0; shot && y < shot->height(); ++y)
            for (int x = 0; x < shot->width(); ++x) {
                auto p = shot->GetPixel(x, y);
                n += p.r > 190 && p.g < 150 && p.b > 120 && p.b < 210 && p.r - p.g > 90;
            }
        return n;
    }
    std::string Analytics() {
        std::ifstream in(dir / "analytics.jsonl");
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    std::string lastErr;
};

TEST_F(DressDecorateRun, ACoinHatIsBoughtOnceConfirmedAndWornAfterARestart) {
    PrepareHouse();
    Restart("house-before.png");
    nlohmann::json after = Played("dress-coin-hat.txt");
    EXPECT_EQ(after["catData"]["1"]["hatId"], 302);
    EXPECT_EQ(after["coin"], 200) << "the bow's 300 coins, once";
    EXPECT_EQ(after["dressData"]["302"]["unlock"], true);
    EXPECT_TRUE(fs::exists(dir / "dress-room.png"));
    EXPECT_NE(Analytics().find("\"10480\""), std::string::npos) << "a hat bought with coins";

    nlohmann::json restarted = Restart("house-with-hat.png");
    EXPECT_EQ(restarted["catData"]["1"]["hatId"], 302);
    EXPECT_EQ(restarted["coin"], 200);
    EXPECT_GT(BowPixels("house-with-hat.png"), BowPixels("house-before.png") + 20)
        << "the house cat wears the bow";
}

TEST_F(DressDecorateRun, AWallLookIsBoughtSavedAndShownAfterARestart) {
    PrepareHouse();
    Restart("house-before.png");
    nlohmann::json after = Played("decorate-wall.txt");
    const auto& walls = after["decorateData"]["407"];
    EXPECT_EQ(walls["decorateIndex"], 1);
    EXPECT_EQ(walls["lockState"], nlohmann::json::parse("[false, false, true, true]"));
    EXPECT_EQ(after["coin"], 380);
    EXPECT_TRUE(fs::exists(dir / "decoration-mode.png"));

    nlohmann::json restarted = Restart("house-with-wallpaper.png");
    EXPECT_EQ(restarted["decorateData"]["407"]["decorateIndex"], 1);
    EXPECT_LT(WallSteps("house-before.png"), 3);
    EXPECT_GT(WallSteps("house-with-wallpaper.png"), 10) << "the striped wallpaper is on the wall";
}

TEST_F(DressDecorateRun, AWornIdAndALookThatAreNoLongerThereStartCleanly) {
    PrepareHouse([](nlohmann::json& record) {
        record["catData"]["1"]["hatId"] = 999;
        record["decorateData"]["407"]["decorateIndex"] = 50;
    });
    Restart("defaults.png");
    EXPECT_EQ(lastErr.find("[error]"), std::string::npos) << lastErr;
    EXPECT_LT(WallSteps("defaults.png"), 3) << "the first wallpaper";
    // And the dress room opens over it, the cat bare-headed until the bow is bought.
    nlohmann::json dressed = Played("dress-coin-hat.txt");
    EXPECT_EQ(dressed["catData"]["1"]["hatId"], 302);
}

// Jump-up from a fresh record, opened over the house as the hub opens it: level 1 climbed to its top.
TEST_F(ScriptRun, AJumpUpClimbWinsLevelOneAndIsRecorded) {
    Outcome r = PlayScript("jumpup-win1.txt");
    ASSERT_EQ(r.status, 0) << r.err;  // the end panel was there to be tapped
    auto record = nlohmann::json::parse(r.out);
    const auto& up = record["tinyGameDatas"][1];
    EXPECT_EQ(up["level"], 2);
    EXPECT_EQ(up["passCount"], 1);
    EXPECT_EQ(up["playCount"], 1);
    EXPECT_EQ(up["highScore"], 16) << "all sixteen floors";
    EXPECT_GE(record["coin"].get<int>(), 15) << "the win pays 15 coins besides the ones picked up";
    for (int other : {0, 2, 3}) EXPECT_EQ(record["tinyGameDatas"][other]["playCount"], 0);
    EXPECT_TRUE(record["showBuyCat"].get<bool>()) << "left through the house's exit";
    std::string analytics = Analytics();
    EXPECT_NE(analytics.find("\"event\":\"4011\""), std::string::npos) << analytics;
}

// Jump-up level 1: a fall, one revive for a video, a second fall, give up: a lost play at level 1.
TEST_F(ScriptRun, AJumpUpRunWithOneReviveAndAGiveUpIsALostPlay) {
    Outcome r = PlayScript("jumpup-revive-giveup.txt");
    ASSERT_EQ(r.status, 0) << r.err;  // both panels were there to be tapped
    auto record = nlohmann::json::parse(r.out);
    const auto& up = record["tinyGameDatas"][1];
    EXPECT_EQ(up["level"], 1);
    EXPECT_EQ(up["passCount"], 0);
    EXPECT_EQ(up["playCount"], 1);
    EXPECT_EQ(up["highScore"], 7) << "three floors, the revive floor and three more";
    std::string analytics = Analytics();
    auto revive = analytics.find("\"event\":\"10420\"");
    EXPECT_NE(revive, std::string::npos) << analytics;
    EXPECT_EQ(revive, analytics.rfind("\"event\":\"10420\"")) << "revived once";
    EXPECT_NE(analytics.find("\"event\":\"4010\""), std::string::npos) << analytics;
}

// From the bubble game's level map: level 1 played and won with aimed shots, its bonus sequence, the
// win popup, the map, home. The stars are stored, the map moves on, and the house was paid once what
// the star table pays a first win of that rating.
TEST_F(ScriptRun, ABubbleLevelWonIsRatedPaidOnceAndOpensTheNextLevel) {
    Outcome r = PlayScript("bubble-level1-win.txt");
    ASSERT_EQ(r.status, 0) << r.err;  // the win popup and the map's back button were there
    auto record = nlohmann::json::parse(r.out);
    auto stored = [this](const std::string& key) {
        Outcome got = Purrhaven({"prefs", "get", key, "--prefs", prefs});
        return got.status == 0 ? std::stoi(got.out) : -1;
    };
    int stars = stored("level_stars_1");
    ASSERT_GE(stars, 1);
    ASSERT_LE(stars, 3);
    EXPECT_EQ(stored("next_level"), 2);
    EXPECT_EQ(stored("unlocked_next_level"), 1);
    EXPECT_GT(stored("level_score_1"), 0);
    const int firstWinPays[] = {3, 3, 10};  // the house's coins for a first win of 1, 2, 3 stars
    EXPECT_EQ(record["coin"].get<int>(), firstWinPays[stars - 1]);
    auto won = r.err.find("bubble: level 1 won");
    EXPECT_NE(won, std::string::npos) << r.err;
    EXPECT_EQ(won, r.err.rfind("bubble: level 1 won")) << "paid once";
    EXPECT_TRUE(record["showBuyCat"].get<bool>()) << "back in the house";
}

// The same win on a level already rated three stars: the stars stay, and the house is paid what the
// star table pays a three-star level won again.
TEST_F(ScriptRun, ABubbleLevelReplayedWithALowerRatingKeepsItsStars) {
    ASSERT_EQ(Purrhaven({"prefs", "set", "--int", "level_stars_1", "3", "--prefs", prefs}).status, 0);
    Outcome r = PlayScript("bubble-level1-win.txt");
    ASSERT_EQ(r.status, 0) << r.err;
    auto record = nlohmann::json::parse(r.out);
    Outcome stars = Purrhaven({"prefs", "get", "level_stars_1", "--prefs", prefs});
    EXPECT_EQ(std::stoi(stars.out), 3);
    EXPECT_NE(r.err.find("stars, 1 coins"), std::string::npos) << r.err;
    EXPECT_EQ(record["coin"].get<int>(), 1) << "a three-star level won again pays 1";
}

}  // namespace
