/*
 * Tests that requests are worked on in the background and that their callbacks run only during a
 * frame step. Each test therefore starts a request, waits for the workers, steps the loop once and
 * then looks at what arrived. Refused and failed requests take the same route as any answer.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/net/Http.h"

using namespace engine;

namespace {

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLoop::Reset(); }
    void TearDown() override { FrameLoop::Reset(); }
    // Waiting alone delivers nothing; the step after it is what runs the callbacks.
    void Settle() {
        Http::WaitForWorkers(20);
        FrameLoop::Step(1 / 60.f);
    }
};

TEST_F(HttpTest, RefusesAnythingButHttpsAndAnswersOnTheMainThread) {
    std::vector<HttpResponse> got;
    for (const char* url : {"http://127.0.0.1/", "file:///etc/passwd", "ftp://127.0.0.1/x"})
        Http::Get(url, [&](const HttpResponse& r) { got.push_back(r); });
    Http::WaitForWorkers(5);
    EXPECT_TRUE(got.empty());  // nothing arrives outside the frame loop
    FrameLoop::Step(1 / 60.f);
    ASSERT_EQ(got.size(), 3u);
    for (auto& r : got) {
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("https"), std::string::npos);
    }
    EXPECT_EQ(Http::Pending(), 0);
}

TEST_F(HttpTest, ConnectionFailureIsReportedNotThrown) {
    HttpResponse got;
    bool called = false;
    Http::Get("https://127.0.0.1:1/feed", [&](const HttpResponse& r) {
        got = r;
        called = true;
    });
    Settle();
    ASSERT_TRUE(called);
    EXPECT_FALSE(got.ok);
    // No HTTP answer was received, so the status stays 0 and the reason is in the error text.
    EXPECT_EQ(got.status, 0);
    EXPECT_FALSE(got.error.empty());
}

TEST_F(HttpTest, ResultForAGoneOwnerIsDropped) {
    GameObject* panel = GameObject::Create("panel");
    struct Panel : Component {};
    auto* owner = panel->AddComponent<Panel>();
    bool called = false;
    Http::Get("https://127.0.0.1:1/feed", [&](const HttpResponse&) { called = true; }, owner);
    // Destroyed at once and before the step, so the owner is gone by the time the result could be
    // delivered. The request must still be counted off as finished.
    Object::DestroyImmediate(panel);
    Settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(Http::Pending(), 0);
}

}  // namespace
