// The dress-up and decoration scripts of tests/e2e/scripts through the real executable: each run gets
// a fresh store, given a house whose starter cat is out of its nest, 500 coins and the decoration
// sign, the sofa, the carpet and the first bed unpacked.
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

#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace {

// Makes one shell word of any text. Inside single quotes only the quote itself is special, so each
// one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A file that cannot be opened reads as an empty string, so a search for text in it simply finds
// nothing.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The words of a script's "# args:" line, double quotes grouping.
std::vector<std::string> ArgsOf(const fs::path& script) {
    std::string first;
    // std::ws skips blank lines and indentation, so this reads the first line that has text.
    std::getline(std::ifstream(script) >> std::ws, first);
    const std::string head = "# args:";
    EXPECT_EQ(first.rfind(head, 0), 0u) << script;
    std::vector<std::string> args;
    std::string word;
    // any records that a word has begun, even an empty one: "" gives an empty argument, while a
    // run of spaces gives none. With the quotes, --now "2026-12-22 10:00:00" comes out as two
    // words.
    bool quoted = false, any = false;
    for (char c : first.substr(head.size())) {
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
    // The last word has no space after it to end it.
    if (any) args.push_back(word);
    return args;
}

// Colour steps along a row of the living room's back wall (between the cabinet and the divider, under
// the window): a plain wall has none, a striped one many.
int WallSteps(const fs::path& png) {
    auto shot = engine::Texture::LoadFromFile(png.string());
    EXPECT_TRUE(shot) << png;
    // The failed expectation above already fails the test; -1 just keeps the missing picture from
    // being read.
    if (!shot) return -1;
    int steps = 0;
    // Each pixel is compared with its left neighbour, so the loop starts one in: pixels 420 to 759
    // give 339 comparisons. A step counts when the three channel differences add up to more than
    // 12, which passes over faint shading.
    for (int x = 421; x < 760; ++x) {
        auto a = shot->GetPixel(x - 1, 300), b = shot->GetPixel(x, 300);
        steps += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12;
    }
    return steps;
}

// Every run of a test shares one preference store, and that is how a purchase reaches a later
// start. The usual order is PrepareHouse, Store, then PlayScript or Restart, each of which starts
// the executable anew.
class DressDecorateRun : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array, and dir
        // is taken from it only afterwards.
        char pattern[] = "/tmp/purrhaven-dress-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        prefs = (dir / "prefs.sqlite3").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Returns what the command prints on standard output and puts its exit code in status. It runs
    // inside dir, where the tests look for pictures and analytics written under relative names.
    // stderr.txt is overwritten by each run, so it has to be read before the next one.
    std::string Run(std::vector<std::string> args, int& status) {
        std::string cmd = "cd " + Quote(dir.string()) + " && " + Quote(PURRHAVEN_EXE);
        for (auto& a : args) cmd += " " + Quote(a);
        cmd += " --prefs " + Quote(prefs) + " 2>" + Quote((dir / "stderr.txt").string());
        std::string out;
        FILE* pipe = popen(cmd.c_str(), "r");
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
        // The output has been read to its end by now; closing earlier could cut off a command that
        // is still writing.
        int raw = pclose(pipe);
        // An exit code exists only after a normal exit; anything else becomes -1, which cannot
        // pass for success.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return out;
    }
    // Reads the record back through the executable's own prefs command; output that is not JSON
    // makes parse throw.
    nlohmann::json Stored() {
        int status = -1;
        return nlohmann::json::parse(Run({"prefs", "get", "save_player_data"}, status));
    }
    void Store(const nlohmann::json& record) {
        int status = -1;
        Run({"prefs", "set", "save_player_data", record.dump()}, status);
        ASSERT_EQ(status, 0);
    }
    // A first start makes the record; the starter cat is then out of its nest with 500 coins.
    nlohmann::json PrepareHouse() {
        int status = -1;
        Run({"--headless", "--scene", "Home", "--frames", "2", "--now", "2026-12-22 10:00:00", "--log-level",
             "off"},
            status);
        EXPECT_EQ(status, 0);
        // Only this copy is edited. The changes reach the store when the caller passes the result
        // to Store, so a test can alter more of it first.
        nlohmann::json record = Stored();
        record["catData"]["1"]["Hatching"] = false;
        record["coin"] = 500;
        for (int id : {214, 215, 241, 250, 251, 201})
            record["itemData"][std::to_string(id)] = {{"itemId", id}, {"itemType", 0}, {"unpack", true}};
        return record;
    }
    nlohmann::json PlayScript(const std::string& name) {
        fs::path script = fs::path(PURRHAVEN_E2E_SCRIPTS) / name;
        std::vector<std::string> args = ArgsOf(script);
        args.insert(args.begin(), "--headless");
        // Run changes directory before it starts the executable, so the script's path must be
        // absolute. --dump-save supplies the JSON parsed below.
        for (std::string more : {std::string("--script"), script.string(), std::string("--dump-save")})
            args.push_back(more);
        int status = -1;
        std::string out = Run(args, status);
        EXPECT_EQ(status, 0) << ReadFile(dir / "stderr.txt");
        return nlohmann::json::parse(out);
    }
    // A later start of the house, drawn.
    nlohmann::json Restart(const std::string& png, int& status) {
        std::string out = Run({"--headless", "--scene", "Home", "--frames", "30", "--now",
                               "2026-12-22 11:00:00", "--screenshot", (dir / png).string(), "--dump-save"},
                              status);
        // A run that printed nothing gives a null record instead of a parse exception, leaving the
        // caller's check of status to report the failure.
        return out.empty() ? nlohmann::json() : nlohmann::json::parse(out);
    }
    fs::path dir;
    std::string prefs;
};

