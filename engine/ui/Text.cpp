/*
 * Turns a written string into positioned glyph quads: the text is translated, parsed into
 * characters with their own size and colour, measured, broken into lines and placed in the
 * object's rectangle. BuildLayout does all of this, and the same code answers size questions when
 * told not to emit. Mesh keeps the last result and rebuilds it when the key from CurrentKey
 * differs. The line and glyph counts are by-products of that build, so their getters go through
 * Mesh first.
 */
#include "Text.h"

#include <algorithm>
#include <limits>
#include <map>

#include "RectTransform.h"
#include "RichText.h"
#include "Strings.h"

namespace engine {
namespace {
// Characters in these ranges allow a line break on either side, since such text need not have
// spaces between words.
bool IsCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// One character ready to place: min and max are offsets from the pen and baseline, and a character
// that is not inked moves the pen without a quad.
struct Measured {
    RichChar c;
    float advance = 0;
    bool inked = false;
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec4 uv{0.0f};
    std::shared_ptr<Texture> texture;
    float ascent = 0, lineHeight = 0;
};

struct Line {
    size_t first = 0, end = 0;  // characters [first, end)
    float width = 0, ascent = 0, height = 0;
};
}  // namespace

struct Text::Layout {
    float width = 0, height = 0;
    int lines = 0, glyphs = 0;
};

std::shared_ptr<Font> Text::ActiveFont() const {
    return font ? font : Font::Default();
}

Text::Layout Text::BuildLayout(float maxWidth, bool emit, UIMesh* mesh) {
    Layout result;
    auto chars = RichText::Parse(Strings::Translate(text), fontSize, supportRichText);
    std::shared_ptr<Font> ttf = bitmapFont ? nullptr : ActiveFont();
    if (!bitmapFont && !ttf) return result;

    // Measure every character.
    std::map<int, Font::Metrics> metrics;
    auto metricsOf = [&](int size) -> const Font::Metrics& {
        auto it = metrics.find(size);
        if (it == metrics.end()) it = metrics.emplace(size, ttf->GetMetrics(size)).first;
        return it->second;
    };
    auto measure = [&](const RichChar& rc) {
        Measured m;
        m.c = rc;
        if (rc.codepoint == '\n' || rc.codepoint == '\r') {
            m.c.codepoint = rc.codepoint;
        } else if (bitmapFont) {
            // A rich-text size of 28 in a text of fontSize 14 doubles the glyph; a fontSize of 0
            // falls back to 1 instead of being divided by.
            float scale = fontSize > 0 ? static_cast<float>(rc.size) / static_cast<float>(fontSize) : 1.0f;
            if (const BitmapGlyph* g = bitmapFont->Find(rc.codepoint)) {
                m.advance = g->advance * scale;
                m.inked = g->glyphWidth > 0 && g->glyphHeight > 0;
                m.min = glm::vec2(g->minX, g->minY) * scale;
                m.max = glm::vec2(g->maxX, g->maxY) * scale;
                m.uv = {g->uvRect.x, g->uvRect.y, g->uvRect.x + g->uvRect.z, g->uvRect.y + g->uvRect.w};
                m.texture = bitmapFont->texture;
            }
        } else {
            const Font::Glyph& g = ttf->GetGlyph(rc.codepoint, rc.size);
            m.advance = g.advance;
            m.inked = g.inked;
            m.min = g.min;
            m.max = g.max;
            m.uv = g.uv;
            if (g.inked) m.texture = ttf->page(g.page);
        }
        if (bitmapFont) {
            float scale = fontSize > 0 ? static_cast<float>(rc.size) / static_cast<float>(fontSize) : 1.0f;
            m.ascent = 0.0f;  // picture fonts place glyphs from the line's top
            m.lineHeight = bitmapFont->lineHeight() * scale;
        } else {
            m.ascent = metricsOf(rc.size).ascent;
            m.lineHeight = metricsOf(rc.size).lineHeight;
        }
        return m;
    };
    std::vector<Measured> ms;
    ms.reserve(chars.size());
    for (auto& rc : chars) ms.push_back(measure(rc));

    // Break into lines.
    std::vector<Line> lines;
    auto finish = [&](size_t first, size_t end) { lines.push_back({first, end}); };
    const size_t none = std::numeric_limits<size_t>::max();
    size_t lineStart = 0, lastBreak = none;
    float x = 0;
    for (size_t i = 0; i < ms.size(); ++i) {
        uint32_t c = ms[i].c.codepoint;
        if (c == '\n') {
            finish(lineStart, i);
            lineStart = i + 1;
            lastBreak = none;
            x = 0;
            continue;
        }
        if (i > lineStart) {
            uint32_t prev = ms[i - 1].c.codepoint;
            // The break falls after character i - 1, so a space stays at the end of the old line.
            if (prev == ' ' || IsCjk(prev) || IsCjk(c)) lastBreak = i - 1;
        }
        // A space never triggers the wrap, it hangs past the edge. A word too long for the line
        // has no break inside and is cut before character i; the small tolerance absorbs rounding
        // in the summed widths.
        if (c != ' ' && i > lineStart && x + ms[i].advance > maxWidth + 0.01f) {
            size_t cut = lastBreak != none && lastBreak >= lineStart ? lastBreak + 1 : i;
            finish(lineStart, cut);
            lineStart = cut;
            lastBreak = none;
            x = 0;
            for (size_t k = cut; k < i; ++k) x += ms[k].advance;
        }
        x += ms[i].advance;
    }
    // Runs even for an empty text, which therefore has one line; a trailing newline likewise adds
    // an empty one.
    finish(lineStart, ms.size());

    // Line sizes: the largest character of a line sets its height.
    const Measured base = measure(RichChar{' ', fontSize, glm::vec4(1.0f)});
    for (Line& line : lines) {
        // Trailing spaces count for the height but not the width, so they do not shift centred or
        // right-aligned text.
        size_t visibleEnd = line.end;
        while (visibleEnd > line.first && ms[visibleEnd - 1].c.codepoint == ' ') --visibleEnd;
        for (size_t k = line.first; k < line.end; ++k) {
            if (ms[k].c.codepoint == '\r') continue;
            if (k < visibleEnd) line.width += ms[k].advance;
            line.ascent = std::max(line.ascent, ms[k].ascent);
            line.height = std::max(line.height, ms[k].lineHeight);
        }
        // A line without characters takes the height of a space at fontSize.
        if (line.height <= 0) {
            line.ascent = base.ascent;
            line.height = base.lineHeight;
        }
    }
    // Tops of the lines from the text's top, and the lines that fit when truncating.
    auto r = rectTransform().rect();
    std::vector<float> tops;
    float cursor = 0;
    size_t kept = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Only an emitting build truncates, so preferredHeight still reports the full height.
        if (verticalOverflow == VerticalWrapMode::Truncate && emit &&
            cursor + lines[i].height > r.height + 0.5f)
            break;
        tops.push_back(cursor);
        result.height = cursor + lines[i].height;
        result.width = std::max(result.width, lines[i].width);
        cursor += lines[i].height * lineSpacing;
        ++kept;
    }
    result.lines = static_cast<int>(kept);
    if (!emit) return result;

