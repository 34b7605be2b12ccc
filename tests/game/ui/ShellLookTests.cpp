/*
 * Draws the interface over a small 3D scene without a window and checks the result by sampling
 * single pixels. SetUp starts the renderer and places the camera, light and solids; a test then
 * drives UIManager, lets time pass until animations settle, and calls Shot to draw a frame and get
 * its picture. Steps within the main test build on each other, since one interface is carried
 * through all its panels and compared at the end with its first picture.
 */
#include <cstdlib>

#include "ShellTestFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/ui/BuyCatItem.h"

// The interface drawn over a plain scene, offscreen at the reference size. With PURRHAVEN_SHELL_SHOTS
// set to a folder, every picture is written there as PNG for a person to look at.
namespace {

class ShellLook : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // GTEST_SKIP returns from SetUp, so no scene is built and the test body does not run.
        // GoogleTest still calls TearDown, so Shutdown also runs after an Init that returned
        // false.
        if (!engine::RenderSystem::Init(engine::RenderBackend::Offscreen, 1334, 750))
            GTEST_SKIP() << "no offscreen OpenGL here";
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().localPosition = {0, 3, -7};
        cam->transform().SetLocalEulerAngles({18, 0, 0});
        cam->AddComponent<engine::Camera>()->backgroundColor = {0.62f, 0.8f, 0.95f, 1};
        engine::GameObject* sun = engine::GameObject::Create("Sun");
        sun->transform().SetLocalEulerAngles({50, -30, 0});
        sun->AddComponent<engine::Light>();
        Solid("Floor", engine::Mesh::Plane(16, 12), {0, 0, 0}, {0.95f, 0.86f, 0.7f});
        Solid("Sofa", engine::Mesh::Box(), {-2, 0.5f, 1}, {0.55f, 0.7f, 0.9f});
        Solid("Ball", engine::Mesh::Sphere(0.5f), {2, 0.5f, 0}, {0.95f, 0.45f, 0.4f});
    }
    void TearDown() override {
        engine::RenderSystem::Shutdown();
        ShellTest::TearDown();
    }
    static void Solid(const std::string& name, std::shared_ptr<engine::Mesh> mesh, glm::vec3 at,
                      glm::vec3 rgb) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform().localPosition = at;
        engine::MeshRenderer::AddTo(g, std::move(mesh), {rgb, 1.0f});
    }
    // Renders a frame and keeps (and maybe writes) the picture.
    std::shared_ptr<engine::Texture> Shot(const std::string& name) {
        // A frame has to be drawn before the read, or the picture would show the state before the
        // latest changes.
        Frames(1);
        auto picture = engine::RenderSystem::ReadScreenPixels();
        if (const char* dir = std::getenv("PURRHAVEN_SHELL_SHOTS"))
            engine::RenderSystem::SaveScreenshot(std::string(dir) + "/" + name + ".png");
        return picture;
    }
    // Screen y counts up from the bottom while picture rows count down from the top, hence the
    // flip: in a picture 750 high, y 420 reads row 329 and y 0 reads row 749. Channels run from 0
    // to 255.
    static glm::vec3 Pixel(const engine::Texture& t, glm::vec2 screen) {
        auto p = t.GetPixel(static_cast<int>(screen.x), t.height() - 1 - static_cast<int>(screen.y));
        return {p.r, p.g, p.b};
    }
    // The position is used as a pixel as it stands, with no projection, so this suits interface
    // elements and not the solids in the scene.
    static glm::vec2 At(engine::Component* c) {
        glm::vec3 p = c->transform().position();
        return {p.x, p.y};
    }
};

