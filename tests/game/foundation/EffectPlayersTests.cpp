/*
 * Drives the two effect players, EffectManager and EffectMgr, through real frames and checks where
 * their particles appear, when they restart and which sounds go with them. The fixture resets the
 * frame loop, input and audio device around every test, because these are shared by the whole
 * process. Most tests build a player on a bare object, call one of its play methods, run a few
 * fixed frames and then look at the particles. The last one goes through touch input and colliders
 * instead of calling a play method.
 */
#include <gtest/gtest.h>

#include <set>

#include "SaveTestFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "game/foundation/EffectManager.h"
#include "game/foundation/EffectMgr.h"
#include "game/foundation/FoundationComponents.h"
#include "game/foundation/SoundManager.h"

using engine::FrameLoop;
using engine::GameObject;
using engine::ParticleSystem;

namespace {
// A fixed step makes particle ages predictable: 6 frames are 0.2 seconds.
constexpr float kFrame = 1.0f / 30.0f;

class EffectPlayersTest : public SaveTestFixture {
protected:
    void SetUp() override {
        SaveTestFixture::SetUp();
        FrameLoop::Reset();
        engine::Input::Reset();
        engine::InputSystem::Install(false);
        // Closing first drops any device left open earlier, so each test starts with its own
        // silent one.
        engine::AudioDevice::Close();
        engine::AudioDevice::Open({.silent = true});
    }
    // Undoes the setup and leaves the base fixture until last, as SetUp began with it.
    void TearDown() override {
        FrameLoop::Reset();
        engine::Input::Reset();
        engine::AudioDevice::Close();
        SaveTestFixture::TearDown();
    }

    // Every live particle lies within `radius` of `centre`.
    static void ExpectParticlesAround(const ParticleSystem& effect, glm::vec3 centre, float radius) {
        // Without this check an effect with no particles would pass the loop below. A failure here
        // leaves only this helper, and the calling test goes on.
        ASSERT_GT(effect.particleCount(), 0);
        for (auto& p : effect.particles()) EXPECT_LT(glm::distance(p.position, centre), radius);
    }
    // Lists the clip name and volume of each source in use, in the order SoundManager holds them.
    // Tests rely on that order when they compare by index.
    static std::vector<std::pair<std::string, float>> SoundsInUse() {
        std::vector<std::pair<std::string, float>> out;
        for (auto* p : SoundManager::getInstance()->onPlaySourceArray)
            out.emplace_back(p->clip->name(), p->volume);
        return out;
    }
};
}  // namespace

TEST_F(EffectPlayersTest, GiftBoxEffectsAreBuiltPerTypeInTheirOwnColours) {
    auto* effects = GameObject::Create("Effects")->AddComponent<EffectManager>();
    EXPECT_EQ(EffectManager::getInstance(), effects);
    ASSERT_EQ(effects->giftBoxOpenEffects.size(), 3u);
    std::set<std::tuple<float, float, float>> colours;
    for (auto& effect : effects->giftBoxOpenEffects) {
        ASSERT_TRUE(effect);
        EXPECT_FALSE(effect->isPlaying());
        EXPECT_FALSE(effect->loop);
        // The visible colour is the product of both settings, so comparing startColor alone could
        // miss a difference or see a false one. Alpha is left out, and three distinct entries in
        // the set mean that no two types look alike.
        glm::vec4 c = effect->startColor * effect->colorOverLifetimeStart;
        colours.insert({c.x, c.y, c.z});
    }
    EXPECT_EQ(colours.size(), 3u);
    ASSERT_TRUE(effects->pickRubbishEffect);
}