    // y grows upward here. A text 40 high, centred in a rectangle 100 high, starts 30 below its
    // top; a centred text taller than the rectangle spills out evenly at both ends.
    float blockTop = r.y + r.height - (r.height - result.height) * VerticalFraction(alignment);
    for (size_t i = 0; i < kept; ++i) {
        const Line& line = lines[i];
        float pen = r.x + (r.width - line.width) * HorizontalFraction(alignment);
        float baseline = blockTop - tops[i] - line.ascent;
        for (size_t k = line.first; k < line.end; ++k) {
            const Measured& m = ms[k];
            if (m.inked) {
                mesh->AddQuad(m.texture, {pen + m.min.x, baseline + m.min.y},
                              {pen + m.max.x, baseline + m.max.y}, m.uv, m.c.color);
                ++result.glyphs;
            }
            pen += m.advance;
        }
    }
    return result;
}

// The values follow the member order of CacheKey. A setting that changes the layout must be in it,
// or a stale mesh is kept; the graphic's colour is absent because UISystem applies it when
// submitting.
Text::CacheKey Text::CurrentKey() const {
    auto r = rectTransform().rect();
    return {text,
            Strings::version(),
            font.get(),
            bitmapFont.get(),
            bitmapFont ? bitmapFont->version() : 0,
            fontSize,
            alignment,
            lineSpacing,
            supportRichText,
            horizontalOverflow,
            verticalOverflow,
            r.x,
            r.y,
            r.width,
            r.height};
}

const UIMesh& Text::Mesh() {
    CacheKey key = CurrentKey();
    if (cached_ && key == cachedKey_) return mesh_;
    mesh_.Clear();
    PopulateMesh(mesh_);
    cachedKey_ = std::move(key);
    cached_ = true;
    return mesh_;
}

// An infinite width is never exceeded, so only newlines break the lines then.
void Text::PopulateMesh(UIMesh& mesh) {
    float maxWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? rectTransform().rect().width
                                                                    : std::numeric_limits<float>::infinity();
    Layout layout = BuildLayout(maxWidth, true, &mesh);
    lines_ = layout.lines;
    glyphs_ = layout.glyphs;
}

// Nothing is cached here: each call lays the text out anew, and needs no mesh because emit is
// false.
float Text::preferredWidth() {
    return BuildLayout(std::numeric_limits<float>::infinity(), false, nullptr).width;
}

float Text::preferredHeight() {
    float maxWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? rectTransform().rect().width
                                                                    : std::numeric_limits<float>::infinity();
    return BuildLayout(maxWidth, false, nullptr).height;
}

int Text::lineCount() {
    Mesh();
    return lines_;
}

int Text::glyphCount() {
    Mesh();
    return glyphs_;
}

}  // namespace engine
