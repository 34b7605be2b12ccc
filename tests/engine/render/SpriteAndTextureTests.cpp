#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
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

// A deferred picture is painted once, when first asked for, and knows its size before.
// A render texture's colour lives on the GPU only: it holds no CPU pixels, and reading or writing one
// of them is harmless.
TEST(TextureTest, ARenderTargetKeepsNoCpuPixels) {
    RenderTexture target(640, 360);
    Texture& color = *target.texture();
    EXPECT_TRUE(color.renderTarget);
    EXPECT_EQ(color.width(), 640);
    EXPECT_EQ(color.height(), 360);
    EXPECT_TRUE(color.pixels().empty());
    color.SetPixel(3, 4, {255, 0, 0, 255});
    color.Fill({0, 255, 0, 255});
    auto p = color.GetPixel(3, 4);
    EXPECT_EQ(p.r + p.g + p.b + p.a, 0);
}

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

// Pictures painted side by side are the ones each painter makes, each painted once; a sprite listed
// twice or painted already is not painted again, and a painter that throws is heard by the caller.
TEST(SpriteTest, WaitingPicturesArePaintedSideBySideOnceEach) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<std::atomic<int>> paints(12);
    for (int i = 0; i < 12; ++i)
        sprites.push_back(Sprite::Deferred("dot" + std::to_string(i), 4, 4, [i, &paints] {
            ++paints[i];
            auto t = std::make_shared<Texture>(4, 4);
            t->Fill({static_cast<uint8_t>(i * 20), 7, 9, 255});
            return t;
        }));
    auto ready = sprites[5]->PaintedTexture();
    std::vector<Sprite*> listed;
    for (auto& s : sprites) listed.push_back(s.get());
    listed.push_back(sprites[3].get());
    listed.push_back(nullptr);
    Sprite::PaintWaiting(listed);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(sprites[i]->texture) << i;
        EXPECT_EQ(sprites[i]->texture->GetPixel(2, 1).r, i * 20) << i;
        EXPECT_EQ(paints[i], 1) << i;
        EXPECT_FALSE(sprites[i]->paint) << i;
    }
    EXPECT_EQ(sprites[5]->texture, ready);

    auto broken = Sprite::Deferred("broken", 2, 2, []() -> std::shared_ptr<Texture> { throw std::runtime_error("no ink"); });
    auto fine = Sprite::Deferred("fine", 2, 2, [] { return std::make_shared<Texture>(2, 2); });
    EXPECT_THROW(Sprite::PaintWaiting({broken.get(), fine.get()}), std::runtime_error);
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
