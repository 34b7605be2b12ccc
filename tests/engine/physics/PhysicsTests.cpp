/*
 * Tests 3D ray queries, triggers and falling bodies on small scenes of boxes and spheres. Ray
 * queries are made straight after objects are placed, moved, scaled or switched off, with no frame
 * between, so they must work from the current transforms. Trigger and collision callbacks come
 * from running frames and are gathered in a log component. The frame loop is reset around each
 * test, since it is global.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLoop::Reset(); }
    void TearDown() override { FrameLoop::Reset(); }

    // The position is the centre of the box, so its faces lie half the size away.
    GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size, int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->layer = layer;
        g->transform().localPosition = pos;
        g->AddComponent<BoxCollider>()->size = size;
        return g;
    }
};

struct TriggerLog : Component {
    std::vector<std::string> events;
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.gameObject()->name); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.gameObject()->name); }
    void OnCollisionEnter(Collision& c) override { events.push_back("hit " + c.gameObject->name); }
};

TEST_F(PhysicsTest, RaycastFindsNearestAndHonoursLayerMask) {
    Box("near", {0, 0, 5}, {1, 1, 1}, 3);
    Box("far", {0, 0, 10}, {1, 1, 1}, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.gameObject()->name, "near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    // The mask has one bit per layer. Bit 0 lets the ray pass through "near", which is on layer 3,
    // and hit "far" behind it.
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit, 100, 1u << 0));
    EXPECT_EQ(hit.gameObject()->name, "far");
    // The nearest face is 4.5 away, so a reach of 3 falls short.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit, 3));
    EXPECT_EQ(Physics::RaycastAll({{0, 0, 0}, {0, 0, 1}}).size(), 2u);
}

TEST_F(PhysicsTest, ScaledAndMovedCollidersFollowTheirObject) {
    GameObject* g = Box("box", {0, 0, 5}, {1, 1, 1});
    g->transform().localScale = {4, 4, 4};
    RaycastHit hit;
    // Scaled by 4, the box spans x from -2 to 2 and z from 3 to 7. The ray at x = 1.5 would miss
    // the unscaled box and now hits at 3.
    ASSERT_TRUE(Physics::Raycast({{1.5f, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3);
    g->transform().localPosition = {100, 0, 0};
    EXPECT_FALSE(Physics::Raycast({{1.5f, 0, 0}, {0, 0, 1}}, hit));
    g->SetActive(false);
    // Put back in the line of the ray on purpose: only being inactive can make the next cast miss.
    g->transform().localPosition = {0, 0, 5};
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
}

TEST_F(PhysicsTest, TriggersReportEnterAndExitOfAMovedObject) {
    GameObject* bowl = Box("bowl", {0, 0, 0}, {1, 1, 1});
    bowl->GetComponent<BoxCollider>()->isTrigger = true;
    auto* log = bowl->AddComponent<TriggerLog>();
    GameObject* cat = Box("cat", {5, 0, 0}, {0.5f, 0.5f, 0.5f});
    FrameLoop::RunFrames(3);
    EXPECT_TRUE(log->events.empty());
    // The cat now spans x from 0.15 to 0.65 and overlaps the bowl, which ends at 0.5. Frames must
    // run here before it moves off again, or the overlap would never be noticed. Neither object
    // has a rigid body; setting the transform has to be enough.
    cat->transform().localPosition = {0.4f, 0, 0};
    FrameLoop::RunFrames(3);
    cat->transform().localPosition = {5, 0, 0};
    FrameLoop::RunFrames(3);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter cat", "exit cat"}));
}

TEST_F(PhysicsTest, DynamicBodyFallsAndLandsOnTheFloor) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* ball = GameObject::Create("ball");
    ball->transform().localPosition = {0, 3, 0};
    auto* log = ball->AddComponent<TriggerLog>();
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    FrameLoop::RunFrames(180);
    // The floor's top is at y = 0, so a ball of radius 0.5 comes to rest with its centre at 0.5.
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.1f);
    ASSERT_FALSE(log->events.empty());
    EXPECT_EQ(log->events.front(), "hit floor");
}

}  // namespace
