#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// One byte a pixel, read and written as white at that opacity; a copy keeps the format.
TEST(TextureTest, AnAlphaPictureKeepsOneBytePerPixelAndReadsAsWhite) {
    Texture t(4, 2, Texture::Format::Alpha8);
    EXPECT_EQ(t.pixels().size(), 8u);
    t.Fill({10, 20, 30, 0});
    t.SetPixel(3, 1, {0, 0, 0, 200});
    t.SetPixel(9, 9, {0, 0, 0, 99});  // outside: nothing
    Texture::Color32 c = t.GetPixel(3, 1);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 255);
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(c.a, 200);
    EXPECT_EQ(t.GetPixel(0, 0).a, 0);
    Texture copy(t);
    EXPECT_EQ(copy.format(), Texture::Format::Alpha8);
    EXPECT_EQ(copy.pixels(), t.pixels());
    EXPECT_EQ(Texture(4, 2).pixels().size(), 32u);
}

// A render target's pixels live on the GPU: no CPU copy is kept, reads are transparent black and
// writes do nothing; a copy is an ordinary white picture of the same size, safe to draw.
TEST(TextureTest, ARenderTargetKeepsNoCpuPixels) {
    auto target = Texture::RenderTarget(640, 360);
    EXPECT_TRUE(target->renderTarget);
    EXPECT_EQ(target->width(), 640);
    EXPECT_EQ(target->height(), 360);
    EXPECT_TRUE(target->pixels().empty());
    target->SetPixel(1, 1, {1, 2, 3, 4});
    target->Fill({1, 2, 3, 4});
    EXPECT_EQ(target->GetPixel(1, 1).a, 0);
    EXPECT_TRUE(RenderTexture(64, 32).texture()->pixels().empty()) << "a render texture's colour";
    Texture copy(*target);
    EXPECT_FALSE(copy.renderTarget);
    ASSERT_EQ(copy.pixels().size(), 640u * 360u * 4u);
    EXPECT_EQ(copy.GetPixel(639, 359).r, 255);
    EXPECT_EQ(copy.GetPixel(639, 359).a, 255);
}

// A deferred picture is painted once, when first asked for, and knows its size before.
TEST(SpriteTest, ADeferredPictureIsPaintedOnceWhenFirstNeeded) {
    int paints = 0;
    auto sprite = Sprite::Deferred("dot", 6, 3, [&paints] {
        ++paints;
        return std::make_shared<Texture>(6, 3);
    });
    EXPECT_EQ(sprite->rect, glm::vec4(0, 0, 6, 3));
    EXPECT_FALSE(sprite->texture);
    EXPECT_EQ(paints, 0);
    auto texture = sprite->PaintedTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(sprite->PaintedTexture(), texture);
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(paints, 1);
}

class SpriteFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("purrhaven-sprite-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        previous_ = Log::SetSink([this](LogLevel, const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        Log::SetSink(previous_);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::vector<std::string> log_;
    Log::Sink previous_;
};

// A picture file: its size from the header now, its pixels when drawn; a file that is no picture is
// refused at once, naming it.
TEST_F(SpriteFileTest, APictureFileIsReadWhenFirstDrawn) {
    std::string path = (dir_ / "hat.png").string();
    std::vector<uint8_t> rgba(5 * 2 * 4, 255);
    rgba[1] = rgba[2] = 0;  // the top left pixel red, the rest white
    ASSERT_TRUE(WritePng(path, 5, 2, rgba));
    auto sprite = Sprite::FromFileWhenDrawn(path, "DressSprite/hat");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "DressSprite/hat");
    EXPECT_EQ(sprite->rect, glm::vec4(0, 0, 5, 2));
    EXPECT_FALSE(sprite->texture);
    ASSERT_TRUE(sprite->PaintedTexture());
    EXPECT_EQ(sprite->texture->width(), 5);
    EXPECT_EQ(sprite->texture->GetPixel(0, 0).g, 0);
    EXPECT_EQ(sprite->texture->GetPixel(1, 0).g, 255);

    std::string broken = (dir_ / "broken.png").string();
    std::ofstream(broken) << "not a picture";
    EXPECT_FALSE(Sprite::FromFileWhenDrawn(broken, "DressSprite/broken"));
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.back().find("broken.png"), std::string::npos) << log_.back();
}

}  // namespace
