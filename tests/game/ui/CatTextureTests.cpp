// The drawn textures of the cat models: the woven nest basket of each cat.
#include <gtest/gtest.h>

#include <cmath>

#include "game/ui/UIIcons.h"

namespace {

using Color = engine::Texture::Color32;

int Distance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(CatTexture, EachCatsNestIsWovenStrawWithARibbonOfItsOwn) {
    auto orange = UIIcons::CatTexture("NestTex_1");
    auto black = UIIcons::CatTexture("NestTex_4");
    ASSERT_TRUE(orange);
    ASSERT_TRUE(black);
    EXPECT_EQ(orange, UIIcons::CatTexture("NestTex_1")) << "drawn once";
    ASSERT_EQ(orange->width(), black->width());
    ASSERT_GT(orange->width(), orange->height()) << "a band that goes once around the basket";

    // The top row is the same straw for every cat; the middle row is the cat's ribbon.
    int w = orange->width(), h = orange->height();
    int strawDiff = 0, ribbonDiff = 0;
    for (int x = 0; x < w; ++x) {
        strawDiff = std::max(strawDiff, Distance(orange->GetPixel(x, h / 6), black->GetPixel(x, h / 6)));
        ribbonDiff = std::max(ribbonDiff, Distance(orange->GetPixel(x, h / 2), black->GetPixel(x, h / 2)));
    }
    EXPECT_EQ(strawDiff, 0);
    EXPECT_GT(ribbonDiff, 120);

    // Opaque, and woven: a row is not one flat colour.
    int across = 0;
    for (int x = 0; x < w; ++x) {
        EXPECT_EQ(orange->GetPixel(x, h / 6).a, 255) << x;
        across = std::max(across, Distance(orange->GetPixel(x, h / 6), orange->GetPixel(0, h / 6)));
    }
    EXPECT_GT(across, 60);
}

TEST(CatTexture, OtherNamesAreNotDrawn) {
    for (const char* name : {"NestTex_", "NestTex_x", "CatIcon_1", "Nest"})
        EXPECT_EQ(UIIcons::CatTexture(name), nullptr) << name;
}

}  // namespace
