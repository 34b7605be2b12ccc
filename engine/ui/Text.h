#pragma once
#include <memory>
#include <string>

#include "BitmapFont.h"
#include "Font.h"
#include "Graphic.h"
#include "ILayoutElement.h"
#include "TextAnchor.h"

namespace engine {

// A text in the object's rectangle: UTF-8 (Chinese included), laid out in lines, wrapped at spaces
// or between CJK characters, aligned, with the rich-text tags of RichText (<size=N> among them).
// `text` is the text as written; what is shown is its translation in the current language (see
// Strings). It draws with `font` (the default interface font when none is set) or, when `bitmapFont` is set,
// with that picture font's glyphs, scaled by size / fontSize.
class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    std::shared_ptr<Font> font;
    std::shared_ptr<BitmapFont> bitmapFont;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // Truncate drops the lines that do not fit the rectangle's height; Overflow keeps them.
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;

    // Width of the longest line unwrapped, and height at the current width.
    float preferredWidth();
    float preferredHeight();
    glm::vec2 preferredSize() override { return {preferredWidth(), preferredHeight()}; }
    // Lines and drawn glyphs of the current layout.
    int lineCount();
    int glyphCount();

    const UIMesh& Mesh() override;

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    struct Layout;
    Layout BuildLayout(float maxWidth, bool emit, UIMesh* mesh);
    std::shared_ptr<Font> ActiveFont() const;

    struct CacheKey {
        std::string text;
        uint64_t language = 0;
        const void* font = nullptr;
        const void* bitmapFont = nullptr;
        uint64_t bitmapVersion = 0;
        int fontSize = 0;
        TextAnchor alignment{};
        float lineSpacing = 0;
        bool rich = false;
        HorizontalWrapMode wrap{};
        VerticalWrapMode vertical{};
        float x = 0, y = 0, width = 0, height = 0;
        bool operator==(const CacheKey&) const = default;
    };
    CacheKey CurrentKey() const;
    CacheKey cachedKey_;
    bool cached_ = false;
    int lines_ = 0, glyphs_ = 0;
};

}  // namespace engine