TEST_F(EffectPlayersTest, ASecondGiftBoxMovesTheEffectAndRestartsIt) {
    auto* effects = GameObject::Create("Effects")->AddComponent<EffectManager>();
    // Slot 1 belongs to GiftBoxType::Coin. The reference serves for both boxes, since the second
    // play moves this same effect and does not create another.
    ParticleSystem& coin = *effects->giftBoxOpenEffects[1].Get();
    const glm::vec3 first{1, 0, 0}, second{-2, 0, 3};

    effects->PlayGiftBoxOpenEffect(first, GiftBoxType::Coin);
    FrameLoop::RunFrames(6, kFrame);
    ExpectParticlesAround(coin, first, 0.6f);
    EXPECT_TRUE(coin.isPlaying());

    effects->PlayGiftBoxOpenEffect(second, GiftBoxType::Coin);
    // Position and time are checked before any frame runs, so the play call itself must move and
    // rewind the effect.
    EXPECT_EQ(coin.transform().position(), second);
    EXPECT_EQ(coin.time(), 0.0f);
    FrameLoop::RunFrames(1, kFrame);
    // The two spots are about 4.2 apart, so a single particle left from the first box would break
    // the 0.3 limit.
    ExpectParticlesAround(coin, second, 0.3f);  // the first box's sparkles are gone, the burst fired anew

    // The other types stayed still; an unknown type plays nothing.
    EXPECT_FALSE(effects->giftBoxOpenEffects[0]->isPlaying());
    // The slots run from 0 to 2, so 7 must be turned away before it is used as an index.
    effects->PlayGiftBoxOpenEffect(first, static_cast<GiftBoxType>(7));
    EXPECT_FALSE(effects->giftBoxOpenEffects[2]->isPlaying());
}

TEST_F(EffectPlayersTest, RubbishDustRisesAboveThePickedSpot) {
    auto* effects = GameObject::Create("Effects")->AddComponent<EffectManager>();
    effects->PlayPickRubbishEffect(glm::vec3(2, 0, 1));
    // The effect is lifted 0.15 above the given point, while x and z are kept.
    EXPECT_EQ(effects->pickRubbishEffect->transform().position(), glm::vec3(2, 0.15f, 1));
    FrameLoop::RunFrames(1, kFrame);
    ExpectParticlesAround(*effects->pickRubbishEffect.Get(), glm::vec3(2, 0.15f, 1), 0.2f);
}

TEST_F(EffectPlayersTest, EffectsNamedInTheSceneAreUsedAndTheRestBuilt) {
    // The component types must be registered before the prefab is built, since the JSON refers to
    // them by name.
    engine::RegisterRenderComponents();
    RegisterFoundationComponents();
    // Only one gift box effect is listed and most EffectMgr effects are left out. This mixes scene
    // references, written as paths from the root, with effects the components must build
    // themselves.
    auto prefab = engine::Prefab::Parse("effects", R"({"objects": [{
        "name": "Effects",
        "components": [{"type": "EffectManager", "giftBoxOpenEffects": [{"ref": "Effects/Boom"}]},
                       {"type": "EffectMgr", "transitionsEffect": {"ref": "Effects/Swirl"},
                        "waterPanelTag": "Pool", "zOffest": 3}],
        "children": [{"name": "Boom", "components": [{"type": "ParticleSystem"}]},
                     {"name": "Swirl", "components": [{"type": "ParticleSystem"}]}]}]})");
    ASSERT_TRUE(prefab);
    GameObject* root = prefab->Instantiate();
    ASSERT_NE(root, nullptr);
    auto* house = root->GetComponent<EffectManager>();
    auto* park = root->GetComponent<EffectMgr>();
    EXPECT_EQ(house->giftBoxOpenEffects[0].Get(), root->FindChild("Boom")->GetComponent<ParticleSystem>());
    // The list in the scene had one entry, so slot 2 was added in code and carries its generated
    // name.
    EXPECT_EQ(house->giftBoxOpenEffects[2]->gameObject()->name, "GiftBoxOpenEffect_Christmas");
    EXPECT_EQ(park->transitionsEffect.Get(), root->FindChild("Swirl")->GetComponent<ParticleSystem>());
    EXPECT_EQ(park->waterPanelTag, "Pool");
    EXPECT_EQ(park->zOffest, 3.0f);
    EXPECT_TRUE(park->disappearEffect && park->clickWaterEffect && park->praiseEffect &&
                park->footBallEffect);
}

