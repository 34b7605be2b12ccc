#include <cstdlib>
#include <string>

#include "TitleTestFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

// The title drawn offscreen: what lands where, by colour family. Set PURRHAVEN_TITLE_SCREENSHOT to a
// PNG path to keep the picture.
namespace {
struct Rgb {
    int r, g, b;
};
bool IsGreen(Rgb c) {
    return c.g > 150 && c.g > c.r + 40 && c.g > c.b + 40;
}
bool IsOrange(Rgb c) {
    return c.r > 200 && c.g > 120 && c.g < 190 && c.b < 110;
}
bool IsDarkBrown(Rgb c) {
    return c.r < 150 && c.r > c.b && c.g < 110;
}

class TitleRenderTest : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        if (!engine::RenderSystem::Init(engine::RenderBackend::Offscreen, 1334, 750))
            GTEST_SKIP() << "no offscreen OpenGL here";
    }
    void TearDown() override {
        engine::RenderSystem::Shutdown();
        TitleTest::TearDown();
    }
    Rgb Pixel(int x, int yFromTop) const {
        auto p = frame_->GetPixel(x, yFromTop);
        return {p.r, p.g, p.b};
    }
    // Pixels of a kind in a box given by its centre (reference screen, y up) and half size.
    template <class Kind>
    int Count(glm::vec2 centre, glm::vec2 half, Kind kind) const {
        int n = 0;
        for (int y = int(centre.y - half.y); y < int(centre.y + half.y); ++y)
            for (int x = int(centre.x - half.x); x < int(centre.x + half.x); ++x)
                n += kind(Pixel(x, 749 - y));
        return n;
    }
    void Draw(int frames, const std::string& suffix = "") {
        Frames(frames);
        frame_ = engine::RenderSystem::ReadScreenPixels();
        ASSERT_TRUE(frame_);
        if (const char* path = std::getenv("PURRHAVEN_TITLE_SCREENSHOT"))
            engine::RenderSystem::SaveScreenshot(path + suffix);
    }
    std::shared_ptr<engine::Texture> frame_;
};
}  // namespace

TEST_F(TitleRenderTest, TitleCatAndPlayButtonAreWhereTheyBelong) {
    LoadingManager* title = LoadTitle();
    ASSERT_NE(title, nullptr);
    Draw(2);
    // Green between the button's rounded end and its arrow.
    glm::vec2 play = CentreOf(title->playBtn->gameObject());
    EXPECT_GT(Count(play - glm::vec2(115, 0), {10, 25}, IsGreen), 10 * 25 * 4 * 9 / 10);
    // The name across the top in dark brown letters.
    EXPECT_GT(Count({667, 655}, {380, 50}, IsDarkBrown), 4000);
    // The cat's head in the middle, in orange fur.
    glm::vec2 head = CentreOf(engine::GameObject::Find("Canvas/Cat/Head"));
    EXPECT_GT(Count(head + glm::vec2(0, 45), {20, 10}, IsOrange), 20 * 10 * 4 * 9 / 10);
    // The music switch shows its red slash once the music is off.
    auto IsRed = [](Rgb c) { return c.r > 200 && c.g < 110 && c.b < 110; };
    glm::vec2 music = CentreOf(title->BGToggle->gameObject());
    EXPECT_EQ(Count(music, {6, 6}, IsRed), 0);
    Tap(title->BGToggle->gameObject());
    Draw(1, ".musicoff.png");
    EXPECT_GT(Count(music, {6, 6}, IsRed), 6 * 6 * 4 / 2);

    // The bar is not shown before play; once play is pressed it takes the button's place.
    glm::vec2 bar = CentreOf(title->progress.Get()) + glm::vec2(0, -14);
    auto IsTrack = [](Rgb c) { return c.r > 245 && c.g > 235 && c.b > 220; };
    EXPECT_EQ(Count(bar + glm::vec2(200, 0), {40, 4}, IsTrack), 0);
    Tap(title->playBtn->gameObject());
    Draw(1, ".loading.png");
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Title");
    EXPECT_GT(Count(bar + glm::vec2(200, 0), {40, 4}, IsTrack), 40 * 4 * 4 * 9 / 10);
    EXPECT_EQ(Count(play - glm::vec2(115, 0), {10, 25}, IsGreen), 0);
}
