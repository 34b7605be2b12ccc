/*
 * Checks text drawing by reading the geometry that a Text hands to UIBatch: four vertices for each
 * glyph, with uv coordinates into the font's atlas. Tests that look at vertices set the text, run
 * a frame and then read the pending draw call, while glyph and line counts are asked of the Text
 * directly. Refusing files that are not fonts and parsing rich text are tested on their own,
 * without a canvas.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// Inked atlas pixels inside a draw call's quads (the atlas holds coverage in alpha).
int InkedPixels(const UIDrawCall& call) {
    // A call without a texture has no atlas to read and counts as no ink.
    if (!call.texture) return 0;
    const Texture& t = *call.texture;
    int inked = 0;
    for (size_t q = 0; q + 3 < call.vertices.size(); q += 4) {
        // Vertices 0 and 2 are opposite corners of the quad, so together they bound its rectangle
        // in the atlas.
        glm::vec2 uv0 = call.vertices[q].uv, uv1 = call.vertices[q + 2].uv;
        int x0 = static_cast<int>(uv0.x * t.width()), x1 = static_cast<int>(uv1.x * t.width());
        // v grows upwards while pixel rows are counted from the top, so the two ends swap. In an
        // atlas 100 pixels high, v from 0.75 to 1 covers rows 0 to 25.
        int y0 = static_cast<int>((1 - uv1.y) * t.height()), y1 = static_cast<int>((1 - uv0.y) * t.height());
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) inked += t.GetPixel(x, y).a > 128;
    }
    return inked;
}

// Vertex 0 is at the bottom of a quad and vertex 1 at the top, and y grows upwards, so the result
// is positive.
float QuadHeight(const UIDrawCall& call, size_t quad) {
    return call.vertices[quad * 4 + 1].position.y - call.vertices[quad * 4].position.y;
}
}  // namespace

class TextTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A skip in SetUp also keeps the test body from running, so the tests can use the text
        // pointer without checking it.
        if (!Font::Default()) GTEST_SKIP() << "the CJK font (fonts-wqy-microhei) is not installed";
        text = Rect(canvasObject, "Label", {0, 0}, {600, 200})->gameObject()->AddComponent<Text>();
        text->fontSize = 30;
    }
    Text* text = nullptr;
};

TEST_F(TextTest, LatinTextDrawsInkedGlyphsFromTheAtlas) {
    text->text = "Purrhaven";
    Frame();
    ASSERT_EQ(UIBatch::Pending().size(), 1u);
    const UIDrawCall& call = UIBatch::Pending()[0];
    EXPECT_EQ(call.vertices.size(), 9u * 4);
    // An average of more than 20 solid pixels for each glyph, 180 in all, rules out quads that
    // point at blank atlas space.
    EXPECT_GT(InkedPixels(call), 9 * 20);
    // Left to right, inside the rectangle, from its top.
    EXPECT_LT(call.vertices[0].position.x, call.vertices[4].position.x);
    for (auto& v : call.vertices) {
        // The rectangle is 600 wide around x = 667, so its left edge is 667 - 300 = 367, and its
        // top is at 475. One unit of slack is allowed at both edges, and 45, one and a half times
        // the font size, keeps the glyphs within the first line.
        EXPECT_GE(v.position.x, 367 - 1);
        EXPECT_LE(v.position.y, 475 + 1);
        EXPECT_GT(v.position.y, 475 - 45);
    }
}

TEST_F(TextTest, ChineseTextRendersRealGlyphs) {
    text->text = "猫咪乐园";
    Frame();
    ASSERT_EQ(UIBatch::Pending().size(), 1u);
    const UIDrawCall& call = UIBatch::Pending()[0];
    ASSERT_EQ(call.vertices.size(), 16u);
    EXPECT_GT(InkedPixels(call), 4 * 60);
    // Different characters give different bitmaps (a missing-glyph box would repeat).
    auto font = Font::Default();
    EXPECT_TRUE(font->HasCharacter(0x732B));  // 猫
    const Font::Glyph& cat = font->GetGlyph(0x732B, 30);
    const Font::Glyph& park = font->GetGlyph(0x56ED, 30);  // 园
    EXPECT_TRUE(cat.inked && park.inked);
    EXPECT_NE(cat.uv, park.uv);
    EXPECT_NE(cat.max - cat.min, glm::vec2(0.0f));
}

// What is not a font is named, and nothing is opened: a missing file, a folder, an empty file, a text.
TEST(FontFileTest, WhatIsNotAFontIsNamedAndRefused) {
    // The process id keeps two runs at the same time from sharing, and removing, one folder.
    auto dir = std::filesystem::temp_directory_path() / ("purrhaven-font-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "folder.ttf");
    std::ofstream(dir / "empty.ttf").close();
    std::ofstream(dir / "text.ttf") << "not a font at all";
    std::vector<std::string> lines;
    // The sink takes lines of every level, so the count below means that a refused file logs
    // exactly one line of any kind.
    auto previous = Log::SetSink([&lines](LogLevel, const std::string& line) { lines.push_back(line); });
    for (const char* name : {"missing.ttf", "folder.ttf", "empty.ttf", "text.ttf"}) {
        lines.clear();
        std::string path = (dir / name).string();
        EXPECT_EQ(Font::Load(path), nullptr) << name;
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_NE(lines[0].find("font " + path + " cannot be opened"), std::string::npos) << lines[0];
    }
    Log::SetSink(previous);
    std::filesystem::remove_all(dir);
}

TEST_F(TextTest, SizeTagChangesGlyphSize) {
    text->text = "X<size=60>X</size>X";
    Frame();
    const UIDrawCall& call = UIBatch::Pending()[0];
    ASSERT_EQ(call.vertices.size(), 12u);
    float small = QuadHeight(call, 0), big = QuadHeight(call, 1), after = QuadHeight(call, 2);
    // The sizes are 60 and 30, hence a ratio of 2. The tolerance leaves room for glyph heights
    // that do not scale exactly.
    EXPECT_NEAR(big / small, 2.0f, 0.15f);
    EXPECT_FLOAT_EQ(after, small);
    // All three share the baseline: the bottoms line up.
    EXPECT_NEAR(call.vertices[0].position.y, call.vertices[4].position.y, 1.0f);
    // Without rich text the tags are plain characters.
    text->supportRichText = false;
    // The tags now count letter by letter: 1 + 9 for the opening tag + 1 + 7 for the closing tag +
    // 1 = 19.
    EXPECT_EQ(text->glyphCount(), 19);
}

TEST_F(TextTest, WrapsAlignsAndSpacesLines) {
    text->rectTransform().sizeDelta = {200, 300};
    text->text = "one two three four five six";
    EXPECT_GT(text->lineCount(), 1);
    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    EXPECT_EQ(text->lineCount(), 1);
    text->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    text->text = "猫猫猫猫猫猫猫猫猫猫";  // no spaces: CJK breaks between characters
    // Ten full-width characters of size 30 need about 300 units, too much for one line of 200 but
    // not for two.
    EXPECT_EQ(text->lineCount(), 2);
    text->text = "a\nb\nc";
    EXPECT_EQ(text->lineCount(), 3);
    // Truncate drops the lines that do not fit the height: of the three lines only one stays in 70
    // units.
    text->verticalOverflow = Text::VerticalWrapMode::Truncate;
    text->rectTransform().sizeDelta = {200, 70};
    EXPECT_EQ(text->lineCount(), 1);

    // Centred text sits in the middle of its rectangle.
    text->verticalOverflow = Text::VerticalWrapMode::Overflow;
    // The small rectangle and Truncate from the step before are undone first, or they would also
    // shape the centred text.
    text->rectTransform().sizeDelta = {600, 200};
    text->text = "II";
    text->alignment = TextAnchor::MiddleCenter;
    Frame();
    const UIDrawCall& call = UIBatch::Pending()[0];
    // The bounds start far outside the canvas, so the first vertex replaces both.
    float lo = 1e9f, hi = -1e9f;
    for (auto& v : call.vertices) lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
    EXPECT_NEAR((lo + hi) / 2, 667, 3);
    EXPECT_GT(text->preferredWidth(), 0);
    EXPECT_LT(text->preferredWidth(), 40);
}

TEST_F(TextTest, ColourTagsTintAndGraphicColourMultiplies) {
    text->text = "a<color=#ff000080>b</color>";
    text->color = {1, 1, 1, 0.5f};
    Frame();
    const UIDrawCall& call = UIBatch::Pending()[0];
    ASSERT_EQ(call.vertices.size(), 8u);
    EXPECT_EQ(call.vertices[0].color, glm::vec4(1, 1, 1, 0.5f));
    EXPECT_NEAR(call.vertices[4].color.y, 0.0f, 1e-6f);
    // The tag's alpha 80 is hexadecimal for 128, and it is multiplied by the graphic's own alpha:
    // 0.5 * 128 / 255 is about 0.251. Vertex 4 is the first one of the second glyph.
    EXPECT_NEAR(call.vertices[4].color.w, 0.5f * 128 / 255.0f, 1e-4f);
}

TEST(RichTextTest, ParsesTagsAndLeavesOthersAlone) {
    auto chars = RichText::Parse("a<size=40>b<size=10>c</size>d</size>e", 20);
    std::vector<int> sizes;
    for (auto& c : chars) sizes.push_back(c.size);
    // A closing tag returns to the size around it, not to the base size: after the inner 10 the
    // "d" is 40 again, and only the last closing tag brings back 20.
    EXPECT_EQ(sizes, (std::vector<int>{20, 40, 10, 40, 20}));
    // Unknown, malformed and unmatched tags stay as text.
    EXPECT_EQ(RichText::Parse("<foo>", 20).size(), 5u);
    // The malformed tag keeps its 10 characters and the "x" makes 11. The unmatched closing tag
    // below keeps 7 beside its "x", which makes 8.
    EXPECT_EQ(RichText::Parse("<size=abc>x", 20).size(), 11u);
    EXPECT_EQ(RichText::Parse("x</size>", 20).size(), 8u);
    // The bold tag is recognised, so both of its parts vanish and only the "x" is left.
    EXPECT_EQ(RichText::Parse("<b>x</b>", 20).size(), 1u);
    // UTF-8: Chinese decodes to single characters; broken bytes become U+FFFD.
    EXPECT_EQ(RichText::DecodeUtf8("猫a"), (std::vector<uint32_t>{0x732B, 'a'}));
    // This is the three-byte sequence of 猫 without its last byte, and both remaining bytes are
    // replaced one by one. The overlong pair C0 AF below gives a single replacement for its two
    // bytes.
    EXPECT_EQ(RichText::DecodeUtf8("\xE7\x8C"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));
    EXPECT_EQ(RichText::DecodeUtf8("\xC0\xAF"), (std::vector<uint32_t>{0xFFFD}));
}
