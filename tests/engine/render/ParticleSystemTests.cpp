/*
 * Exercises a particle system mostly by hand: the tests configure it, start it or emit directly,
 * advance it with Simulate and then read the live particles. The last test lets the frame loop
 * drive it instead, to cover pausing and switching the object off and on. Spread in lifetime and
 * speed is removed by default, so the expected counts follow from rate, bursts and elapsed time
 * alone.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLoop::Reset(); }
    void TearDown() override { FrameLoop::Reset(); }

    // Gives each particle exactly 1 s of life, no speed and no steady rate, so a test sees only
    // the emission and motion it asks for itself.
    ParticleSystem* Make(bool playOnAwake = false) {
        GameObject* g = GameObject::Create("fx");
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->playOnAwake = playOnAwake;
        ps->startLifetime = {1.0f, 1.0f};
        ps->startSpeed = {0.0f, 0.0f};
        ps->rateOverTime = 0.0f;
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsOncePerCycle) {
    auto* ps = Make();
    ps->duration = 1.0f;
    ps->rateOverTime = 10.0f;
    // Ten seconds outlasts the 1.5 s simulated here, so no particle dies and the count is the sum
    // of everything emitted.
    ps->startLifetime = {10.0f, 10.0f};
    ps->bursts = {{0.0f, 5}, {0.5f, 3}};
    ps->Play();
    for (int i = 0; i < 4; ++i) ps->Simulate(0.25f);  // one whole cycle
    EXPECT_EQ(ps->particleCount(), 10 + 5 + 3);
    for (int i = 0; i < 2; ++i) ps->Simulate(0.25f);  // the next half cycle: the first burst again
    // Half a cycle adds 5 by rate and 5 from the burst at 0. The burst at 0.5 lies exactly on the
    // end of this step and belongs to the next one, so its 3 are not counted yet.
    EXPECT_EQ(ps->particleCount(), 18 + 5 + 5);
    // The cap is now below the 28 already alive: Emit adds nothing, and the surplus is not
    // removed.
    ps->maxParticles = 20;
    ps->Emit(100);
    EXPECT_EQ(ps->particleCount(), 28) << "never more than maxParticles are added";
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndAOneShotEnds) {
    auto* ps = Make();
    ps->loop = false;
    ps->duration = 0.5f;
    ps->bursts = {{0.0f, 4}};
    ps->Play();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_TRUE(ps->isPlaying());
    // At 0.6 s the 0.5 s duration is over but the particles, born at the start, still have about
    // 0.4 s to live.
    ps->Simulate(0.5f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "still showing its particles";
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 0) << "lifetime 1 s is over";
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());

    ps->loop = true;
    ps->rateOverTime = 100;
    ps->Play();
    ps->Simulate(0.1f);
    // The burst set earlier fires again beside the rate, so the count is recorded here rather than
    // worked out.
    int alive = ps->particleCount();
    ps->Stop();
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), alive) << "stopping emits no more but keeps what lives";
    EXPECT_TRUE(ps->IsAlive());
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayingAfterAMoveStartsFromTheNewPlace) {
    auto* ps = Make();
    ps->shape = ParticleSystem::Shape::Point;
    ps->bursts = {{0.0f, 3}};
    ps->loop = false;
    ps->Play();
    ps->Simulate(0.01f);
    ps->transform().localPosition = {5, 0, 0};
    // A second Play fires the burst again. The new particles follow the old ones in the list,
    // hence indices 3 to 5 for the new place.
    ps->Play();
    ps->Simulate(0.01f);
    ASSERT_EQ(ps->particleCount(), 6);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(ps->particles()[i].position.x, 0.0f, 1e-4f) << "earlier ones stay";
    for (int i = 3; i < 6; ++i) EXPECT_NEAR(ps->particles()[i].position.x, 5.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, ShapesGravityAndColourOverLife) {
    auto* ps = Make();
    ps->transform().SetLocalEulerAngles({-90, 0, 0});  // +z of the object points up
    ps->shape = ParticleSystem::Shape::Cone;
    ps->coneAngle = 20.0f;
    ps->shapeRadius = 0.5f;
    ps->startSpeed = {2.0f, 2.0f};
    ps->Emit(50);
    for (const auto& p : ps->particles()) {
        EXPECT_LE(glm::length(p.position), 0.5f + 1e-4f);
        // Rounding can push the normalized y slightly past 1, where acos would give NaN; the clamp
        // prevents that.
        float angle = glm::degrees(std::acos(glm::clamp(glm::normalize(p.velocity).y, -1.0f, 1.0f)));
        EXPECT_LE(angle, 20.0f + 1e-3f) << "inside the cone around the object's forward";
    }
    ps->Clear();
    ps->shape = ParticleSystem::Shape::Sphere;
    ps->shapeRadius = 2.0f;
    ps->Emit(50);
    for (const auto& p : ps->particles()) {
        EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
        EXPECT_GT(glm::dot(p.velocity, p.position), -1e-4f) << "outwards";
    }
    ps->Clear();
    ps->startSpeed = {0, 0};
    ps->gravityModifier = 1.0f;
    ps->colorOverLifetime = true;
    ps->colorOverLifetimeStart = {1, 1, 1, 1};
    ps->colorOverLifetimeEnd = {1, 1, 1, 0};
    ps->Emit(1);
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_LT(ps->particles()[0].velocity.y, -4.0f);
    // Half of the 1 s lifetime is over, so alpha is halfway between 1 and 0.
    EXPECT_NEAR(ps->particles()[0].color.w, 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, RunsOnFrameTimeAndLeavesTheGameRandomAlone) {
    Random::Seed(7);
    uint32_t expected = Random::NextUInt();
    // Seeding again replays the sequence. Had the particles drawn from this shared generator, the
    // value read after the frames would no longer be the first one.
    Random::Seed(7);
    auto* ps = Make(true);  // plays as soon as it is enabled
    ps->rateOverTime = 60.0f;
    ps->startLifetime = {1.0f, 3.0f};
    ps->startSpeed = {1.0f, 3.0f};
    FrameLoop::RunFrames(30);
    EXPECT_GT(ps->particleCount(), 20);
    EXPECT_EQ(Random::NextUInt(), expected);

    int count = ps->particleCount();
    FrameLoop::SetPaused(true);
    FrameLoop::RunFrames(30);
    EXPECT_EQ(ps->particleCount(), count) << "frozen while the game is paused";
    FrameLoop::SetPaused(false);
    ps->gameObject()->SetActive(false);
    // No frame runs between the switch and this check, so the clearing has to happen within
    // SetActive itself.
    EXPECT_EQ(ps->particleCount(), 0) << "switching the object off clears it";
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying()) << "and switching it on plays again";
}

}  // namespace
