#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/ImageShader.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UIBatch.h"

using namespace engine;

namespace {
constexpr int kWidth = 160, kHeight = 90;

// Passes the image through one pass of a shader, or copies it without one.
struct PassEffect : ImageEffect {
    std::shared_ptr<ImageShader> shader;
    Material properties{ShaderKind::Unlit};
    int pass = 0;
    int calls = 0;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        ++calls;
        Graphics::Blit(source, destination, shader.get(), &properties, pass);
    }
};

// Through a half-size temporary and back, as effects with a blurred buffer do.
struct DownAndUp : ImageEffect {
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        auto half = Graphics::GetTemporary(source.width() / 2, source.height() / 2);
        Graphics::Blit(source, half.get());
        Graphics::Blit(*half, destination);
        Graphics::ReleaseTemporary(half);
    }
};

std::shared_ptr<ImageShader> Shader(const std::string& text) {
    std::string error;
    auto s = ImageShader::FromText("test", text, error);
    EXPECT_TRUE(s) << error;
    return s;
}

class ImageEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        if (!RenderSystem::Init(RenderBackend::Offscreen, kWidth, kHeight))
            GTEST_SKIP() << "no offscreen OpenGL 3.3 through EGL here";
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform().localPosition = {0, 0, -5};
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = {0, 0, 1, 1};
        GameObject* box = GameObject::Create("box");
        MeshRenderer::AddTo(box, Mesh::Box(), {1, 0, 0, 1}, ShaderKind::Unlit);
    }
    void TearDown() override {
        RenderSystem::Shutdown();
        FrameLoop::Reset();
    }
    std::shared_ptr<Texture> Frame() {
        FrameLoop::Step(1 / 60.0f);
        return RenderSystem::ReadScreenPixels();
    }
    Camera* camera = nullptr;
};

Texture::Color32 Centre(const Texture& t) {
    return t.GetPixel(t.width() / 2, t.height() / 2);
}
Texture::Color32 Corner(const Texture& t) {
    return t.GetPixel(2, 2);
}

TEST_F(ImageEffectTest, ShaderPassesSeeTheImageAndTheirPropertiesAndUnusableOnesCopy) {
    auto plain = Frame();
    ASSERT_TRUE(plain);
    ASSERT_EQ(Centre(*plain).r, 255);  // the red box in the middle, blue around it

    auto* effect = camera->gameObject()->AddComponent<PassEffect>();
    // No shader: the image goes on unchanged.
    auto copied = Frame();
    EXPECT_EQ(effect->calls, 1);
    EXPECT_TRUE(copied->pixels() == plain->pixels());

    // Pass 1 swaps red and blue and adds a tint from a property; pass 0 would make everything black.
    effect->shader = Shader(R"(#pass black
void main() { fragColor = vec4(0.0, 0.0, 0.0, 1.0); }
#pass swap
uniform vec4 _Tint;
uniform float _Gain;
void main() { vec4 c = texture(_MainTex, uv); fragColor = vec4(c.b, _Tint.g * _Gain, c.r, 1.0); }
)");
    effect->pass = 1;
    effect->properties.SetVector("_Tint", {0, 0.5f, 0, 0});
    effect->properties.SetFloat("_Gain", 1.0f);
    auto swapped = Frame();
    auto centre = Centre(*swapped), corner = Corner(*swapped);
    EXPECT_EQ(centre.r, 0);
    EXPECT_EQ(centre.b, 255);
    EXPECT_NEAR(centre.g, 128, 1);
    EXPECT_EQ(corner.r, 255);
    EXPECT_EQ(corner.b, 0);

    // A pass that does not compile, and one that does not exist, copy instead.
    for (auto [text, pass] : {std::pair{"#pass broken\nvoid main() { this is not glsl }\n", 0},
                              std::pair{"#pass only\nvoid main() { fragColor = vec4(1.0); }\n", 3}}) {
        effect->shader = Shader(text);
        effect->pass = pass;
        auto fallback = Frame();
        EXPECT_TRUE(fallback->pixels() == plain->pixels()) << text;
    }
    EXPECT_EQ(Graphics::temporariesInUse(), 0);
}

TEST_F(ImageEffectTest, EffectsChainInComponentOrderIntoTheCameraViewport) {
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half of the screen
    auto* invert = camera->gameObject()->AddComponent<PassEffect>();
    invert->shader = Shader(
        "#pass invert\nvoid main() { vec4 c = texture(_MainTex, uv); fragColor = vec4(1.0 - c.rgb, 1.0); "
        "}\n");
    camera->gameObject()->AddComponent<DownAndUp>();
    auto frame = Frame();
    ASSERT_TRUE(frame);
    // Left half: nothing drawn there (black). Right half: the camera's inverted picture.
    auto left = frame->GetPixel(kWidth / 4, kHeight / 2);
    EXPECT_EQ(left.r + left.g + left.b, 0);
    auto background = frame->GetPixel(kWidth - 3, 3), box = frame->GetPixel(kWidth * 3 / 4, kHeight / 2);
    EXPECT_GT(background.r, 200);  // inverted blue
    EXPECT_GT(background.g, 200);
    EXPECT_LT(background.b, 40);
    EXPECT_LT(box.r, 40);  // inverted red
    EXPECT_GT(box.b, 200);
    EXPECT_EQ(Graphics::temporariesInUse(), 0);
}

