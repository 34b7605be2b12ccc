#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// One glyph of a picture font: where it lies in the picture and how it is placed on a line.
struct BitmapGlyph {
    int index = 0;           // character code
    glm::vec4 uvRect{0.0f};  // x, y, width, height as fractions of the picture, origin bottom left
    glm::vec2 uvBottomLeft{0.0f}, uvBottomRight{0.0f}, uvTopLeft{0.0f}, uvTopRight{0.0f};
    int minX = 0, maxX = 0;  // pixels from the pen
    int minY = 0, maxY = 0;  // pixels from the line's top, y up (so usually negative)
    int advance = 0;
    int glyphWidth = 0, glyphHeight = 0;
};

// A font whose glyphs are rectangles of one picture (filled by FontCreator from a BMFont description).
// Text can draw with it instead of a TrueType font.
class BitmapFont {
public:
    std::string name;
    std::shared_ptr<Texture> texture;

    const std::vector<BitmapGlyph>& characterInfo() const { return glyphs_; }
    // Replaces the whole glyph table.
    void SetCharacterInfo(std::vector<BitmapGlyph> glyphs);
    // The glyph of a character, or nullptr.
    const BitmapGlyph* Find(uint32_t codepoint) const;
    // The tallest glyph's reach below the line's top: the height of one line.
    float lineHeight() const { return lineHeight_; }
    // Goes up with every change of the table (texts redo their layout).
    uint64_t version() const { return version_; }

private:
    std::vector<BitmapGlyph> glyphs_;
    std::unordered_map<uint32_t, size_t> byCode_;
    float lineHeight_ = 0.0f;
    uint64_t version_ = 0;
};

}  // namespace engine
