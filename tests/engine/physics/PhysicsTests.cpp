/*
 * Tests ray casts, triggers, falling bodies and the link between colliders and rigidbodies.
 * Objects are built from box colliders, moved by writing their transforms, and then either queried
 * directly or left to the frame loop, which reports contacts to a logging component. Queries are
 * expected to see moved transforms at once, while contact events need frames to run. The fixture
 * resets the frame loop around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLoop::Reset(); }
    void TearDown() override { FrameLoop::Reset(); }

    GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size, int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->layer = layer;
        g->transform().localPosition = pos;
        g->AddComponent<BoxCollider>()->size = size;
        return g;
    }
};

// Keeps the events of its own object in the order they come, each with the other object's name.
// The end of a collision is not logged, but a second beginning would show as another "hit".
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
    // The near face of a unit box centred at 5 is at 5 - 0.5 = 4.5. That is also why the ray
    // limited to length 3 finds nothing.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    // The mask has one bit per layer. Bit 0 alone leaves out the nearer box on layer 3, and the
    // ray goes on to the far one.
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit, 100, 1u << 0));
    EXPECT_EQ(hit.gameObject()->name, "far");
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit, 3));
    EXPECT_EQ(Physics::RaycastAll({{0, 0, 0}, {0, 0, 1}}).size(), 2u);
}

TEST_F(PhysicsTest, ScaledAndMovedCollidersFollowTheirObject) {
    GameObject* g = Box("box", {0, 0, 5}, {1, 1, 1});
    g->transform().localScale = {4, 4, 4};
    RaycastHit hit;
    // Scaled by 4, the box reaches from -2 to 2 in x, so a ray at 1.5 hits it, at 5 - 2 = 3.
    // Unscaled it would end at 0.5 and be missed.
    ASSERT_TRUE(Physics::Raycast({{1.5f, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3);
    g->transform().localPosition = {100, 0, 0};
    // No frame has run since the move, so the query itself must take in the new position.
    EXPECT_FALSE(Physics::Raycast({{1.5f, 0, 0}, {0, 0, 1}}, hit));
    g->SetActive(false);
    // Put back in the ray's way, so that being inactive is what makes the ray miss.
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
    // The cat now covers 0.15 to 0.65 in x and the bowl ends at 0.5, so they overlap. Staying
    // there for three frames must still give one enter.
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
    // The floor's top is at -0.5 + 0.5 = 0, so a ball of radius 0.5 comes to rest with its centre
    // at 0.5.
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.1f);
    ASSERT_FALSE(log->events.empty());
    EXPECT_EQ(log->events.front(), "hit floor");
}

// The rigidbody a collider moves with is the nearest enabled one above it, found again after the
// collider's object changes parent or a rigidbody comes, goes or is switched.
TEST_F(PhysicsTest, AColliderKeepsToTheRigidbodyAboveItThroughChanges) {
    GameObject* cart = GameObject::Create("cart");
    auto* cartBody = cart->AddComponent<Rigidbody>();
    cartBody->isKinematic = true;
    GameObject* shelf = GameObject::Create("shelf");
    GameObject* crate = Box("crate", {0, 0, 0}, {1, 1, 1});
    auto* collider = crate->GetComponent<BoxCollider>();
    crate->SetParent(cart);
    // No frame is run anywhere in this test, so each change must show in the very next call.
    EXPECT_EQ(collider->attachedRigidbody(), cartBody);
    crate->SetParent(shelf);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr) << "moved off the cart";
    auto* shelfBody = shelf->AddComponent<Rigidbody>();
    EXPECT_EQ(collider->attachedRigidbody(), shelfBody) << "a body came";
    shelfBody->SetEnabled(false);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr) << "switched off";
    shelfBody->SetEnabled(true);
    shelf->SetParent(cart);
    EXPECT_EQ(collider->attachedRigidbody(), shelfBody) << "the nearest one";
    // Destroys the component alone. The shelf stays under the cart, so the search goes on up to
    // the cart's body.
    Object::DestroyImmediate(shelfBody);
    EXPECT_EQ(collider->attachedRigidbody(), cartBody) << "the one above, once the nearest went";
    cart->SetActive(false);
    cart->SetActive(true);
    EXPECT_EQ(collider->attachedRigidbody(), cartBody);
}

// A kinematic sweeper crossing a long row of fixed pieces touches each in turn: every contact begins
// and ends, and the pieces touching each other (fixed against fixed) report nothing.
TEST_F(PhysicsTest, ASweeperAlongARowOfFixedPiecesMeetsEachOnce) {
    const int pieces = 300;
    std::vector<TriggerLog*> logs;
    // Pieces 1.01 wide stand 1 apart, so neighbours overlap by 0.01 and would log each other if
    // fixed pairs were reported.
    for (int i = 0; i < pieces; ++i) logs.push_back(Box("piece" + std::to_string(i), {i * 1.0f, 0, 0}, {1.01f, 1, 1})
                                                        ->AddComponent<TriggerLog>());
    GameObject* sweeper = Box("sweeper", {-3, 0, 0}, {0.2f, 0.2f, 0.2f});
    auto* body = sweeper->AddComponent<Rigidbody>();
    body->isKinematic = true;
    // Four moves of 0.25 make one unit, so the sweeper travels 306 units from -3 to 303, clear of
    // the last piece, which ends at 299.505. Each move is shorter than a piece is wide, so none is
    // jumped over.
    for (int f = 0; f < (pieces + 6) * 4; ++f) {
        sweeper->transform().localPosition.x += 0.25f;
        // One fixed step per move, so that contacts are looked at in each position.
        FrameLoop::Step(Time::fixedDeltaTime());
    }
    for (int i = 0; i < pieces; ++i)
        ASSERT_EQ(logs[i]->events, (std::vector<std::string>{"hit sweeper"})) << "piece " << i;
}

}  // namespace