TEST_F(ShellLook, TheMainPanelThePanelsAndTheMaskAsDrawn) {
    UIManager& ui = Build(1234, {1, 2, 3});
    houseCats = {{1, false}, {2, false}, {3, false}};
    ui.tinyGamePanel = ui.rewardPanel;  // stands in for the arcade chooser, so its button shows
    ui.dressPanel = ui.rewardPanel;
    ui.normalPanel->dressBtn->gameObject()->SetActive(true);
    ui.SwitchWPPlayButton(true);
    ui.normalPanel->SwitchGiftGuide_Left(true);
    ui.normalPanel->miniGameBtn->gameObject()->SetActive(true);
    ui.normalPanel->dailyRewardBtn->gameObject()->SetActive(true);
    Seconds(1.0f);
    auto main = Shot("1-main");
    glm::vec3 coin = Pixel(*main, At(ui.normalPanel->coinTsf));
    EXPECT_GT(coin.x, 200);  // gold
    EXPECT_GT(coin.y, 140);
    EXPECT_LT(coin.z, 120);
    // This spot is sampled again at the very end, so it must stay free of main panel elements.
    glm::vec2 open{300, 420};  // floor and sky between the panels
    glm::vec3 clear = Pixel(*main, open);

    Tap(ui.normalPanel->buyCatBtn);
    Seconds(0.8f);
    auto shop = Shot("2-shop");
    // Taken near the left edge, to read the dimmed background and not the shop itself. If the
    // clear spot sums to 600, this one must stay below 360.
    glm::vec3 dimmed = Pixel(*shop, {40, 420});
    EXPECT_LT(dimmed.x + dimmed.y + dimmed.z, 0.6f * (clear.x + clear.y + clear.z));

    ui.OnBuyCatPanel_BtnClick_BuyCat(5);  // 3000 coins: not enough
    Seconds(0.8f);
    Shot("3-add-coin-over-shop");
    Tap(ui.addCoinPanel->closeBtn);
    // Presses that follow too closely are ignored, so without this wait the tap on the shop's
    // close button could be lost.
    Seconds(0.3f);
    Tap(ui.buyCatPanel->closeBtn);
    Seconds(0.3f);

    ui.miniGamePanel->RefreshMiniGamePanel();
    ui.OnPanelShowEvent(ui.miniGamePanel, true, true);
    Seconds(0.8f);
    Shot("4-care-chooser");
    ui.PlayMiniGame(0);
    ui.ShowSuccessPanel(10);
    // The success panel opens 0.3 s after the win, which leaves 0.7 s for it to settle before the
    // picture.
    Seconds(1.0f);
    Shot("5-success");
    ui.OnBackToHome();
    // Going home brings the chooser back over its mask; left open, it would darken the last
    // picture.
    ui.OnPanelHideEvent(ui.miniGamePanel);
    ui.ShowRewardPanel(false, nullptr, 0, UIIcons::CatSprite("CatIcon_4"));
    // The present rests mid-screen at this moment. It slides in within about 0.35 s and has left
    // by 1.75 s, so the later 1.5 s wait sees the panel closed.
    Seconds(0.6f);
    Shot("6-present");
    Seconds(1.5f);
    ui.ShowRewardPanel(true, &ui.normalPanel->dailyRewardBtn->transform(), 20, nullptr);
    Seconds(0.35f);
    Shot("7-coins-flying");
    Seconds(1.5f);
    auto back = Shot("8-main-again");
    glm::vec3 again = Pixel(*back, open);
    EXPECT_NEAR(again.x, clear.x, 8);  // no mask left behind
}

}  // namespace

namespace {

// Drawn pictures wait to be painted until something draws them (a hidden panel's never are), their
// size known from the start; the shop's are painted once it shows.
TEST_F(ShellLook, PicturesArePaintedWhenFirstDrawn) {
    // A sprite that was already drawn would have its texture, and the unpainted check below would
    // fail.
    for (const char* name : {"CatIcon_97", "CatNest_97"}) {  // names no other test draws
        auto sprite = UIIcons::CatSprite(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_FALSE(sprite->texture) << name << " painted before anything drew it";
        EXPECT_EQ(sprite->rect.z, 128) << name;
        // This call does the painting and fills the texture field, which the next line reads at
        // the centre of the 128 wide picture.
        ASSERT_TRUE(sprite->PaintedTexture()) << name;
        EXPECT_GT(sprite->texture->GetPixel(64, 64).a, 200) << name;
    }
    EXPECT_FALSE(UIIcons::CatSprite("CatTail_97")) << "an unknown kind is refused at once";
    UIManager& ui = Build(1234, {1});
    Seconds(0.5f);
    ASSERT_FALSE(ui.buyCatPanel->buyCatItems.empty());
    Tap(ui.normalPanel->buyCatBtn);
    Seconds(0.8f);
    // Taken for the frame it renders: without a draw the shop's sprites would have no texture to
    // find.
    Shot("shop-first-shown");
    int shown = 0;
    for (BuyCatItem* item : ui.buyCatPanel->buyCatItems)
        if (item->buyBtnImage && item->buyBtnImage->gameObject()->activeInHierarchy()) {
            ++shown;
            EXPECT_TRUE(item->buyBtnImage->sprite && item->buyBtnImage->sprite->texture) << item->name();
        }
    // Hidden entries are skipped above, so without this the test would pass even if the shop
    // showed none.
    EXPECT_GT(shown, 0);
}

}  // namespace
