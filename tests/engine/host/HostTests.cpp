/*
 * Tests the two hosts that stand between the game and its platform. The desktop host is checked
 * for which addresses and package ids it accepts, for reaping the opener processes it starts and
 * for the lines it appends to its analytics file. The simulated host is checked for delivering
 * queued answers through the frame loop and not from inside the call. Opener switch, last opened
 * address, injected clock and current host are global, so the tests set them as they need.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/FrameLoop.h"
#include "engine/core/WallClock.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/SimulatedHost.h"

using namespace engine;

namespace {

TEST(DesktopHostTest, OpensOnlyPlainHttpsAddressesAndPackageIds) {
    struct Case {
        std::string text;
        bool url, package;
    };
    // A package id needs at least two parts joined by dots, none of them empty or starting with a
    // digit. A text that passes one check fails the other.
    const Case cases[] = {
        {"https://example.org/cats", true, false},
        {"http://example.org", false, false},
        {"https://a b", false, false},
        {"https://x.org/\";rm -rf ~", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"com.purrhaven.game", false, true},
        {"com..game", false, false},
        {"game", false, false},
        {"1com.game", false, false},
        {"com.game;ls", false, false},
    };
    for (auto& c : cases) {
        EXPECT_EQ(DesktopHost::IsSafeHttpsUrl(c.text), c.url) << c.text;
        EXPECT_EQ(DesktopHost::IsPackageId(c.text), c.package) << c.text;
    }
    // With the opener off the address is still recorded, so LastOpened can be checked without
    // starting a program.
    DesktopHost::SetOpenerEnabled(false);
    DesktopHost host("");
    host.openMarket("com.purrhaven.game");
    EXPECT_EQ(DesktopHost::LastOpened(), DesktopHost::StoreAddress("com.purrhaven.game"));
    // A refused address leaves LastOpened as it was, at the store address.
    host.showWebView("ftp://nope");
    EXPECT_EQ(DesktopHost::LastOpened(), DesktopHost::StoreAddress("com.purrhaven.game"));
}

// The children of this process still in the process table (running or finished but not reaped).
int ChildProcesses() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // The line reads like "1234 (sh) Z 1200 ...". The name in brackets may itself hold spaces
        // or brackets, so the search is for the last one; skipping ") " leaves the state and then
        // the parent's id.
        auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        if (parent == ::getpid()) ++count;
    }
    return count;
}

TEST(DesktopHostTest, AnOpenedLinkLeavesNoFinishedOpenerBehind) {
    auto dir = std::filesystem::temp_directory_path() / ("purrhaven-opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The block closes the stream, so the script is complete and no longer open for writing
        // when it is run.
        std::ofstream opener(dir / "xdg-open");
        opener << "#!/bin/sh\nexit 0\n";
    }
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The search path becomes this directory alone, so the opener found is the script above. Its
    // /bin/sh is an absolute path and needs no search.
    setenv("PATH", dir.c_str(), 1);
    DesktopHost::SetOpenerEnabled(true);
    DesktopHost host("");
    host.showWebView("https://example.org/cats");
    host.showWebView("https://example.org/more-cats");
    EXPECT_EQ(DesktopHost::LastOpened(), "https://example.org/more-cats");
    // Openers finish in their own time, so this polls every 10 ms for at most 3 s.
    for (int i = 0; i < 300 && ChildProcesses() > 0; ++i) usleep(10 * 1000);
    EXPECT_EQ(ChildProcesses(), 0) << "each opener was reaped when it finished";
    DesktopHost::SetOpenerEnabled(false);
    setenv("PATH", oldPath.c_str(), 1);
    std::filesystem::remove_all(dir);
}

TEST(DesktopHostTest, AnalyticsAreAppendedAsJsonLines) {
    auto dir = std::filesystem::temp_directory_path() / ("purrhaven-host-" + std::to_string(::getpid()));
    // Clears leftovers, since the file is appended to, and leaves it to the host to make the
    // directory.
    std::filesystem::remove_all(dir);
    WallClock::SetInjected(*DateTime::Parse("2026-12-22 10:00:00"));
    DesktopHost host((dir / "analytics.jsonl").string());
    host.sendUmengEvent("10010");
    host.sendUmengEvent("10020");
    // Read while the host still exists, so each event has to reach the file without waiting for
    // the host to close.
    std::ifstream in(dir / "analytics.jsonl");
    std::string a, b;
    std::getline(in, a);
    std::getline(in, b);
    EXPECT_EQ(a, R"({"time":"2026-12-22 10:00:00","event":"10010"})");
    EXPECT_EQ(b, R"({"time":"2026-12-22 10:00:00","event":"10020"})");
    WallClock::UseSystemClock();
    std::filesystem::remove_all(dir);
}

TEST(SimulatedHostTest, AnswersArriveInTheInputPhaseAfterTheirDelay) {
    FrameLoop::Reset();
    auto owned = std::make_unique<SimulatedHost>();
    // Taken before ownership moves to the bridge; valid until SetCurrent(nullptr) below.
    SimulatedHost* host = owned.get();
    HostBridge::SetCurrent(std::move(owned));
    std::vector<std::string> got;
    host->SetMessageSink([&](const std::string& m, const std::string& a) { got.push_back(m + " " + a); });
    host->loadAnswers.push_back({SimulatedHost::Answer::Reply, "1", 2});
    host->loadVideoAd("v", 2);
    EXPECT_TRUE(got.empty());  // never inside the call
    // With a delay of 2 the answer is still missing after two frames and comes in the third.
    FrameLoop::RunFrames(2);
    EXPECT_TRUE(got.empty());
    FrameLoop::RunFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"onVideoLoadOver 1"}));
    host->showAnswers.push_back({SimulatedHost::Answer::Never});
    host->showVideoAd();
    FrameLoop::RunFrames(10);
    EXPECT_EQ(got.size(), 1u);
    HostBridge::SetCurrent(nullptr);
    FrameLoop::Reset();
}

}  // namespace