TEST_F(EffectPlayersTest, DisappearPlaysTheSplashAndOneOfTheSameColourSounds) {
    // The fixed seed makes the 30 picks repeatable, so seeing all three variants below does not
    // depend on luck from run to run.
    engine::Random::Seed(11);
    auto* park = GameObject::Create("Effects")->AddComponent<EffectMgr>();
    std::set<std::string> variants;
    for (int i = 0; i < 30; ++i) {
        // Empties the list of sources in use, so the count of two belongs to this round alone.
        SoundManager::getInstance()->CloseAllSound();
        park->PlayDisapperEffect(glm::vec3(0, 1, 2));
        auto sounds = SoundsInUse();
        ASSERT_EQ(sounds.size(), 2u);
        // The splash comes first and the randomly chosen variant second, much quieter at 0.2
        // against 2.0.
        EXPECT_EQ(sounds[0], (std::pair<std::string, float>{"撞击落水", 2.0f}));
        EXPECT_EQ(sounds[1].second, 0.2f);
        variants.insert(sounds[1].first);
    }
    EXPECT_EQ(variants, (std::set<std::string>{"撞到同色1", "撞到同色2", "撞到同色3"}));
    EXPECT_EQ(park->disappearEffect->transform().position(), glm::vec3(0, 1, 2));
    EXPECT_TRUE(park->disappearEffect->isPlaying());
}

TEST_F(EffectPlayersTest, TransitionPraiseAndGoalPlayWhereTheyStand) {
    auto* park = GameObject::Create("Effects")->AddComponent<EffectMgr>();
    // Moved before playing, to show that the transition keeps its place and is not sent back to a
    // default one.
    park->transitionsEffect->transform().SetPosition(glm::vec3(0, 0, 8));
    park->PlayTransitionEffect();
    park->PlayPraiseEffect();
    park->FootBallEffect();
    // Three effects were started but only the transition has a sound; praise and goal are silent.
    EXPECT_EQ(SoundsInUse(), (std::vector<std::pair<std::string, float>>{{"过场", 1.0f}}));
    EXPECT_EQ(park->transitionsEffect->transform().position(), glm::vec3(0, 0, 8));
    FrameLoop::RunFrames(1, kFrame);
    for (auto* e : {park->transitionsEffect.Get(), park->praiseEffect.Get(), park->footBallEffect.Get()})
        EXPECT_GT(e->particleCount(), 0) << e->gameObject()->name;
}

TEST_F(EffectPlayersTest, TouchSplashesOnlyWhenTheWaterIsHitFirst) {
    // The camera at the origin looks along +z at the water (a wall at z = 10); a rock at z = 5 covers
    // the left half of the view.
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    GameObject* water = GameObject::Create("Water");
    // The player's waterPanelTag is not set here, so this has to equal its default.
    water->tag = "WaterPanel";
    water->transform().SetPosition(glm::vec3(0, 0, 10));
    water->AddComponent<engine::BoxCollider>()->size = glm::vec3(40, 40, 0.2f);
    GameObject* rock = GameObject::Create("Rock");
    // With a width of 10 around x = -5 the rock spans -10 to 0, so its right edge lies on the
    // camera's axis.
    rock->transform().SetPosition(glm::vec3(-5, 0, 5));
    rock->AddComponent<engine::BoxCollider>()->size = glm::vec3(10, 20, 1);
    auto* park = GameObject::Create("Effects")->AddComponent<EffectMgr>();
    park->sceneCamera = camera;
    ParticleSystem& splash = *park->clickWaterEffect.Get();

    // Press and release each get a frame of their own, so the player's update can see the press
    // before it is over.
    auto tap = [](glm::vec2 at) {
        engine::Input::InjectPress(at);
        FrameLoop::RunFrames(1, kFrame);
        engine::Input::InjectRelease(at);
        FrameLoop::RunFrames(1, kFrame);
    };
    tap({300, 375});  // the rock first
    EXPECT_FALSE(splash.isPlaying());

    const glm::vec2 right{1000, 375};
    tap(right);
    EXPECT_TRUE(splash.isPlaying());
    // The splash is placed under the finger at depth zOffest from the camera, not at the point
    // where the ray meets the water.
    glm::vec3 expected = camera->ScreenToWorldPoint(glm::vec3(right, park->zOffest));
    EXPECT_NEAR(glm::distance(splash.transform().position(), expected), 0.0f, 1e-4f);
    // Confirms that the tap really was to the right of the rock, whose edge is at x = 0.
    EXPECT_GT(expected.x, 0.0f);

    water->tag = "Untagged";  // anything else is no water
    // The splash from the earlier tap may still be playing, which would hide whether this tap
    // started one.
    splash.Stop();
    tap(right);
    EXPECT_FALSE(splash.isPlaying());
}
