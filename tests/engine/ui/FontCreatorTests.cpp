/*
 * Turns a small XML font description into a bitmap font's glyph table and checks the numbers, the
 * refusals and the finished text geometry. FontCreator reads a text asset and fills the font when
 * its object becomes active or when Create() is called, reporting the outcome through the log,
 * which LogCapture intercepts. The last test skips the component, parses the same description
 * directly and follows the glyphs into the vertices of a draw call.
 */
#include "UiTestFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/FontCreator.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// The two glyphs differ in size, offset and advance, so swapped attributes would show up in the
// expected values. The y coordinates count down from the top of the texture.
const char* kDescription = R"(<?xml version="1.0"?>
<font>
  <info face="Digits" size="32"/>
  <common lineHeight="40" base="30" scaleW="256" scaleH="256" pages="1"/>
  <chars count="2">
    <char id="48" x="0" y="0" width="32" height="32" xoffset="1" yoffset="4" xadvance="30"/>
    <!-- the digit one -->
    <char id="49" x="64" y="32" width="16" height="30" xoffset="0" yoffset="2" xadvance="18"/>
  </chars>
</font>)";

// Replaces the log sink for its own lifetime and puts the earlier one back on destruction. The
// sink points at this object, so it must not be copied or moved. Captured lines are not passed on
// to the earlier sink.
struct LogCapture {
    std::vector<std::string> lines;
    Log::Sink previous;
    LogCapture() {
        previous = Log::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { Log::SetSink(previous); }
    bool Has(const std::string& text) const {
        for (auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

std::shared_ptr<TextAsset> Asset(const std::string& text) {
    return std::make_shared<TextAsset>(TextAsset{"Digits", text});
}
}  // namespace

TEST_F(UiTest, FontCreatorBuildsTheGlyphTableWhenEnabled) {
    LogCapture log;
    auto font = std::make_shared<BitmapFont>();
    auto* g = GameObject::Create("FontCreator");
    // Inactive while the fields are filled in, because enabling the component is what triggers the
    // build. On an active object it would run inside AddComponent with no font or asset set, as
    // the next test shows.
    g->SetActive(false);
    auto* creator = g->AddComponent<FontCreator>();
    creator->font = font;
    creator->textAsset = Asset(kDescription);
    g->SetActive(true);
    EXPECT_TRUE(log.Has("生成成功."));

    const auto& glyphs = font->characterInfo();
    ASSERT_EQ(glyphs.size(), 2u);  // the comment is no glyph
    const BitmapGlyph& zero = glyphs[0];
    EXPECT_EQ(zero.index, 48);
    // Texture rows count down but UVs count up, so v = (256 - y - height) / 256 = (256 - 0 - 32) /
    // 256 = 0.875. Width and height are 32 / 256 = 0.125.
    EXPECT_EQ(zero.uvRect, glm::vec4(0, 0.875f, 0.125f, 0.125f));
    EXPECT_EQ(zero.uvBottomLeft, glm::vec2(0, 0.875f));
    EXPECT_EQ(zero.uvTopRight, glm::vec2(0.125f, 1.0f));
    // Glyph bounds are in pixels with y up from the top of the line: minX is xoffset 1, maxX is 1
    // + 32, maxY is -yoffset = -4, and minY is -(4 + 32) = -36.
    EXPECT_EQ(zero.minX, 1);
    EXPECT_EQ(zero.maxX, 33);
    EXPECT_EQ(zero.minY, -36);
    EXPECT_EQ(zero.maxY, -4);
    EXPECT_EQ(zero.advance, 30);
    EXPECT_EQ(zero.glyphWidth, 32);
    EXPECT_EQ(zero.glyphHeight, 32);
    const BitmapGlyph& one = glyphs[1];
    EXPECT_EQ(one.index, 49);
    EXPECT_FLOAT_EQ(one.uvRect.x, 0.25f);
    EXPECT_FLOAT_EQ(one.uvRect.y, (256 - 32 - 30) / 256.0f);
    // Compares addresses: Find returns a pointer into the font's own table and not to a copy.
    EXPECT_EQ(font->Find('1'), &glyphs[1]);
}

TEST_F(UiTest, FontCreatorRefusesMissingOrBrokenInput) {
    LogCapture log;
    auto* creator =
        GameObject::Create("FontCreator")->AddComponent<FontCreator>();  // enabled with nothing set
    EXPECT_TRUE(log.Has("请设置font和textAsset."));

    auto font = std::make_shared<BitmapFont>();
    creator->font = font;
    creator->textAsset = Asset(kDescription);
    // Fills the table with two glyphs first, so the failing cases below have something they could
    // damage.
    ASSERT_TRUE(creator->Create());
    struct Broken {
        const char* name;
        std::string xml;
        const char* reason;
    };
    // Each case gets one step further than the one before: parsing, texture size, the chars
    // element, then a single attribute. The last holds one char, so a partly replaced table could
    // not have two glyphs.
    const Broken cases[] = {
        {"not xml", "<font><chars>", "not valid XML"},
        {"no size", "<font><common scaleW='0' scaleH='256'/><chars/></font>", "scaleW"},
        {"no chars", "<font><common scaleW='256' scaleH='256'/></font>", "font/chars"},
        {"bad number",
         "<font><common scaleW='256' scaleH='256'/><chars><char id='48' x='a' y='0' width='1' "
         "height='1' xoffset='0' yoffset='0' xadvance='1'/></chars></font>",
         "no integer x"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a reason logged by an earlier case could satisfy the check for the current
        // one.
        log.lines.clear();
        creator->textAsset = Asset(c.xml);
        EXPECT_FALSE(creator->Create());
        EXPECT_TRUE(log.Has(c.reason));
        // The message must also name the asset, so a user can tell which description is broken.
        EXPECT_TRUE(log.Has("Digits"));
        EXPECT_EQ(font->characterInfo().size(), 2u);  // the table built before is kept
    }
}

TEST_F(UiTest, TextDrawsWithABitmapFont) {
    auto font = std::make_shared<BitmapFont>();
    font->texture = std::make_shared<Texture>(256, 256);
    std::string error;
    font->SetCharacterInfo(*FontCreator::ParseGlyphs(kDescription, error));
    auto* text = Rect(canvasObject, "Score", {0, 0}, {300, 100})->gameObject()->AddComponent<Text>();
    text->bitmapFont = font;
    // Equal to the size in the description, so untagged glyphs are drawn at one pixel per texel.
    text->fontSize = 32;
    text->text = "10<size=64>0</size>";
    Frame();
    ASSERT_EQ(UIBatch::Pending().size(), 1u);
    const UIDrawCall& call = UIBatch::Pending()[0];
    EXPECT_EQ(call.texture, font->texture);
    // Three glyphs with four vertices each; the markup itself produces none. In each quad, vertex
    // 0 is bottom left, 1 top left and 2 top right.
    ASSERT_EQ(call.vertices.size(), 12u);
    // "1" at the rectangle's left, hanging 2 px below the top; "0" after its 18 px advance.
    EXPECT_EQ(call.vertices[0].position, glm::vec3(517, 425 - 32, 0));
    EXPECT_EQ(call.vertices[2].position, glm::vec3(517 + 16, 425 - 2, 0));
    EXPECT_EQ(call.vertices[0].uv, glm::vec2(0.25f, (256 - 32 - 30) / 256.0f));
    // The second quad is the untagged "0": left edge 517, plus the advance 18 of "1", plus its own
    // xoffset 1.
    EXPECT_EQ(call.vertices[4].position.x, 517 + 18 + 1);
    // The tagged "0" is twice the size.
    EXPECT_FLOAT_EQ(call.vertices[9].position.y - call.vertices[8].position.y, 64);
}
