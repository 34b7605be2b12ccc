/*
 * Writes pictures to temporary PNG files and decodes them with stb_image, an independent reader,
 * to prove that the colour bytes survive. The sizes include a single pixel, a single row and a
 * single column, where a row filter has the least room. A separate test covers the inputs for
 * which the writer has to return false.
 */
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdio>
#include <random>

#include "engine/render/PngWriter.h"

using namespace engine;

namespace {
struct PngCase {
    const char* name;
    int width, height;
};

class PngWriterTest : public ::testing::TestWithParam<PngCase> {};

// Every colour of every pixel comes back, whatever the width: the left-difference filter must start
// each row afresh and reach the last pixel.
TEST_P(PngWriterTest, ThePictureReadsBackPixelForPixel) {
    const PngCase& c = GetParam();
    // The seed depends on the size alone, so a failing case shows the same picture on the next
    // run.
    std::mt19937 random(static_cast<unsigned>(c.width * 7919 + c.height));
    std::vector<uint8_t> rgba(static_cast<size_t>(c.width) * c.height * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = i % 4 == 3 ? 77 : static_cast<uint8_t>(random());  // alpha is dropped: the PNG is opaque
    std::string path =
        ::testing::TempDir() + "/png_writer_" + c.name + "_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(WritePng(path, c.width, c.height, rgba));

    int w = 0, h = 0, channels = 0;
    unsigned char* back = stbi_load(path.c_str(), &w, &h, &channels, 4);
    // Deleted before the assertions, so a failed decode does not leave the file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(back);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    // stb_image reports the channels stored in the file, here 3, even though 4 were requested; it
    // fills the missing alpha with 255.
    EXPECT_EQ(channels, 3);
    size_t wrong = 0, first = 0;
    for (size_t i = 0; i < rgba.size(); ++i) {
        uint8_t expected = i % 4 == 3 ? 255 : rgba[i];
        // Mismatches are counted instead of asserted one by one, as the largest case has about
        // four million bytes. The increment runs on a mismatch only, so first keeps the earliest
        // position.
        if (back[i] != expected && wrong++ == 0) first = i;
    }
    stbi_image_free(back);
    EXPECT_EQ(wrong, 0u) << "first wrong byte at pixel " << first / 4 << ", channel " << first % 4;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngWriterTest,
                         ::testing::Values(PngCase{"one_pixel", 1, 1}, PngCase{"one_column", 1, 9},
                                           PngCase{"one_row", 37, 1}, PngCase{"odd", 33, 17},
                                           PngCase{"screen", 1334, 750}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriter, RefusesPicturesItCannotWrite) {
    // 64 bytes fit 4 x 4 exactly; 4 x 5 would need 80.
    std::vector<uint8_t> rgba(4 * 4 * 4, 200);
    std::string path = ::testing::TempDir() + "/png_writer_refused_" + std::to_string(::getpid()) + ".png";
    EXPECT_FALSE(WritePng(path, 0, 4, rgba));
    EXPECT_FALSE(WritePng(path, 4, 5, rgba)) << "fewer pixels than the size says";
    EXPECT_FALSE(WritePng("/nonexistent-dir/shot.png", 4, 4, rgba));
}
}  // namespace
