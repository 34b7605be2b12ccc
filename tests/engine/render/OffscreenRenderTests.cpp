/*
 * Draws small scenes through the offscreen OpenGL backend and checks the pixels that come back.
 * The fixture supplies a camera, a light and, on request, a red box; a typical test arranges the
 * world, calls Frame() to step the loop once, then looks at a picture that is read on first use
 * and kept until the next Frame(). Picture rows count from the top while WorldToScreenPoint and
 * interface coordinates count from the bottom, so rows are converted with kHeight - 1 - y. The
 * thread test at the end stands apart: it starts the renderer itself and looks at the driver's
 * threads instead of pixels.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>
#include <stb_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDemoScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UIBatch.h"

using namespace engine;

// Structure, not exact pixels: what colour family lands where.
namespace {
constexpr int kWidth = 320, kHeight = 180;

// Plain ints, so that a channel prints as a number in a failure message, where a byte would print
// as a character.
struct Rgb {
    int r, g, b;
};

// Compares channels with each other because lighting changes the brightness: (120, 50, 50) passes,
// while (120, 60, 0) fails, as 120 is not more than twice 60.
bool IsRed(Rgb c) {
    return c.r > 100 && c.r > 2 * c.g && c.r > 2 * c.b;
}
// Exact, unlike IsRed: no light falls on the clear colour, so it arrives as the camera's {0, 0, 1,
// 1}.
bool IsBackground(Rgb c) {
    return c.r == 0 && c.g == 0 && c.b == 255;
}

// When Init fails, the skip leaves SetUp early and the test body does not run, but TearDown still
// does, so Shutdown must cope with a start that failed. The camera stands 5 units in front of the
// origin; with its 60° view, one unit at the origin covers about 31 pixels.
class OffscreenRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        if (!RenderSystem::Init(RenderBackend::Offscreen, kWidth, kHeight))
            GTEST_SKIP() << "no offscreen OpenGL 3.3 through EGL here (see the log line above)";
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().localPosition = {0, 0, -5};
        camera_ = cam->AddComponent<Camera>();
        camera_->backgroundColor = {0, 0, 1, 1};
        GameObject::Create("light")->AddComponent<Light>();  // shines along +z, onto what the camera sees
    }
    void TearDown() override {
        RenderSystem::Shutdown();
        FrameLoop::Reset();
    }

    // The first call after a Frame() reads the whole screen and later calls look at that same
    // picture. Changing the world therefore has no effect here until frame_ is reset.
    Rgb Pixel(int x, int yFromTop) {
        if (!frame_) frame_ = RenderSystem::ReadScreenPixels();
        auto p = frame_->GetPixel(x, yFromTop);
        return {p.r, p.g, p.b};
    }
    Rgb Centre() { return Pixel(kWidth / 2, kHeight / 2); }
    void Frame() {
        // Dropped before the step, or the next Pixel() would answer from the frame before.
        frame_.reset();
        FrameLoop::Step(1 / 60.0f);
    }
    // Takes a plain function pointer, so a lambda passed here must not capture anything.
    int CountPixels(bool (*test)(Rgb)) {
        if (!frame_) frame_ = RenderSystem::ReadScreenPixels();
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (test(Pixel(x, y))) ++n;
        return n;
    }
    GameObject* RedBox() {
        GameObject* box = GameObject::Create("box");
        MeshRenderer::AddTo(box, Mesh::Box(), {1, 0, 0, 1});
        return box;
    }

    Camera* camera_ = nullptr;
    std::shared_ptr<Texture> frame_;
};

TEST_F(OffscreenRenderTest, ARedBoxAtTheCentreMakesTheCentreRed) {
    RedBox();
    Frame();
    EXPECT_TRUE(IsRed(Centre())) << Centre().r << "," << Centre().g << "," << Centre().b;
    EXPECT_GT(Centre().r, 200) << "the lit front face, not the inside of the far face";
    EXPECT_TRUE(IsBackground(Pixel(2, 2))) << "the corners show the camera's background";
    EXPECT_EQ(RenderSystem::lastFrameStats().drawItems, 1);
}

// Drawing on demand: frames are planned only (culling still marks what is seen), and a read of the
// screen draws the world as it stands at that moment.
TEST_F(OffscreenRenderTest, OnDemandOnlyAReadOfPixelsDraws) {
    RenderSystem::SetDrawsOnDemand(true);
    GameObject* box = RedBox();
    // The step plans the frame without drawing, hence no draw items. Centre() below then reads the
    // screen, which draws, and the same statistics show one item without another step.
    Frame();
    EXPECT_EQ(RenderSystem::lastFrameStats().drawItems, 0);
    EXPECT_EQ(RenderSystem::lastFrameStats().seen, 1);
    EXPECT_TRUE(box->GetComponent<MeshRenderer>()->isVisible());
    EXPECT_TRUE(IsRed(Centre())) << "the read drew the frame";
    EXPECT_EQ(RenderSystem::lastFrameStats().drawItems, 1);
    box->transform().localPosition = {100, 0, 0};
    // Reset without a step: the next Centre() has to read again, and that read alone must pick up
    // the moved box.
    frame_.reset();
    EXPECT_TRUE(IsBackground(Centre())) << "the world as it stands, not as the last frame left it";
    Frame();
    EXPECT_FALSE(box->GetComponent<MeshRenderer>()->isVisible());
    EXPECT_EQ(RenderSystem::lastFrameStats().culled, 1);
}

// A screenshot drawn first and read later shows the world as it stood when it was drawn; a frame in
// between makes the read draw again.
TEST_F(OffscreenRenderTest, AFrameDrawnForAScreenshotIsTheOneTheReadTakes) {
    RenderSystem::SetDrawsOnDemand(true);
    GameObject* box = RedBox();
    Frame();
    // The picture drawn here serves one read. The first Centre() uses it up, the reset forces a
    // second read that draws anew, and further down a Frame() after the drawing makes the waiting
    // picture stale before anything has read it.
    RenderSystem::DrawForScreenshot();
    box->transform().localPosition = {100, 0, 0};  // gone from view after the picture was drawn
    EXPECT_TRUE(IsRed(Centre())) << "the read takes the picture drawn for it";
    frame_.reset();
    EXPECT_TRUE(IsBackground(Centre())) << "a second read draws the world as it stands";
    box->transform().localPosition = {0, 0, 0};
    RenderSystem::DrawForScreenshot();
    box->transform().localPosition = {100, 0, 0};
    Frame();
    EXPECT_TRUE(IsBackground(Centre())) << "a frame since the picture was drawn: the read draws again";
}

// Many draws go to the driver in batches; every one is drawn, in order: the last (blue) lies on top.
TEST_F(OffscreenRenderTest, AFrameOfManyDrawsKeepsTheirOrder) {
    // Layer 98 is red and 97 green. Halving at each layer settles near 2/3 red and 1/3 green, and
    // the last blue at 0.9 leaves a tenth of that: about 17 red, 8 green and 230 blue. Any other
    // order of the last layers would upset these relations.
    for (int i = 0; i < 100; ++i) {
        glm::vec4 colour = i == 99 ? glm::vec4(0, 0, 1, 0.9f) : i % 2 ? glm::vec4(0, 1, 0, 0.5f) : glm::vec4(1, 0, 0, 0.5f);
        auto* r = MeshRenderer::AddTo(GameObject::Create("layer" + std::to_string(i)), Mesh::Quad(4, 4), colour,
                                      ShaderKind::Unlit);
        r->sortingOrder = i;  // half transparent: drawn after one another by their order
    }
    Frame();
    Rgb c = Centre();
    EXPECT_GT(c.b, 200) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    EXPECT_GT(c.r, c.g) << "under it, the red layer drawn last of the rest";
    EXPECT_EQ(RenderSystem::lastFrameStats().drawItems, 100);
}

TEST_F(OffscreenRenderTest, HiddenObjectsLeaveNoPixels) {
    GameObject* box = RedBox();
    box->SetActive(false);
    Frame();
    EXPECT_TRUE(IsBackground(Centre())) << "inactive";

    // Each step takes back the reason the one before had for hiding the box, so a single cause is
    // tested at a time: first the layer mask, then, with the mask letting layer 9 through, the
    // disabled renderer.
    box->SetActive(true);
    box->layer = 9;
    camera_->cullingMask = ~(1u << 9);
    Frame();
    EXPECT_TRUE(IsBackground(Centre())) << "on a layer the camera does not draw";

    camera_->cullingMask = 1u << 9;
    box->GetComponent<MeshRenderer>()->SetEnabled(false);
    Frame();
    EXPECT_TRUE(IsBackground(Centre())) << "renderer disabled";
    EXPECT_EQ(CountPixels(IsRed), 0);
}

TEST_F(OffscreenRenderTest, ASpriteShowsItsPictureAndColour) {
    auto picture = std::make_shared<Texture>(8, 8);
    picture->Fill({0, 255, 0, 255});
    picture->SetPixel(0, 0, {255, 0, 0, 255});  // the top-left texel
    GameObject* g = GameObject::Create("sprite");
    auto* sprite = g->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::FromTexture(picture);
    sprite->sprite->pixelsPerUnit = 4.0f;  // 2 x 2 units
    // Without filtering the single red texel keeps its pure colour; blended with its green
    // neighbours it could fail IsRed.
    picture->filterLinear = false;
    Frame();
    Rgb c = Centre();
    EXPECT_TRUE(c.g > 200 && c.r < 50 && c.b < 50) << c.r << "," << c.g << "," << c.b;
    // the sprite spans x and y in [-1, 1]; its top-left texel is up and to the left on screen
    glm::vec3 corner = camera_->WorldToScreenPoint({-0.95f, 0.95f, 0});
    // A texel is 1/4 unit wide, so the red one spans x from -1 to -0.75 and y from 0.75 to 1, and
    // the probe at (-0.95, 0.95) falls inside it. That is about column 130 and row 60.
    EXPECT_TRUE(IsRed(Pixel(static_cast<int>(corner.x), kHeight - 1 - static_cast<int>(corner.y))))
        << "the picture is neither flipped nor mirrored";

    // Half of green 255 and half of blue 255 both give about 128, the middle of the accepted
    // range.
    sprite->color = {1, 1, 1, 0.5f};
    Frame();
    c = Centre();
    EXPECT_TRUE(c.g > 100 && c.g < 160 && c.b > 100 && c.b < 160) << "half over the blue background";
}

TEST_F(OffscreenRenderTest, InterfaceDrawsOverTheWorldInOrderAndClips) {
    RedBox();
    auto quad = [](glm::vec2 lo, glm::vec2 hi, glm::vec4 color) {
        UIDrawCall call;
        call.vertices = {{{lo.x, lo.y, 0}, {0, 0}, color},
                         {{hi.x, lo.y, 0}, {1, 0}, color},
                         {{hi.x, hi.y, 0}, {1, 1}, color},
                         {{lo.x, hi.y, 0}, {0, 1}, color}};
        call.indices = {0, 1, 2, 0, 2, 3};
        return call;
    };
    // white over the centre, then green over the left half of it
    UIBatch::Submit(quad({140, 70}, {180, 110}, {1, 1, 1, 1}));
    UIBatch::Submit(quad({100, 70}, {160, 110}, {0, 1, 0, 1}));
    // The quad covers the whole screen, so the clip rectangle alone decides where yellow shows. It
    // counts from the bottom left: row 175 is at height 4, inside the 20, and row 140 is at height
    // 39, outside.
    UIDrawCall clipped = quad({0, 0}, {320, 180}, {1, 1, 0, 1});
    clipped.clipRect = {0, 0, 20, 20};  // only the bottom-left corner
    UIBatch::Submit(clipped);
    Frame();
    // Column 170 lies in the white quad only (140 to 180), column 150 in both, where the green one
    // submitted later must win. The red box reaches about 17 pixels either side of column 160, so
    // both probes are over it.
    Rgb white = Pixel(170, 90), green = Pixel(150, 90);
    EXPECT_TRUE(white.r > 250 && white.g > 250 && white.b > 250) << "over the red box";
    EXPECT_TRUE(green.g > 250 && green.r < 5) << "later calls draw over earlier ones";
    Rgb corner = Pixel(5, kHeight - 5), above = Pixel(5, kHeight - 40);
    EXPECT_TRUE(corner.r > 250 && corner.g > 250 && corner.b < 5) << "inside the clip rectangle";
    EXPECT_TRUE(IsBackground(above)) << "outside the clip rectangle nothing is drawn";
    // Nothing is submitted for this frame, so a white pixel here would mean that old calls had
    // been kept.
    Frame();
    EXPECT_TRUE(IsRed(Pixel(170, 90))) << "the calls were drawn once and cleared";
}

// Glyph coverage (one byte a pixel) draws as white at its opacity, upright: its top row, opaque,
// is at the top of the quad; its bottom row, half opaque, lets half the background through.
TEST_F(OffscreenRenderTest, AnAlphaPictureDrawsAsWhiteAtItsOpacityUpright) {
    // Only alpha is stored, so the black in these colours must not show. Row 0 of the picture
    // belongs at v = 1, the top of the quad.
    auto coverage = std::make_shared<Texture>(2, 2, Texture::Format::Alpha8);
    coverage->filterLinear = false;
    coverage->SetPixel(0, 0, {0, 0, 0, 255});
    coverage->SetPixel(1, 0, {0, 0, 0, 255});
    coverage->SetPixel(0, 1, {0, 0, 0, 128});
    coverage->SetPixel(1, 1, {0, 0, 0, 128});
    UIDrawCall call;
    call.vertices = {{{100, 40, 0}, {0, 0}, {1, 1, 1, 1}},
                     {{220, 40, 0}, {1, 0}, {1, 1, 1, 1}},
                     {{220, 140, 0}, {1, 1}, {1, 1, 1, 1}},
                     {{100, 140, 0}, {0, 1}, {1, 1, 1, 1}}};
    call.indices = {0, 1, 2, 0, 2, 3};
    call.texture = coverage;
    UIBatch::Submit(call);
    Frame();
    // The quad spans rows 40 to 140 and its two texel rows meet at row 90, so rows 60 and 120 each
    // lie well inside one of them.
    Rgb top = Pixel(160, 60), bottom = Pixel(160, 120);
    EXPECT_TRUE(top.r == 255 && top.g == 255 && top.b == 255) << top.r << "," << top.g << "," << top.b;
    EXPECT_NEAR(bottom.r, 128, 2) << "half white over the blue background";
    EXPECT_NEAR(bottom.g, 128, 2);
    EXPECT_EQ(bottom.b, 255);
}

// Pictures larger than one upload go up in bands of rows: every row lands in its place, upright, in
// colour and as one-byte coverage alike. A picture three times the screen's height, shrunk onto it
// without filtering, shows its row 3y + 1 on the screen's row y.
TEST_F(OffscreenRenderTest, TallPicturesGoUpWholeRowByRow) {
    constexpr int kRows = 3 * kHeight;
    // As 7 * 256 is a multiple of 256, row * 7 alone would repeat every 256 rows. Adding row / 256
    // sets the repeats apart: row 44 gives 52 and row 300 gives 53. In the colour picture, green
    // also steps through 0, 100 and 200 from one group of 256 rows to the next.
    auto rowValue = [](int row) { return static_cast<uint8_t>((row * 7 + row / 256) & 255); };
    auto colour = std::make_shared<Texture>(kWidth, kRows);
    auto coverage = std::make_shared<Texture>(kWidth, kRows, Texture::Format::Alpha8);
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kWidth; ++x) {
            colour->SetPixel(x, y, {rowValue(y), static_cast<uint8_t>(y / 256 * 100), 40, 255});
            coverage->SetPixel(x, y, {0, 0, 0, rowValue(y)});
        }
    for (const auto& picture : {colour, coverage}) {
        SCOPED_TRACE(picture == colour ? "colour" : "coverage");
        picture->filterLinear = false;
        UIDrawCall call;
        call.vertices = {{{0, 0, 0}, {0, 0}, {1, 1, 1, 1}},
                         {{kWidth, 0, 0}, {1, 0}, {1, 1, 1, 1}},
                         {{kWidth, kHeight, 0}, {1, 1}, {1, 1, 1, 1}},
                         {{0, kHeight, 0}, {0, 1}, {1, 1, 1, 1}}};
        call.indices = {0, 1, 2, 0, 2, 3};
        call.texture = picture;
        UIBatch::Submit(call);
        Frame();
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            // The centre of screen row y lies at 3 * (y + 0.5) = 3y + 1.5 in the picture, which is
            // inside row 3y + 1; screen row 100 shows picture row 301.
            int row = 3 * y + 1;
            Rgb c = Pixel(y % kWidth, y);
            // Coverage is white at that opacity over the blue background.
            Rgb want = picture == colour ? Rgb{rowValue(row), row / 256 * 100, 40} : Rgb{rowValue(row), rowValue(row), 255};
            // One step either way is allowed for rounding. The first three wrong rows are reported
            // by name and the rest only counted, so a shifted picture does not flood the log.
            if (std::abs(c.r - want.r) > 1 || std::abs(c.g - want.g) > 1 || std::abs(c.b - want.b) > 1) {
                if (++wrong <= 3)
                    ADD_FAILURE() << "screen row " << y << " shows " << c.r << "," << c.g << "," << c.b
                                  << " instead of picture row " << row;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(OffscreenRenderTest, WorldSpaceInterfaceUsesItsViewProjection) {
    UIDrawCall call;
    glm::vec4 magenta{1, 0, 1, 1};
    call.vertices = {{{-1, -1, 0}, {0, 0}, magenta},
                     {{1, -1, 0}, {1, 0}, magenta},
                     {{1, 1, 0}, {1, 1}, magenta},
                     {{-1, 1, 0}, {0, 1}, magenta}};
    call.indices = {0, 1, 2, 0, 2, 3};
    call.worldSpace = true;
    // The matrix is taken when the call is made, so the camera must already stand where the frame
    // will draw it from. The quad then spans about 31 pixels either side of the centre, far from
    // the probe at (5, 5).
    call.viewProjection = camera_->viewProjectionMatrix();
    UIBatch::Submit(call);
    Frame();
    Rgb c = Centre();
    EXPECT_TRUE(c.r > 250 && c.b > 250 && c.g < 5);
    EXPECT_TRUE(IsBackground(Pixel(5, 5))) << "a 2 x 2 unit quad does not cover the screen";
}

// The screen's depth buffer is made for the first camera that draws onto it; one that clears nothing
// still finds it cleared, so the nearer of two objects shows whichever is drawn first.
TEST_F(OffscreenRenderTest, ACameraThatClearsNothingStillHidesWhatIsBehind) {
    camera_->clearFlags = Camera::ClearFlags::Nothing;
    RedBox();
    GameObject* wall = GameObject::Create("wall");
    wall->transform().localPosition = {0, 0, 2};
    MeshRenderer::AddTo(wall, Mesh::Quad(20, 20), {1, 1, 1, 1}, ShaderKind::Unlit);
    // The second frame matters as well: the depth buffer exists by then, and depths left in it
    // from the first frame must not decide what shows.
    for (int i = 0; i < 2; ++i) {
        Frame();
        EXPECT_TRUE(IsRed(Centre())) << "frame " << i << ": " << Centre().r << "," << Centre().g << ","
                                     << Centre().b;
        Rgb aside = Pixel(20, kHeight / 2);
        EXPECT_TRUE(aside.r > 250 && aside.g > 250 && aside.b > 250) << "frame " << i << ": the wall around it";
    }
}

TEST_F(OffscreenRenderTest, TransparentObjectsBlendBackToFront) {
    RedBox();
    GameObject* glass = GameObject::Create("glass");
    glass->transform().localPosition = {0, 0, -1};
    auto* r = MeshRenderer::AddTo(glass, Mesh::Quad(1, 1), {0, 1, 0, 0.5f}, ShaderKind::UnlitTransparent);
    GameObject* farGlass = GameObject::Create("far glass");
    farGlass->transform().localPosition = {0, 0, 2};  // behind the box: hidden by it
    MeshRenderer::AddTo(farGlass, Mesh::Quad(5, 5), {1, 1, 1, 1}, ShaderKind::UnlitTransparent);
    Frame();
    Rgb c = Centre();
    EXPECT_TRUE(c.g > 100 && c.r > 40 && c.b < 20)
        << c.r << "," << c.g << "," << c.b << ": green glass over red";
    // At 7 units away the far glass reaches about 56 pixels from the centre, while the box and the
    // near glass stay within 20. Column 120 is 40 pixels out, so it shows the far glass alone.
    Rgb aside = Pixel(120, kHeight / 2);
    EXPECT_TRUE(aside.r > 250 && aside.g > 250 && aside.b > 250)
        << "the far glass shows where the box is not";
    // Changes the near glass's material only; with its colour gone, the box behind it must be
    // plain red again.
    r->material()->SetFloat("_Alpha", 0.0f);
    Frame();
    EXPECT_TRUE(IsRed(Centre())) << "an invisible material shows nothing";
}

TEST_F(OffscreenRenderTest, AnOutlineRingsTheObject) {
    GameObject* box = RedBox();
    auto* outline = box->AddComponent<Outline>();
    outline->color = {1, 1, 0, 1};
    // Colour and width are set while the outline is off; the first frame checks that having the
    // component is not enough to draw a ring.
    outline->width = 0.1f;
    Frame();
    auto yellow = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b < 50; };
    EXPECT_EQ(CountPixels(yellow), 0) << "off";
    outline->SetOn(true);
    Frame();
    EXPECT_TRUE(IsRed(Centre())) << "the object itself is not covered";
    EXPECT_GT(CountPixels(yellow), 100);
}

TEST_F(OffscreenRenderTest, LinesAndParticlesDraw) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->positions = {{-2, 0, 0}, {2, 0, 0}};
    line->SetWidth(0.2f);
    line->SetColor({1, 1, 0, 1});
    Frame();
    auto yellow = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b < 50; };
    // The line is level, so one pixel of thickness could give at most 320 yellow pixels, the
    // screen's width. More than 500 shows that SetWidth took effect.
    int linePixels = CountPixels(yellow);
    // 4 x 0.2 units at 5 units from a 60° camera: about 150 x 7 pixels
    EXPECT_GT(linePixels, 500);
    EXPECT_LT(linePixels, 2000);
    EXPECT_TRUE(yellow(Centre()));

    // Switched off so that the yellow line cannot lie over the particle at the same place.
    line->gameObject()->SetActive(false);
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    ps->startColor = {1, 0, 0, 1};
    // Without speed and from a point shape, the particle stays at the origin, where the centre
    // pixel looks for it.
    ps->startSpeed = {0, 0};
    ps->startSize = {1, 1};
    ps->shape = ParticleSystem::Shape::Point;
    ps->Emit(1);
    Frame();
    EXPECT_TRUE(IsRed(Centre())) << "a particle faces the camera at its place";
}

TEST_F(OffscreenRenderTest, ACameraRendersIntoATextureThatMaterialsShow) {
    auto target = std::make_shared<RenderTexture>(64, 64);
    GameObject* side = GameObject::Create("side camera");
    // A hundred units to the side, neither camera sees the other's objects, so whatever red the
    // screen shows must have come through the texture.
    side->transform().localPosition = {100, 0, -5};
    auto* sideCamera = side->AddComponent<Camera>();
    sideCamera->targetTexture = target;
    sideCamera->backgroundColor = {0, 1, 0, 1};
    sideCamera->depth = 5;  // still drawn before the screen's cameras
    GameObject* box = RedBox();
    box->transform().localPosition = {100, 1.5f, 0};  // only the side camera sees it, in its upper half

    GameObject* screenQuad = GameObject::Create("monitor");
    auto* r = MeshRenderer::AddTo(screenQuad, Mesh::Quad(2, 2), {1, 1, 1, 1}, ShaderKind::Unlit);
    r->material()->SetMainTexture(target->texture());
    Frame();
    auto pixels = target->ReadPixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width(), 64);
    // The box's near face is 4.5 units away, which puts its middle near row 13 of 64. Upside down
    // it would be near row 50, the mirrored probe.
    int boxRow = 63 - static_cast<int>(sideCamera->WorldToScreenPoint({100, 1.5f, -0.5f}).y);
    // Keeps the probe well above the middle row; near it, the box and its mirror image would
    // overlap and the flip check would prove nothing.
    ASSERT_LT(boxRow, 28);
    auto inBox = pixels->GetPixel(32, boxRow), mirrored = pixels->GetPixel(32, 63 - boxRow),
         edge = pixels->GetPixel(1, 1);
    EXPECT_TRUE(inBox.r > 100 && inBox.g < 50) << "the box in the texture, row 0 on top";
    EXPECT_TRUE(mirrored.g > 250 && mirrored.r < 5);
    EXPECT_TRUE(edge.g > 250 && edge.r < 5) << "the side camera's background";
    // At the box's near face the side camera sees 4.5 * tan(30°), about 2.6 units, up from its
    // centre. The monitor reaches 1 unit up, so a height of 1.5 appears at 1.5 / 2.6, about 0.58.
    glm::vec3 shown =
        camera_->WorldToScreenPoint({0, 1.5f / 2.6f, 0});  // the box's place on the 2 x 2 monitor
    EXPECT_TRUE(IsRed(Pixel(kWidth / 2, kHeight - 1 - static_cast<int>(shown.y))))
        << "the monitor shows the texture, upright, in the same frame";
    EXPECT_TRUE(IsBackground(Pixel(2, 2)));
}

TEST_F(OffscreenRenderTest, ScreenshotsArePngsOfTheLastFrame) {
    // The process id keeps test processes that run at the same time from writing over each other's
    // picture.
    std::string path = ::testing::TempDir() + "/render_test_shot_" + std::to_string(::getpid()) + ".png";
    std::remove(path.c_str());
    EXPECT_FALSE(RenderSystem::SaveScreenshot(path)) << "no frame yet";
    RedBox()->transform().localPosition = {0, 1.2f, 0};  // in the upper half of the screen
    Frame();
    ASSERT_TRUE(RenderSystem::SaveScreenshot(path));
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels fixes the stride that at() relies on, whatever the file itself holds;
    // n receives the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_TRUE(data);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    auto at = [&](int x, int yFromTop) { return data + (static_cast<size_t>(yFromTop) * kWidth + x) * 4; };
    // The box lands near row 48 and its mirror near row 131, so a picture saved bottom row first
    // would swap the red and blue results.
    int boxRow = kHeight - 1 - static_cast<int>(camera_->WorldToScreenPoint({0, 1.2f, -0.5f}).y);
    const unsigned char* box = at(kWidth / 2, boxRow);
    const unsigned char* mirrored = at(kWidth / 2, kHeight - 1 - boxRow);
    EXPECT_TRUE(IsRed({box[0], box[1], box[2]})) << "the picture's first rows are the top of the screen";
    EXPECT_TRUE(IsBackground({mirrored[0], mirrored[1], mirrored[2]}));
    EXPECT_EQ(box[3], 255);
    const unsigned char* topLeft = data;
    EXPECT_TRUE(IsBackground({topLeft[0], topLeft[1], topLeft[2]}));
    stbi_image_free(data);
    EXPECT_FALSE(RenderSystem::SaveScreenshot("/nonexistent-dir/shot.png"));
}

TEST_F(OffscreenRenderTest, MeshesAndTexturesDrawAgainInANewContext) {
    auto picture = std::make_shared<Texture>(4, 4);
    picture->Fill({0, 255, 0, 255});
    GameObject* g = GameObject::Create("panel");
    auto* r = MeshRenderer::AddTo(g, Mesh::Quad(2, 2), {1, 1, 1, 1}, ShaderKind::Unlit);
    r->material()->SetMainTexture(picture);
    Frame();
    ASSERT_TRUE(Centre().g > 250 && Centre().r < 5);
    // the GPU copies of the first context are gone; the same objects must be uploaded again
    RenderSystem::Shutdown();
    // The scene outlives the renderer here: the same camera, mesh and texture objects are drawn
    // again without being rebuilt.
    ASSERT_TRUE(RenderSystem::Init(RenderBackend::Offscreen, kWidth, kHeight));
    Frame();
    EXPECT_TRUE(Centre().g > 250 && Centre().r < 5);
    picture->Fill({255, 0, 0, 255});
    picture->Apply();
    Frame();
    EXPECT_TRUE(IsRed(Centre())) << "changed pixels are uploaded after Apply()";
}

TEST_F(OffscreenRenderTest, BrokenGeometryIsSkippedWithAnError) {
    std::vector<std::string> errors;
    // The sink writes to a local list, so the previous one is put back right after the frame,
    // before a failed assertion can leave the function with the list gone.
    auto previous = Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    GameObject* box = RedBox();
    // Index 7 points past three vertices, and the interface call below names three vertices but
    // has one. The world is drawn before the interface, which fixes the order of the two errors.
    auto broken = std::make_shared<Mesh>();
    broken->name = "torn";
    broken->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    broken->indices = {0, 1, 7};
    GameObject* g = GameObject::Create("torn");
    g->transform().localPosition = {0, 0, -1};
    MeshRenderer::AddTo(g, broken, {0, 1, 0, 1}, ShaderKind::Unlit);
    UIDrawCall call;
    call.vertices = {{{0, 0, 0}, {0, 0}, {1, 1, 1, 1}}};
    call.indices = {0, 1, 2};
    UIBatch::Submit(call);
    Frame();
    Log::SetSink(previous);
    EXPECT_TRUE(IsRed(Centre())) << "the rest of the frame still draws";
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("mesh torn has indices outside its vertices"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("interface draw call"), std::string::npos) << errors[1];
    (void)box;
}

TEST_F(OffscreenRenderTest, TheDemoSceneDrawsEveryKind) {
    SceneManager::RegisterBuilder("render-demo", BuildRenderDemoScene);
    // The fixture's camera goes with its scene, so camera_ must not be used from here on. Pixel()
    // still works, as it only reads the screen.
    ASSERT_TRUE(SceneManager::LoadScene("render-demo"));  // replaces the fixture's scene
    FrameLoop::RunFrames(20);
    const RenderStats& stats = RenderSystem::lastFrameStats();
    EXPECT_EQ(stats.cameras, 1);
    // floor, four primitives, outline, sprite, line, particles
    EXPECT_EQ(stats.drawItems, 9);
    Rgb sky = Pixel(kWidth / 2, 3);
    EXPECT_TRUE(sky.b > 200 && sky.r > 100) << "the demo's sky";
}

}  // namespace

namespace {
// The threads of this process the software driver draws with.
std::set<int> DriverThreads() {
    // Linux lists each thread of the process as a directory named by its id, with the thread's
    // name in comm. A thread that ends during the walk leaves nothing to read and is passed over;
    // rfind at position 0 tests for a prefix.
    std::set<int> found;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.rfind("llvmpipe", 0) == 0) found.insert(std::stoi(task.path().filename()));
    }
    return found;
}
}  // namespace

// The offscreen start, and the driver's drawing threads it makes, keep off the CPU of the thread that
// started it: the kernel would otherwise let them take turns with the game for milliseconds.
TEST(OffscreenStartTest, TheDriverThreadsKeepOffTheCpuOfTheGame) {
    cpu_set_t ours;
    CPU_ZERO(&ours);
    // Pid 0 means the calling thread, the one that starts the renderer below.
    ASSERT_EQ(sched_getaffinity(0, sizeof ours, &ours), 0);
    if (CPU_COUNT(&ours) < 4) GTEST_SKIP() << "below four CPUs the driver may use every one";
    // Taken before the start, so that driver threads left from earlier tests in this process are
    // not judged by this start.
    std::set<int> before = DriverThreads();
    // Waits for the start to finish before the threads are listed; listing them earlier could miss
    // some.
    if (!RenderSystem::Init(RenderBackend::Offscreen, 64, 64) || !RenderSystem::WaitUntilStarted())
        GTEST_SKIP() << "no offscreen OpenGL 3.3 through EGL here";
    int made = 0;
    for (int thread : DriverThreads()) {
        if (before.count(thread)) continue;
        ++made;
        cpu_set_t theirs;
        CPU_ZERO(&theirs);
        ASSERT_EQ(sched_getaffinity(thread, sizeof theirs, &theirs), 0);
        // Compares the number of CPUs, not which ones: where the game may use 8, a driver thread
        // should have 7.
        EXPECT_EQ(CPU_COUNT(&theirs), CPU_COUNT(&ours) - 1) << "thread " << thread << ": all CPUs but the game's";
    }
    RenderSystem::Shutdown();
    // With no new threads the loop checked nothing, so the test reports a skip instead of passing.
    if (made == 0) GTEST_SKIP() << "the driver here draws without threads of its own";
}