// A camera drawn over by a later one still runs its effects; its picture shows wherever the later
// camera leaves the screen uncovered.
TEST_F(ImageEffectTest, AnEffectPictureShowsWhereNoLaterCameraCoversIt) {
    auto* effect = camera->gameObject()->AddComponent<PassEffect>();
    GameObject* over = GameObject::Create("Over Camera");
    over->transform().localPosition = {0, 0, -5};
    auto* later = over->AddComponent<Camera>();
    later->depth = camera->depth + 1;
    later->cullingMask = 0;  // sees nothing: only its green clear
    later->backgroundColor = {0, 1, 0, 1};
    later->rect = {0.0f, 0.0f, 0.5f, 1.0f};
    auto halfCovered = Frame();
    ASSERT_TRUE(halfCovered);
    auto left = halfCovered->GetPixel(3, kHeight / 2), right = halfCovered->GetPixel(kWidth - 3, kHeight / 2);
    EXPECT_EQ(left.g, 255);
    EXPECT_EQ(left.b, 0);
    EXPECT_EQ(right.b, 255);  // the first camera's blue background, through its effect
    EXPECT_EQ(right.g, 0);
    EXPECT_EQ(effect->calls, 1);

    later->rect = {0.0f, 0.0f, 1.0f, 1.0f};
    auto covered = Frame();
    for (auto p : {covered->GetPixel(3, kHeight / 2), covered->GetPixel(kWidth - 3, kHeight / 2), Centre(*covered)}) {
        EXPECT_EQ(p.g, 255);
        EXPECT_EQ(p.r + p.b, 0);
    }
    EXPECT_EQ(effect->calls, 2);
    EXPECT_EQ(Graphics::temporariesInUse(), 0);
}

// A frame drawn on demand builds its interface on the way (while the driver draws the world, before
// the image effects that wait for the camera's picture): it shows over what they made, and without
// any effect as well.
TEST_F(ImageEffectTest, AnOnDemandFrameShowsItsInterfaceWithAndWithoutEffects) {
    int builds = 0;
    RenderSystem::SetInterfaceBuilder([&builds] {
        ++builds;
        UIDrawCall call;  // white over the bottom-left corner
        glm::vec4 white{1, 1, 1, 1};
        call.vertices = {{{0, 0, 0}, {0, 0}, white}, {{20, 0, 0}, {1, 0}, white}, {{20, 20, 0}, {1, 1}, white},
                         {{0, 20, 0}, {0, 1}, white}};
        call.indices = {0, 1, 2, 0, 2, 3};
        UIBatch::Submit(std::move(call));
    });
    RenderSystem::SetDrawsOnDemand(true);
    auto plain = Frame();
    auto* effect = camera->gameObject()->AddComponent<PassEffect>();
    auto throughEffect = Frame();
    RenderSystem::SetInterfaceBuilder(nullptr);
    RenderSystem::SetDrawsOnDemand(false);
    ASSERT_TRUE(plain && throughEffect);
    EXPECT_EQ(effect->calls, 1);
    EXPECT_EQ(builds, 2) << "once a frame";
    for (const auto& shot : {plain, throughEffect}) {
        auto corner = shot->GetPixel(5, kHeight - 5), centre = Centre(*shot);
        EXPECT_EQ(corner.r + corner.g + corner.b, 3 * 255) << "the interface over the world";
        EXPECT_EQ(centre.r, 255) << "the red box";
        EXPECT_EQ(centre.g, 0);
    }
}

// A shader prepared while the renderer starts draws as one compiled at its first blit, a sampler the
// material does not fill included.
TEST_F(ImageEffectTest, AShaderPreparedWhileStartingDrawsAsOneCompiledLater) {
    const char* text = "#pass other\nuniform sampler2D _Other;\n"
                       "void main() { fragColor = 0.5 * texture(_Other, uv) + 0.5 * texture(_MainTex, uv); }\n";
    std::shared_ptr<Texture> frames[2];
    for (bool prepared : {false, true}) {
        RenderSystem::Shutdown();
        FrameLoop::Reset();
        ASSERT_TRUE(RenderSystem::Init(RenderBackend::Offscreen, kWidth, kHeight));
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform().localPosition = {0, 0, -5};
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = {0, 0, 1, 1};
        MeshRenderer::AddTo(GameObject::Create("box"), Mesh::Box(), {1, 0, 0, 1}, ShaderKind::Unlit);
        auto* effect = camera->gameObject()->AddComponent<PassEffect>();
        effect->shader = Shader(text);
        if (prepared) {
            RenderSystem::PrepareImageShader(effect->shader);
            for (int i = 0; i < 1000 && RenderSystem::imageShadersWaitingToBePrepared() > 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ASSERT_EQ(RenderSystem::imageShadersWaitingToBePrepared(), 0u);
        }
        frames[prepared] = Frame();
        ASSERT_TRUE(frames[prepared]);
        EXPECT_EQ(effect->calls, 1);
    }
    EXPECT_TRUE(frames[0]->pixels() == frames[1]->pixels());
}

TEST(ImageShaderText, PassesSplitAtTheirMarkersAndATextWithoutOneIsRefused) {
    std::string error;
    auto s = ImageShader::FromText("s", "// note\n#pass a\nA\n#pass b\nB1\nB2\n", error);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->passCount(), 2);
    EXPECT_EQ(s->pass(0), "A\n");
    EXPECT_EQ(s->pass(1), "B1\nB2\n");
    EXPECT_EQ(s->pass(2), "");
    EXPECT_FALSE(ImageShader::FromText("plain", "void main() {}", error));
    EXPECT_NE(error.find("plain"), std::string::npos);
}

}  // namespace
