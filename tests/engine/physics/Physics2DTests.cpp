/*
 * Tests 2D falling, bouncing, triggers and queries at two scales, 1 and 100 world units to the
 * metre. Test sizes are written in metres and multiplied by GetParam(), and results are divided by
 * it again, so the same expectations hold for both. The fixture sets the scale and the gravity
 * before it builds the floor. Contacts reach a log component, which the tests read after stepping
 * the frame loop.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

struct Log2D : Component {
    std::vector<std::string> events;
    glm::vec2 normal{0.0f};
    void OnCollisionEnter2D(Collision2D& c) override {
        events.push_back("hit " + c.gameObject->name);
        if (!c.contacts.empty()) normal = c.contacts[0].normal;
    }
    void OnTriggerEnter2D(Collider2D& other) override { events.push_back("enter " + other.gameObject()->name); }
    void OnTriggerExit2D(Collider2D& other) override { events.push_back("exit " + other.gameObject()->name); }
};

class Physics2DTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        Physics2D::SetUnitsPerMetre(GetParam());
        // Gravity is given in world units, so it grows with the scale and a fall takes the same
        // time at both.
        Physics2D::SetGravity({0, -9.81f * GetParam()});
        floor = GameObject::Create("floor");
        auto* edge = floor->AddComponent<EdgeCollider2D>();
        edge->points = {{-10 * GetParam(), 0}, {10 * GetParam(), 0}};
        edge->sharedMaterial = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.4f, 0.6f});
        // Comes last, once the points and the material are set, so that the shape is made with
        // them.
        edge->Rebuild();
    }
    void TearDown() override {
        FrameLoop::Reset();
        // Scale and gravity are global and would otherwise carry over into later tests.
        Physics2D::SetUnitsPerMetre(1);
        Physics2D::SetGravity({0, -9.81f});
    }
    // Takes the height in metres. The radius is 0.25 m, so a ball touching the floor has its
    // centre at 0.25.
    GameObject* Ball(float y) {
        GameObject* ball = GameObject::Create("ball");
        ball->transform().localPosition = {0, y * GetParam(), 0};
        ball->AddComponent<Rigidbody2D>();
        auto* c = ball->AddComponent<CircleCollider2D>();
        c->radius = 0.25f * GetParam();
        c->sharedMaterial = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.4f, 0.6f});
        c->Rebuild();
        return ball;
    }
    GameObject* floor = nullptr;
};

TEST_P(Physics2DTest, BallFallsBouncesAndReportsTheHitAfterTheStep) {
    GameObject* ball = Ball(2);
    auto* log = ball->AddComponent<Log2D>();
    float lowest = 1e9f, afterBounce = -1e9f;
    bool bounced = false;
    // Two seconds of simulation. The drop of 1.75 m takes about 0.6 s, which leaves plenty of time
    // for the bounce.
    for (int i = 0; i < 120; ++i) {
        FrameLoop::Step(1 / 60.f);
        float y = ball->transform().position().y / GetParam();
        if (!log->events.empty()) bounced = true;
        // Followed only up to the frame before the hit is logged, so the bounce can't affect it.
        if (!bounced) lowest = std::min(lowest, y);
        if (bounced) afterBounce = std::max(afterBounce, y);
    }
    ASSERT_FALSE(log->events.empty());
    EXPECT_EQ(log->events.front(), "hit floor");
    EXPECT_GT(afterBounce, 0.5f);  // it came back up
    // At the floor the ball does about 5.9 m/s, close to 0.1 m a frame. The last height seen
    // before the hit may be that far from 0.25.
    EXPECT_NEAR(lowest, 0.25f, 0.1f);
}

TEST_P(Physics2DTest, TriggerReportsEnterAndExit) {
    GameObject* gate = GameObject::Create("gate");
    gate->transform().localPosition = {0, 1 * GetParam(), 0};
    auto* box = gate->AddComponent<BoxCollider2D>();
    box->size = glm::vec2(2, 0.2f) * GetParam();
    box->isTrigger = true;
    box->Rebuild();
    auto* log = gate->AddComponent<Log2D>();
    Ball(3);
    FrameLoop::RunFrames(60);
    // There may be more than two, since the bounce can carry the ball up into the gate again. Only
    // the first pair is checked.
    ASSERT_GE(log->events.size(), 2u);
    EXPECT_EQ(log->events[0], "enter ball");
    EXPECT_EQ(log->events[1], "exit ball");
}

TEST_P(Physics2DTest, QueriesFindShapesInWorldUnits) {
    GameObject* wall = GameObject::Create("wall");
    wall->transform().localPosition = {5 * GetParam(), 1 * GetParam(), 0};
    wall->AddComponent<BoxCollider2D>()->size = glm::vec2(1, 2) * GetParam();
    wall->GetComponent<BoxCollider2D>()->Rebuild();
    auto hit = Physics2D::Raycast(glm::vec2(0, 1) * GetParam(), {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, "wall");
    // The wall is 1 wide and centred at x = 5, so its near face is at 4.5.
    EXPECT_NEAR(hit.distance / GetParam(), 4.5f, 1e-3);
    EXPECT_EQ(Physics2D::OverlapPoint(glm::vec2(5, 1.5f) * GetParam()), wall->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint(glm::vec2(7, 1.5f) * GetParam()), nullptr);
    // The circle reaches x = 4.6, just past the wall's face at 4.5. The floor is 1 below its
    // centre and out of reach, so exactly one shape is found.
    EXPECT_EQ(Physics2D::OverlapCircleAll(glm::vec2(4, 1) * GetParam(), 0.6f * GetParam()).size(), 1u);
}

// Runs each test above once per scale.
INSTANTIATE_TEST_SUITE_P(Scales, Physics2DTest, ::testing::Values(1.0f, 100.0f));

}  // namespace
