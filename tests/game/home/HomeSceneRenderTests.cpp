/*
 * Draws the real Home scene offscreen from a prepared save and judges the picture by its draw
 * count and by how much sky it shows. The scene is loaded twice: once to get a record to edit, and
 * again after saving and resetting so that the house is built from the stored data. Clock, random
 * seed and preference path are fixed beforehand, which keeps the machine's own state out of the
 * result.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/SceneDocument.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/cats/GameManager.h"
#include "game/cats/RegisterCatComponents.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/home/CameraController.h"
#include "game/home/RegisterHomeComponents.h"

using namespace engine;

namespace {

// The house drawn offscreen. Set PURRHAVEN_HOME_SCREENSHOT=<file.png> to keep the picture.
class HomeRenderTest : public ::testing::Test {
protected:
    // Rendering is tried before anything else, so a machine without it skips early. The preference
    // path is set before the player data is reset, so the record is kept in the temporary folder.
    void SetUp() override {
        FrameLoop::Reset();
        Input::Reset();
        if (!RenderSystem::Init(RenderBackend::Offscreen, 1334, 750))
            GTEST_SKIP() << "no offscreen OpenGL 3.3 through EGL here";
        // mkdtemp writes the final name into this buffer, so it must be a writable array and not a
        // string literal.
        char pattern[] = "/tmp/purrhaven-render-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        PreferenceStore::SetDefaultPath((dir_ / "prefs.sqlite3").string());
        WallClock::SetInjected(*DateTime::Parse("2024-03-07 10:00:00"));
        PlayerDataManager::Reset();
        Random::Seed(3);
        RegisterRenderComponents();
        RegisterHomeComponents();
        RegisterCatComponents();
        InstallSceneDocumentLoader();
    }
    void TearDown() override {
        FrameLoop::Reset();
        RenderSystem::Shutdown();
        PlayerDataManager::Reset();
        WallClock::UseSystemClock();
        PreferenceStore::SetDefaultPath("");
        // TearDown also runs after a skip, when no folder was made and dir_ is still empty.
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(HomeRenderTest, TheHouseFillsTheScreenWithItsRoomsAndCats) {
    // A house some days on: three cats, the bowls, beds and toys unpacked, one box still closed.
    PlayerData& pd = PlayerDataManager::playerData();
    ASSERT_NE(SceneManager::LoadScene("Home"), nullptr);
    FrameLoop::Step(1.0f / 60.0f);
    for (int id : {1, 2, 3}) {
        pd.catData[id].unlock = true;
        pd.catData[id].Hatching = false;
        pd.catData[id].lastEagerDt = "2024-03-07 10:00";
    }
    pd.catNum = 3;
    for (int id :
         {201, 202, 203, 210, 214, 215, 216, 217, 220, 221, 230, 231, 232, 233, 234, 235, 250, 251, 252})
        pd.itemData[id] = ItemSave{id, 0, true};
    pd.itemData[241] = ItemSave{241, 0, false};
    // The order matters from here: save, then drop the scene and the record in memory, then load.
    // `pd` is not used again after the reset.
    PlayerDataManager::Save();
    FrameLoop::Reset();
    PlayerDataManager::Reset();
    ASSERT_NE(SceneManager::LoadScene("Home"), nullptr);
    // Half a second of game time lets the scene start up and settle before it is drawn.
    for (int i = 0; i < 30; ++i) FrameLoop::Step(1.0f / 60.0f);
    auto* gm = GameManager::getInstance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->cats.size(), 3u);
    // Optional: places the camera elsewhere on its path, for a picture of another room. The extra
    // frame is needed for the new position to be drawn.
    if (const char* pass = std::getenv("PURRHAVEN_HOME_PASSTIME")) {
        gm->cameraController->SetEnabled(true);
        gm->cameraController->SetPassTime(std::strtof(pass, nullptr));
        FrameLoop::Step(1.0f / 60.0f);
    }

    auto frame = RenderSystem::ReadScreenPixels();
    ASSERT_NE(frame, nullptr);
    if (const char* file = std::getenv("PURRHAVEN_HOME_SCREENSHOT")) RenderSystem::SaveScreenshot(file);
    EXPECT_GT(RenderSystem::lastFrameStats().drawItems, 80);
    // Little of the sky shows: the rooms fill the lower three quarters of the picture.
    int sky = 0, samples = 0;
    // One pixel in ten is sampled each way. At 1334 by 750 that is 57 rows from y = 187 on and 134
    // columns, or 7638 samples, of which fewer than 763 may be sky.
    for (int y = frame->height() / 4; y < frame->height(); y += 10)
        for (int x = 0; x < frame->width(); x += 10, ++samples) {
            auto p = frame->GetPixel(x, y);
            // Only the exact sky colour counts, so a change to that colour must be made here too.
            if (p.r == 0x9E && p.g == 0xD6 && p.b == 0xF2) ++sky;
        }
    EXPECT_LT(sky, samples / 10);
}

}  // namespace
