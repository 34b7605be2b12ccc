/*
 * Tests path finding on a flat 10 x 4 floor, with carving obstacles and with an agent that walks.
 * Path queries are answered directly, while agents and moved obstacles need the frame loop to
 * step. The mesh and the loop are global, so each test builds the floor anew and clears it at the
 * end. Coordinates are x and z on the ground with y up.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

using namespace engine;

namespace {

class NavTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        // A 10 x 4 room.
        NavMesh::SetFloorPolygon({{0, 0}, {10, 0}, {10, 4}, {0, 4}}, 0.0f, {});
    }
    void TearDown() override {
        FrameLoop::Reset();
        NavMesh::Clear();
    }
    // Adds up the distances between the path's corners. A failed search is reported without ending
    // the test, so the length returned then means nothing.
    float PathLength(glm::vec3 a, glm::vec3 b) {
        std::vector<glm::vec3> c;
        EXPECT_TRUE(NavMesh::CalculatePath(a, b, c));
        float d = 0;
        for (size_t i = 1; i < c.size(); ++i) d += glm::distance(c[i - 1], c[i]);
        return d;
    }
};

TEST_F(NavTest, StraightPathAcrossAnOpenFloor) {
    EXPECT_NEAR(PathLength({1, 0, 2}, {9, 0, 2}), 8.0f, 0.05f);
    glm::vec3 hit;
    // The point is 0.5 above the floor and within the reach of 1, so it snaps down to y = 0. The
    // second point is far outside and finds nothing.
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0.5f, 2}, hit, 1.0f));
    EXPECT_NEAR(hit.y, 0.0f, 0.05f);
    EXPECT_FALSE(NavMesh::SamplePosition({50, 0, 50}, hit, 1.0f));
}

TEST_F(NavTest, CarvingObstacleMakesPathsGoRound) {
    float open = PathLength({1, 0, 2}, {9, 0, 2});
    GameObject* table = GameObject::Create("table");
    table->transform().localPosition = {5, 0.25f, 2};
    auto* obstacle = table->AddComponent<NavMeshObstacle>();
    obstacle->size = {1, 0.5f, 3};
    // The table covers z from 0.5 to 3.5 in a room 4 deep, which leaves half a unit on each side
    // to get round. No frame has run since it was added, so the query itself must take it into
    // account.
    float round = PathLength({1, 0, 2}, {9, 0, 2});
    EXPECT_GT(round, open + 0.3f);
    // Moved out of the way: the floor is carved anew once the frame has turned over.
    table->transform().localPosition = {5, 0.25f, 20};
    FrameLoop::Step(1 / 60.f);
    EXPECT_NEAR(PathLength({1, 0, 2}, {9, 0, 2}), open, 0.05f);
    table->transform().localPosition = {5, 0.25f, 2};
    FrameLoop::Step(1 / 60.f);
    EXPECT_GT(PathLength({1, 0, 2}, {9, 0, 2}), open + 0.3f);
    // Unlike a move, switching the object off shows in the very next query, with no step between.
    table->SetActive(false);
    EXPECT_NEAR(PathLength({1, 0, 2}, {9, 0, 2}), open, 0.05f);
}

TEST_F(NavTest, AgentWalksToItsDestinationAndStops) {
    GameObject* cat = GameObject::Create("cat");
    cat->transform().localPosition = {1, 0, 1};
    auto* agent = cat->AddComponent<NavMeshAgent>();
    agent->speed = 2.0f;
    agent->stoppingDistance = 0.1f;
    ASSERT_TRUE(agent->SetDestination({8, 0, 3}));
    // SetDestination only accepts the request; the path is there after the steps below.
    EXPECT_TRUE(agent->pathPending());
    FrameLoop::Step(1 / 60.f);
    FrameLoop::Step(1 / 60.f);
    EXPECT_FALSE(agent->pathPending());
    // The straight way is √(49 + 4) = 7.28, and two frames at speed 2 cover less than 0.1 of it.
    EXPECT_GT(agent->remainingDistance(), 6.0f);
    EXPECT_GT(glm::length(agent->velocity()), 1.9f);
    FrameLoop::RunFrames(30);
    EXPECT_GT(cat->transform().forward().x, 0.9f);  // turned to face the way it goes
    // The whole walk takes about 3.64 s at speed 2, so five seconds' worth of frames at 60 a
    // second leave time to spare.
    FrameLoop::RunFrames(60 * 5);
    EXPECT_LT(agent->remainingDistance(), agent->stoppingDistance);
    EXPECT_NEAR(glm::distance(cat->transform().position(), glm::vec3(8, 0, 3)), 0.0f, 0.1f);
    EXPECT_EQ(glm::length(agent->velocity()), 0.0f);
}

TEST_F(NavTest, StoppedAgentHoldsStill) {
    GameObject* cat = GameObject::Create("cat");
    cat->transform().localPosition = {1, 0, 1};
    auto* agent = cat->AddComponent<NavMeshAgent>();
    agent->SetDestination({8, 0, 3});
    FrameLoop::RunFrames(10);
    agent->isStopped = true;
    // Read right after stopping, without a step: the agent mustn't slide on even for one frame.
    glm::vec3 at = cat->transform().position();
    FrameLoop::RunFrames(30);
    EXPECT_EQ(cat->transform().position(), at);
    // No new destination is given, so the old one has to survive the stop.
    agent->isStopped = false;
    FrameLoop::RunFrames(10);
    EXPECT_NE(cat->transform().position(), at);
}

}  // namespace
