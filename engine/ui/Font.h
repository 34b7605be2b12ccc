#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "GlyphAtlas.h"

struct _TTF_Font;

namespace engine {

class MappedFontFile;

// A TrueType / OpenType face drawn through SDL_ttf. Glyphs are rendered on first use at each pixel
// size and kept in a glyph atlas. The default interface font covers Chinese (WenQuanYi Micro Hei).
class Font {
public:
    // Opens a font file (a collection such as .ttc: `faceIndex` picks the face). Shared per file;
    // nullptr with an error line when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::string& filePath, int faceIndex = 0);
    // A font shipped under the data folders, "Fonts/xxx" with .ttf, .ttc or .otf; logs "<name>丢失"
    // when absent.
    static std::shared_ptr<Font> LoadResource(const std::string& resourcePath);
    // The interface's default, CJK-capable font; nullptr (error logged once) when it is not installed.
    static std::shared_ptr<Font> Default();

    struct Glyph {
        bool inked = false;              // has visible pixels
        int page = 0;                    // atlas page
        glm::vec4 uv{0.0f};              // u0, v0, u1, v1
        glm::vec2 min{0.0f}, max{0.0f};  // pixel box relative to the pen on the baseline, y up
        float advance = 0.0f;
    };
    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);

    struct Metrics {
        float ascent = 0, descent = 0, lineHeight = 0;  // descent is negative
    };
    Metrics GetMetrics(int pixelSize);
    bool HasCharacter(uint32_t codepoint);

    std::shared_ptr<Texture> page(int index) const;
    const GlyphAtlas& atlas() const { return atlas_; }
    const std::string& path() const { return path_; }

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    Font(std::string path, int faceIndex);
    _TTF_Font* Face(int pixelSize);
    std::string path_;
    int faceIndex_;
    std::unique_ptr<MappedFontFile> file_;  // what every face reads from
    std::map<int, _TTF_Font*> faces_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    GlyphAtlas atlas_;
};

}  // namespace engine
