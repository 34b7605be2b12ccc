// Headless runs as simulations use them: ten minutes of a lived-in house keep the record that the
// frame loop made of them before it stopped drawing for nobody, with or without pictures taken, and
// long frames keep the clock exact.
#include <gtest/gtest.h>

#include "ScriptRun.h"

namespace {

namespace fs = std::filesystem;
using scriptrun::Quote;
using scriptrun::ReadFile;

class HeadlessRun : public scriptrun::ScriptRun {
protected:
    void SetUp() override {
        ScriptRun::SetUp();
        record = ReadFile(fs::path(PURRHAVEN_E2E_FIXTURES) / "lived-in-house-record.json");
        ASSERT_FALSE(record.empty());
        while (!record.empty() && record.back() == '\n') record.pop_back();
        int status = -1;
        Shell(Quote(PURRHAVEN_EXE) + " prefs set save_player_data " + Quote(record) + Prefs(), status);
        ASSERT_EQ(status, 0);
    }
    // The record at exit of a house run with these options added.
    std::string House(const std::string& options) {
        int status = -1;
        std::string out = Shell(Quote(PURRHAVEN_EXE) +
                                    " --headless --scene 1 --now '2026-03-01 09:00:00' --seed 3 --dump-save" +
                                    Prefs() + " " + options + " 2>" + Quote((dir / "stderr.txt").string()),
                                status);
        EXPECT_EQ(status, 0) << ReadFile(dir / "stderr.txt");
        return out;
    }
    std::string record;
};

TEST_F(HeadlessRun, TenMinutesOfTheHouseKeepTheirRecordByteForByte) {
#if defined(__clang__)
    // The kept record was made by a GCC build; another compiler rounds the cats' walks differently.
    GTEST_SKIP() << "the kept record holds a GCC build's floating-point results";
#endif
    std::string expected = ReadFile(fs::path(PURRHAVEN_E2E_FIXTURES) / "lived-in-house-after-ten-minutes.json");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(House("--seconds 600"), expected);
}

// A picture written at the end draws that frame only; what the house did is the same.
TEST_F(HeadlessRun, AScreenshotChangesNothingTheHouseDoes) {
    std::string plain = House("--seconds 60");
    int status = -1;
    Shell(Quote(PURRHAVEN_EXE) + " prefs set save_player_data " + Quote(record) + Prefs(), status);
    ASSERT_EQ(status, 0);
    fs::path shot = dir / "house.png";
    std::string pictured = House("--seconds 60 --screenshot " + Quote(shot.string()));
    EXPECT_EQ(pictured, plain);
    ASSERT_TRUE(fs::exists(shot)) << ReadFile(dir / "stderr.txt");
    EXPECT_GT(fs::file_size(shot), 10000u) << "a picture of the house, not an empty frame";
}

// The offscreen renderer starts beside the house; when it cannot (here: no GL vendor for EGL to find)
// the run stops within its first frames instead of playing the hour out, says why and fails.
TEST_F(HeadlessRun, ARendererThatCannotStartStopsTheRunAtOnce) {
    int status = -1;
    std::string out = Shell("__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/vendor.json " + Quote(PURRHAVEN_EXE) +
                                " --headless --scene 1 --now '2026-03-01 09:00:00' --seed 3 --dump-save --seconds 3600" +
                                Prefs() + " --screenshot " + Quote((dir / "house.png").string()) + " 2>" +
                                Quote((dir / "stderr.txt").string()),
                            status);
    std::string err = ReadFile(dir / "stderr.txt");
    EXPECT_EQ(status, 1) << err;
    EXPECT_NE(err.find("the offscreen renderer cannot start"), std::string::npos) << err;
    EXPECT_NE(err.find("the renderer could not start"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir / "house.png"));
    auto saved = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(saved.is_object()) << out;
    EXPECT_EQ(saved["offlineDate"], "2026-03-01 09:00:00") << "the hour was played out";
}

// Half-second frames cover ten minutes in 1200 frames; the wall clock (and what follows it) ends where
// 36000 frames of 1/60 s end.
TEST_F(HeadlessRun, LongFramesKeepTheClockExact) {
    auto saved = nlohmann::json::parse(House("--step 0.5 --seconds 600"), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["offlineDate"], "2026-03-01 09:10:00");
    auto fine = nlohmann::json::parse(
        ReadFile(fs::path(PURRHAVEN_E2E_FIXTURES) / "lived-in-house-after-ten-minutes.json"), nullptr, false);
    for (const char* id : {"1", "4", "6"})
        EXPECT_EQ(saved["catData"][id]["lastEagerDt"], fine["catData"][id]["lastEagerDt"]) << "cat " << id;
}

}  // namespace
