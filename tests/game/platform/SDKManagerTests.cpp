/*
 * Checks the advert and analytics bridge against a simulated host: when a video is loaded, shown
 * and paid for, and what is sent on as an event. BridgeTest installs the host and Start creates
 * the SDKManager object, from which the Android bridge comes. A test queues answers on the host
 * before the call that will use them, then runs frames so they can arrive. The request window and
 * the current host are shared static state, so each test starts them afresh.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/SimulatedHost.h"
#include "game/platform/AndroidSDKManager.h"
#include "game/platform/SDKManager.h"

using namespace engine;

namespace {

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        // Static, so a request accepted in one test would otherwise still block the first request
        // of the next.
        SDKManager::cdTime = 0;
        auto owned = std::make_unique<SimulatedHost>();
        // The bridge takes ownership below; this plain pointer stays valid only until another host
        // is installed or TearDown clears it.
        host = owned.get();
        HostBridge::SetCurrent(std::move(owned));
    }
    void TearDown() override {
        // The scene is reset while the host is still installed, and the host goes afterwards.
        FrameLoop::Reset();
        HostBridge::SetCurrent(nullptr);
    }
    // The bridge as the first scene makes it, then time past the 2-second window.
    AndroidSDKManager* Start(bool useAd = true) {
        GameObject* g = GameObject::Create("SDK");
        g->tag = "SDKManager";
        g->AddComponent<SDKManager>();
        auto* bridge = AndroidSDKManager::getInstance();
        // Set before the first frame runs, so the bridge starts up with the test's choice.
        bridge->sdkData.useAd = useAd;
        // 150 frames are 2.5 s at 60 a second, which is past the window that also applies from
        // time zero.
        FrameLoop::RunFrames(150);
        return bridge;
    }
    // A component that asks for videos, alive for the whole test.
    Component* Owner() {
        struct Asker : Component {};
        // Made on first use and kept for the test. gtest builds a new fixture for each test, so
        // the pointer never carries over to the next one.
        if (!owner_) owner_ = GameObject::Create("asker")->AddComponent<Asker>();
        return owner_;
    }
    // Counts exact matches of the whole recorded text, arguments included.
    int Count(const std::string& call) {
        return static_cast<int>(std::count(host->calls.begin(), host->calls.end(), call));
    }
    SimulatedHost* host = nullptr;
    Component* owner_ = nullptr;
};

TEST_F(BridgeTest, StartsTheHostAndLoadsAVideo) {
    auto* bridge = Start();
    EXPECT_EQ(bridge->gameObject()->name, "AndroidSDKManager");
    EXPECT_EQ(host->calls.front(), "initSDK placeholder-app Purrhaven 0");
    EXPECT_EQ(Count("loadVideoAd placeholder-video 2"), 1);  // after onInitOver, landscape
    EXPECT_TRUE(bridge->isVideoAdReady);
}

TEST_F(BridgeTest, RequestsWithinTwoSecondsAreIgnored) {
    Start();
    int paid = 0;
    SDKManager::showVideo([&] { ++paid; }, UmengPoint::NONE, Owner());
    FrameLoop::RunFrames(5);
    EXPECT_EQ(paid, 1);
    FrameLoop::RunFrames(85);  // 1.5 s after the first request
    SDKManager::showVideo([&] { ++paid; }, UmengPoint::NONE, Owner());
    FrameLoop::RunFrames(5);
    EXPECT_EQ(paid, 1);
    FrameLoop::RunFrames(30);  // now 2 s after the first accepted request
    // 125 frames, about 2.08 s, after the first request. The request refused at 1.5 s must not
    // have restarted the window, or this one would be refused too.
    SDKManager::showVideo([&] { ++paid; }, UmengPoint::NONE, Owner());
    FrameLoop::RunFrames(5);
    EXPECT_EQ(paid, 2);
}

TEST_F(BridgeTest, TheWindowStartsAtZeroAlsoOnTheDesktop) {
    // Replaces the simulated host and destroys it, so the fixture's host pointer must not be used
    // in this test.
    HostBridge::SetCurrent(std::make_unique<DesktopHost>(""));
    int paid = 0;
    FrameLoop::RunFrames(60);
    SDKManager::showVideo([&] { ++paid; }, UmengPoint::NONE, Owner());
    EXPECT_EQ(paid, 0);
    // 60 + 90 frames make 2.5 s from the start, so the same request that was refused at 1 s is now
    // accepted.
    FrameLoop::RunFrames(90);
    SDKManager::showVideo([&] { ++paid; }, UmengPoint::NONE, Owner());
    EXPECT_EQ(paid, 1);  // a desktop run pays at once
}

TEST_F(BridgeTest, ClosedEarlyOrFailedLoadsPayNothing) {
    Start();
    int paid = 0;
    // The answer "0" reports a video that was shown but not watched to its end, so the request was
    // accepted and still pays nothing.
    host->showAnswers.push_back({SimulatedHost::Answer::Reply, "0", 0});
    SDKManager::showVideo([&] { ++paid; }, UmengPoint::NONE, Owner());
    FrameLoop::RunFrames(10);
    EXPECT_EQ(paid, 0);
    // The next load fails: the waiting request is neither paid nor shown.
    FrameLoop::RunFrames(150);
    host->loadAnswers.push_back({SimulatedHost::Answer::Reply, "0", 0});
    // A failed load is forced first, leaving no video ready, so the request below has to load one
    // and cannot show one at once.
    AndroidSDKManager::getInstance()->loadVideoAd(false, nullptr);
    FrameLoop::RunFrames(2);
    int shows = Count("showVideoAd");
    host->loadAnswers.push_back({SimulatedHost::Answer::Reply, "0", 0});
    SDKManager::showVideo([&] { ++paid; }, UmengPoint::NONE, Owner());  // not ready: load with show-on-loaded
    FrameLoop::RunFrames(5);
    EXPECT_EQ(Count("showVideoAd"), shows);
    EXPECT_EQ(paid, 0);
    // The failed load does not cancel the wish to show: the flag stays set for a later load.
    EXPECT_TRUE(AndroidSDKManager::getInstance()->showVideoOnLoaded);
}

TEST_F(BridgeTest, ARequestBeforeTheLoadIsShownWhenTheLoadArrives) {
    // Queued before Start because the startup itself asks for a load; this one is never answered,
    // so no video becomes ready.
    host->loadAnswers.push_back({SimulatedHost::Answer::Never});
    Start();
    EXPECT_FALSE(AndroidSDKManager::getInstance()->isVideoAdReady);
    int paid = 0;
    host->loadAnswers.push_back({SimulatedHost::Answer::Reply, "1", 30});
    SDKManager::showVideo([&] { ++paid; }, UmengPoint::NONE, Owner());
    FrameLoop::RunFrames(20);
    EXPECT_EQ(paid, 0);
    // The load answer is given a delay of 30, so it is still out after 20 frames and in by 40. One
    // request then leads to one show and one payment.
    FrameLoop::RunFrames(20);
    EXPECT_EQ(Count("showVideoAd"), 1);
    EXPECT_EQ(paid, 1);
}

TEST_F(BridgeTest, AdvertsOffPayAtOnceAndALateResultForAGoneOwnerPaysNothing) {
    Start(false);
    int paid = 0;
    SDKManager::showVideo([&] { ++paid; }, UmengPoint::NONE, Owner());
    EXPECT_EQ(paid, 1);
    AndroidSDKManager::getInstance()->sdkData.useAd = true;
    FrameLoop::RunFrames(150);
    GameObject* panel = GameObject::Create("panel");
    struct Panel : Component {};
    auto* owner = panel->AddComponent<Panel>();
    host->showAnswers.push_back({SimulatedHost::Answer::Reply, "1", 10});
    SDKManager::showVideo([&] { ++paid; }, UmengPoint::看视频获得金币次数, owner);
    // The owner goes while the show is still waiting for its answer. The "1" that arrives later
    // would pay a live owner, but here the callback must not run.
    Object::Destroy(panel);
    FrameLoop::RunFrames(20);
    EXPECT_EQ(paid, 1);
    // The event belongs to the request and not to the payment, so it is recorded although nothing
    // was paid.
    EXPECT_EQ(host->events.back(), "10090");

    // A request that names no owner is refused: nothing could tell whether its payer still exists.
    FrameLoop::RunFrames(150);
    host->showAnswers.push_back({SimulatedHost::Answer::Reply, "1", 0});
    int shows = Count("showVideoAd");
    SDKManager::showVideo([&] { ++paid; }, UmengPoint::NONE, nullptr);
    FrameLoop::RunFrames(5);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Count("showVideoAd"), shows);
}

TEST_F(BridgeTest, AnalyticsForms) {
    Start();
    std::vector<std::string> lines;
    // SetSink returns the sink it replaces. It is put back before the checks, since this lambda
    // refers to the local vector.
    auto old = Log::SetSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
    SDKManager::sendUmengEvent(std::string("10120"));
    SDKManager::sendUmengEvent(UmengPoint::启动APP);
    // Not a whole number, so it must not reach the host; the exact list below has just the two
    // good events.
    SDKManager::sendUmengEvent(std::string("12a"));
    Log::SetSink(old);
    EXPECT_EQ(host->events, (std::vector<std::string>{"10120", "10010"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TinyGame_UmengPoint:10120"), lines.end());
}

TEST_F(BridgeTest, ASecondBridgeObjectRemovesItself) {
    Start();
    GameObject* again = GameObject::Create("SDK again");
    again->tag = "SDKManager";
    again->AddComponent<SDKManager>();
    // One step is enough for the newcomer to find the first object by its tag and remove itself.
    FrameLoop::Step(1 / 60.f);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("SDKManager").size(), 1u);
}

TEST_F(BridgeTest, HostAnswersThatAreNotNumbersAreIgnored) {
    auto* bridge = Start();
    int results = 0;
    bridge->videoCallback = [&](int) { ++results; };
    // Were "yes" or the empty text read as 0, the first would call videoCallback and the second
    // would clear isVideoAdReady, which Start has left true.
    host->Post("onVideoAdOver", "yes");
    host->Post("onVideoLoadOver", "");
    FrameLoop::RunFrames(2);
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(bridge->isVideoAdReady);
}

}  // namespace
