#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BitmapFont.h"
#include "TextAsset.h"
#include "engine/core/Component.h"

namespace engine {

// Fills a picture font's glyph table from an AngelCode BMFont description in XML when enabled.
// Each element under font/chars becomes one glyph, in document order; texture rectangles are
// fractions of the picture (font/common scaleW x scaleH) with the origin at the bottom left.
class FontCreator : public Component {
public:
    std::shared_ptr<BitmapFont> font;
    std::shared_ptr<TextAsset> textAsset;

    void OnEnable() override;
    // Builds the table now; false (with an error line, the font left as it was) on failure.
    bool Create();

    // The glyph table of a description; nothing when the description is broken, with the reason
    // in `error`.
    static std::optional<std::vector<BitmapGlyph>> ParseGlyphs(const std::string& xml, std::string& error);
};

}  // namespace engine