TEST_F(DressDecorateRun, ACoinHatIsBoughtOnceConfirmedAndWornAfterARestart) {
    Store(PrepareHouse());
    nlohmann::json after = PlayScript("dress-coin-hat.txt");
    EXPECT_EQ(after["catData"]["1"]["hatId"], 302);
    EXPECT_EQ(after["coin"], 200) << "the bow's 300 coins, once";
    EXPECT_EQ(after["dressData"]["302"]["unlock"], true);
    EXPECT_TRUE(fs::exists(dir / "dress-room.png"));
    // The quotes are part of the search, so a longer number containing these digits does not
    // match.
    EXPECT_NE(ReadFile(dir / "analytics.jsonl").find("\"10480\""), std::string::npos)
        << "a hat bought with coins";

    int status = -1;
    // A new process has only the store to go by, so this shows that the hat was saved and not just
    // held in memory.
    nlohmann::json restarted = Restart("house-with-hat.png", status);
    ASSERT_EQ(status, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_EQ(restarted["catData"]["1"]["hatId"], 302);
    EXPECT_EQ(restarted["coin"], 200);
    EXPECT_TRUE(fs::exists(dir / "house-with-hat.png"));
}

TEST_F(DressDecorateRun, AWallLookIsBoughtSavedAndShownAfterARestart) {
    Store(PrepareHouse());
    int status = -1;
    // The picture of the plain wall has to come before the script, which changes the look in the
    // same store.
    Restart("house-before.png", status);
    ASSERT_EQ(status, 0) << ReadFile(dir / "stderr.txt");
    nlohmann::json after = PlayScript("decorate-wall.txt");
    const auto& walls = after["decorateData"]["407"];
    EXPECT_EQ(walls["decorateIndex"], 1);
    // Looks 0 and 1 are open and the other two still locked: buying one look must not open the
    // rest.
    EXPECT_EQ(walls["lockState"], nlohmann::json::parse("[false, false, true, true]"));
    // 120 of the 500 coins were spent.
    EXPECT_EQ(after["coin"], 380);
    EXPECT_TRUE(fs::exists(dir / "decoration-mode.png"));

    nlohmann::json restarted = Restart("house-with-wallpaper.png", status);
    ASSERT_EQ(status, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_EQ(restarted["decorateData"]["407"]["decorateIndex"], 1);
    int plain = WallSteps(dir / "house-before.png"), striped = WallSteps(dir / "house-with-wallpaper.png");
    // A plain wall may still show a stray step or two, so the limits leave a gap between it and
    // the stripes.
    EXPECT_LT(plain, 3);
    EXPECT_GT(striped, 10) << "the striped wallpaper is on the wall";
}

TEST_F(DressDecorateRun, AWornIdAndALookThatAreNoLongerThereStartCleanly) {
    nlohmann::json record = PrepareHouse();
    record["catData"]["1"]["hatId"] = 999;
    // The wall has four looks, 0 to 3, so 50 lies well past the end.
    record["decorateData"]["407"]["decorateIndex"] = 50;
    Store(record);
    int status = -1;
    nlohmann::json restarted = Restart("defaults.png", status);
    ASSERT_EQ(status, 0) << ReadFile(dir / "stderr.txt");
    // Exit code 0 alone would hide an error that was only logged. This comes before PlayScript,
    // whose run overwrites the file.
    EXPECT_EQ(ReadFile(dir / "stderr.txt").find("[error]"), std::string::npos)
        << ReadFile(dir / "stderr.txt");
    // And the dress room opens over it, showing the cat bare-headed.
    nlohmann::json dressed = PlayScript("dress-coin-hat.txt");
    EXPECT_EQ(dressed["catData"]["1"]["hatId"], 302);
}

}  // namespace
