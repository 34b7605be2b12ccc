/*
 * Renders a small scene offscreen to check GodRay against the picture without it, and checks that
 * animator states switch layer weights through ControlLayerBehaviour. The LightShaft fixture
 * starts the renderer, builds the scene and keeps pointers to its two effect components; a test
 * toggles or strips GodRay, takes a frame and compares pixels with a baseline taken while GodRay
 * was disabled. Pixels are readable only after a step, so each picture comes from Frame. The layer
 * tests work on an animator controller and on parsed JSON fields, with no renderer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "HomeTestFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "game/home/ControlLayerBehaviour.h"
#include "game/home/GodRay.h"
#include "game/home/MaskRenderTex.h"

namespace {
using engine::GameObject;

// Wraps the given objects in one root called World, which is why the refs in the scene text start
// with "World/". A parse failure is recorded as a test failure and gives null, so the caller has
// to check the result before using it.
GameObject* Build(const std::string& objects) {
    auto prefab =
        engine::Prefab::Parse("test", R"({"objects": [{"name": "World", "children": [)" + objects + "]}]}");
    EXPECT_TRUE(prefab);
    return prefab ? prefab->Instantiate() : nullptr;
}

// A dim wall seen by the main camera, a bright window patch on the mask layer behind it, and the light
// placed (by its angles × lightDir × 0.01) at the patch: (10, 20, 30) × (0.05, 0.1, 1) × 0.01 = (0.005,
// 0.02, 0.3).
constexpr const char* kShaftScene = R"(
  {"name": "Wall", "position": [0, 0, 0.3], "components": [{"type": "MeshRenderer", "color": "#404040",
     "mesh": {"primitive": "box", "size": [20, 20, 0.1]}}]},
  {"name": "Patch", "layer": 20, "position": [0, 0, 0.6], "components": [{"type": "MeshRenderer", "color": "#FFFFFF",
     "mesh": {"primitive": "box", "size": [0.6, 0.6, 0.05]}}]},
  {"name": "Sun", "rotation": [10, 20, 30]},
  {"name": "Main Camera", "position": [0, 0, -4], "components": [
     {"type": "Camera", "fieldOfView": 40, "backgroundColor": [0, 0, 0]},
     {"type": "GodRay", "maskCamera": {"ref": "World/Main Camera/MaskCamera"}, "godRayShader": "Shaders/GodRay",
      "lightTransform": {"ref": "World/Sun"}, "lightDir": [0.05, 0.1, 1], "targetCamera": {"ref": "World/Main Camera"},
      "lightFactor": 0.8, "colorThreshold": 0.4, "samplerScale": 0.25}],
   "children": [{"name": "MaskCamera", "components": [
     {"type": "Camera", "fieldOfView": 40, "depth": -1, "cullingMask": 1048576, "backgroundColor": [0, 0, 0]},
     {"type": "MaskRenderTex", "maskShader": "Shaders/GodRayMask"}]}]}
)";

// Owns the renderer for the length of one test. In the scene, the mask camera's cullingMask
// 1048576 is 1 << 20, the bit of layer 20 where Patch sits, so the mask picture holds the bright
// patch without the wall in front of it.
class LightShaft : public HomeTest {
protected:
    // The size matters to the checks below: the mask buffer is expected at half of it, 160 by 90,
    // and the blur offset is divided by the width.
    static constexpr int kW = 320, kH = 180;
    void SetUp() override {
        HomeTest::SetUp();
        // GTEST_SKIP returns from SetUp and the test body does not run, so the null pointers below
        // are never used. TearDown still runs after a skip, which means Shutdown is also called
        // when Init has failed.
        if (!engine::RenderSystem::Init(engine::RenderBackend::Offscreen, kW, kH))
            GTEST_SKIP() << "no offscreen OpenGL 3.3 through EGL here";
        world = Build(kShaftScene);
        ASSERT_TRUE(world);
        godRay = world->FindChild("Main Camera")->GetComponent<GodRay>();
        mask = world->FindChild("Main Camera/MaskCamera")->GetComponent<MaskRenderTex>();
        ASSERT_TRUE(godRay && mask);
    }
    void TearDown() override {
        engine::RenderSystem::Shutdown();
        HomeTest::TearDown();
    }
    // Steps first and reads afterwards, so a change made to GodRay just before the call shows in
    // the returned picture.
    std::shared_ptr<engine::Texture> Frame() {
        Step();
        return engine::RenderSystem::ReadScreenPixels();
    }
    // Sum of the three colour channels, from 0 for black to 765 for white at 8 bits a channel.
    // Alpha is left out.
    static int Brightness(const engine::Texture& t, int x, int y) {
        auto p = t.GetPixel(x, y);
        return p.r + p.g + p.b;
    }
    GameObject* world = nullptr;
    GodRay* godRay = nullptr;
    MaskRenderTex* mask = nullptr;
};

TEST_F(LightShaft, TheLightIsAddedAroundTheBrightPatchAndTheRestStaysAsItWas) {
    // The baseline comes from the same scene with the component switched off, so any difference
    // between the two pictures is the light itself.
    godRay->SetEnabled(false);
    auto plain = Frame();
    godRay->SetEnabled(true);
    auto lit = Frame();
    ASSERT_TRUE(plain && lit);
    // The patch is hidden behind the wall for the main camera: the plain picture is the grey wall only.
    EXPECT_EQ(Brightness(*plain, kW / 2, kH / 2), Brightness(*plain, 5, 5));
    // Subtracting the baseline removes the wall's grey and leaves the added light. Taking 40
    // degrees as the vertical angle, the patch's edge lies about 16 pixels from the centre of the
    // 180-pixel-high image, so the sample 28 pixels to the right is outside the patch and can be
    // lit only by the blur.
    int centre = Brightness(*lit, kW / 2, kH / 2) - Brightness(*plain, kW / 2, kH / 2);
    int nearby = Brightness(*lit, kW / 2 + 28, kH / 2) - Brightness(*plain, kW / 2 + 28, kH / 2);
    int corner = Brightness(*lit, 3, 3) - Brightness(*plain, 3, 3);
    EXPECT_GT(centre, 40);                                 // the window patch glows,
    EXPECT_GT(nearby, 0);                                  // the light smears out past its edge,
    EXPECT_LT(nearby, centre);                             // fading,
    EXPECT_EQ(corner, 0);                                  // and far from the light nothing changes
    EXPECT_LT(Brightness(*lit, kW / 2, kH / 2), 3 * 255);  // tinted light over grey, not a white wash

    // What the passes were fed, after the frame.
    engine::Material& m = godRay->material();
    // The threshold and the light factor come from the scene text. The radius 2 and the power 3
    // are not set there, so these two checks pin the component's defaults.
    EXPECT_EQ(m.GetFloat("_ColorThreshold"), 0.4f);
    EXPECT_EQ(m.GetFloat("_LightFactor"), 0.8f);
    EXPECT_EQ(m.GetFloat("_LightRadius"), 2.0f);
    EXPECT_EQ(m.GetFloat("_PowFactor"), 3.0f);
    // Projects the product worked out by hand above the scene, so a mistake in how the component
    // combines angles, lightDir and 0.01 cannot cancel itself out here.
    glm::vec3 expected = godRay->targetCamera->WorldToViewportPoint({0.005f, 0.02f, 0.3f});
    glm::vec4 pos = m.GetVector("_ViewPortLightPos");
    EXPECT_NEAR(pos.x, expected.x, 1e-3f);
    EXPECT_NEAR(pos.y, expected.y, 1e-3f);
    EXPECT_NEAR(pos.x, 0.5f, 0.01f);  // the light sits on the patch
    // The last blur step goes out by four sampler scales over the image's width.
    EXPECT_NEAR(m.GetVector("_offsets").x, 0.25f * 4.0f / kW, 1e-6f);
    EXPECT_EQ(m.GetTexture("_MaskTex"), mask->bufferMask->texture());
    EXPECT_EQ(mask->bufferMask->width(), kW / 2);
    EXPECT_EQ(mask->bufferMask->height(), kH / 2);
    // Temporary buffers have to be handed back within the frame; the global count of zero also
    // catches one that was dropped without being released.
    EXPECT_FALSE(godRay->buffer0);
    EXPECT_EQ(engine::Graphics::temporariesInUse(), 0);
}

TEST_F(LightShaft, WithoutItsShaderCamerasOrLightTheImageGoesOnUnchanged) {
    godRay->SetEnabled(false);
    auto plain = Frame();
    godRay->SetEnabled(true);
    struct Case {
        const char* what;
        void (*take)(GodRay&);
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    // Each one clears a single reference and leaves the other three in place, so every missing
    // piece is tested alone.
    for (Case c : {Case{"shader", [](GodRay& g) { g.godRayShader.reset(); }},
                   Case{"target camera", [](GodRay& g) { g.targetCamera.Reset(); }},
                   Case{"mask camera", [](GodRay& g) { g.maskCamera.Reset(); }},
                   Case{"light", [](GodRay& g) { g.lightTransform.Reset(); }}}) {
        // All four references are saved before one is cleared and put back afterwards; otherwise
        // the second case would run with two pieces missing and prove nothing about its own.
        auto shader = godRay->godRayShader;
        auto target = godRay->targetCamera, maskCamera = godRay->maskCamera;
        auto light = godRay->lightTransform;
        c.take(*godRay);
        auto frame = Frame();
        ASSERT_TRUE(frame);
        // Compares the whole pixel buffer, so even one changed pixel fails. Using == inside
        // EXPECT_TRUE keeps a failure from printing both buffers.
        EXPECT_TRUE(frame->pixels() == plain->pixels()) << "without the " << c.what;
        godRay->godRayShader = shader;
        godRay->targetCamera = target;
        godRay->maskCamera = maskCamera;
        godRay->lightTransform = light;
    }
}

class LayerSwitch : public HomeTest {};

TEST_F(LayerSwitch, EnteringAStateSetsTheListedLayersOnOrOff) {
    std::string error;
    // The base states count as layer 0, so Head is layer 1 and Tail is layer 2. Their starting
    // weights, 1 and 0, are the opposite of what Walk sets, which makes the effect of entering
    // Walk visible.
    auto controller = engine::AnimatorController::FromJson("cat", R"({
        "defaultState": "Walk",
        "states": [{"name": "Walk", "behaviours": [{"type": "ControlLayerBehaviour",
                        "layers": [{"layerID": 1, "enable": false}, {"layerID": 2, "enable": true}]}]},
                   {"name": "Carry", "behaviours": [{"type": "ControlLayerBehaviour",
                        "layers": [{"layerID": 1, "enable": true}, {"layerID": 2, "enable": false}]}]}],
        "transitions": [{"from": "Walk", "trigger": "carry", "to": "Carry"}],
        "layers": [{"name": "Head", "weight": 1, "states": [{"name": "Look"}]},
                   {"name": "Tail", "weight": 0, "states": [{"name": "Wag"}]}]})",
                                                           error);
    ASSERT_TRUE(controller) << error;
    GameObject* cat = GameObject::Create("cat");
    auto* animator = cat->AddComponent<engine::Animator>();
    animator->SetController(controller);
    // No step has run yet: setting the controller enters the default state and runs its behaviours
    // at once.
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_EQ(animator->GetLayerWeight(2), 1.0f);
    // The trigger is acted on during the next step. Carry lists both layers with the opposite
    // flags, so one transition tests switching on and switching off.
    animator->SetTrigger("carry");
    Step();
    EXPECT_EQ(animator->currentState(), "Carry");
    EXPECT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(2), 0.0f);
}

// The three bad inputs are a list that is not an array, a second entry without its layerID after a
// good first one, and an enable flag that is a string. Each must give no behaviour and an error
// naming the field.
TEST_F(LayerSwitch, MalformedLayerListsAreRefusedByEntry) {
    for (const char* fields :
         {R"({"layers": 3})", R"({"layers": [{"layerID": 1, "enable": true}, {"enable": true}]})",
          R"({"layers": [{"layerID": 1, "enable": "yes"}]})"}) {
        std::string error;
        EXPECT_FALSE(ControlLayerBehaviour::FromFields(nlohmann::json::parse(fields), error)) << fields;
        EXPECT_NE(error.find("ControlLayerBehaviour.layers"), std::string::npos) << error;
    }
    std::string error;
    // layerID is required but enable may be left out, and then counts as false.
    auto ok =
        ControlLayerBehaviour::FromFields(nlohmann::json::parse(R"({"layers": [{"layerID": 2}]})"), error);
    ASSERT_TRUE(ok);
    // The parser returns the behaviour through a more general pointer, so the cast is needed to
    // reach layers. It relies on the assertion above having ruled out null.
    auto& layers = static_cast<ControlLayerBehaviour&>(*ok).layers;
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].layerID, 2);
    EXPECT_FALSE(layers[0].enable);
}

}  // namespace
