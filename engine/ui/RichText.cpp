/*
 * Turns UTF-8 text into characters that carry the size and colour in force where they stand. Parse
 * walks the text once and hands every '<' to ReadTag. A tag that can be applied changes the size
 * or colour stack, or a bold or italic count, and is skipped; otherwise the '<' goes through as an
 * ordinary character. NextCodepoint does the decoding for Parse and DecodeUtf8, and ParseColor
 * serves both the colour tags and outside callers.
 */
#include "RichText.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {
constexpr uint32_t kReplacement = 0xFFFD;

// Decodes one character at `i`, moving `i` past it.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    // `i` must be inside the text. It moves by at least one byte on every path, which is what ends
    // the callers' loops.
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t b0 = byte(i);
    // The lead byte gives the number of continuation bytes: 0xE2 is binary 11100010, so extra is
    // 2. A stray continuation byte or a value from 0xF8 up gives -1.
    int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return b0;
    }
    // A sequence cut off by the end of the text costs one byte here, and the bytes after it are
    // then judged on their own.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return kReplacement;
    }
    // Keeps the payload bits of the lead byte. For E2 82 AC that is 2, and the loop makes it 0x82,
    // then 0x20AC.
    uint32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        // Stepping over the lead byte alone keeps a valid character that starts at the offending
        // byte from being swallowed.
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static const uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    i += extra + 1;
    // Refuses overlong forms, surrogates and values beyond Unicode: C0 80 decodes to 0, which is
    // below the two-byte minimum of 0x80. The whole sequence becomes one replacement character.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

// size and color carry a value just for an opening tag of the matching kind.
struct Tag {
    enum Kind { Size, Color, Bold, Italic } kind;
    bool closing;
    int size = 0;
    glm::vec4 color{1.0f};
    size_t length;  // bytes of the tag text including < and >
};

// `at` must point at a '<'. Names are compared exactly, so "<b >" or "<B>" is not a tag.
std::optional<Tag> ReadTag(std::string_view s, size_t at) {
    size_t close = s.find('>', at);
    // The nearest '>' may belong to a later tag. In "a < b <b>" the first '<' yields the body " b
    // <b", which is refused, and the second is then read by itself.
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = s.substr(at + 1, close - at - 1);
    Tag tag{Tag::Bold, false, 0, glm::vec4(1.0f), close - at + 1};
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "size")
            tag.kind = Tag::Size;
        else if (body == "color")
            tag.kind = Tag::Color;
        else if (body == "b")
            tag.kind = Tag::Bold;
        else if (body == "i")
            tag.kind = Tag::Italic;
        else
            return std::nullopt;
        return tag;
    }
    if (body == "b") return tag;
    if (body == "i") {
        tag.kind = Tag::Italic;
        return tag;
    }
    auto eq = body.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view name = body.substr(0, eq), value = body.substr(eq + 1);
    // Strips one pair of matching quotes; the length check keeps a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (name == "size") {
        int n = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // The number has to fill the whole value, so "20px" is refused, as are zero, negative and
        // overflowing sizes.
        if (ec != std::errc() || end != value.data() + value.size() || n <= 0) return std::nullopt;
        tag.kind = Tag::Size;
        tag.size = n;
        return tag;
    }
    if (name == "color") {
        if (!RichText::ParseColor(value, tag.color)) return std::nullopt;
        tag.kind = Tag::Color;
        return tag;
    }
    return std::nullopt;
}
}  // namespace

std::vector<uint32_t> RichText::DecodeUtf8(std::string_view utf8) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < utf8.size();) out.push_back(NextCodepoint(utf8, i));
    return out;
}

bool RichText::ParseColor(std::string_view text, glm::vec4& out) {
    struct Named {
        const char* name;
        glm::vec4 color;
    };
    static const Named kNames[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
    };
    for (auto& n : kNames)
        if (text == n.name) {
            out = n.color;
            return true;
        }
    // Seven characters are #RRGGBB and nine add the alpha. `out` is written on success only.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    unsigned channels[4] = {255, 255, 255, 255};
    // "#FF8000" runs three rounds, giving 255, 128 and 0, and the alpha keeps its preset 255.
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        auto [end, ec] = std::from_chars(text.data() + 1 + c * 2, text.data() + 3 + c * 2, channels[c], 16);
        // Both digits must be consumed; "1G" would otherwise pass as 1.
        if (ec != std::errc() || end != text.data() + 3 + c * 2) return false;
    }
    out = glm::vec4(channels[0], channels[1], channels[2], channels[3]) / 255.0f;
    return true;
}

std::vector<RichChar> RichText::Parse(std::string_view utf8, int baseSize, bool richText) {
    std::vector<RichChar> out;
    // The bottom entries, the base size and white, are never popped, so back() is valid
    // throughout.
    std::vector<int> sizes{baseSize};
    std::vector<glm::vec4> colors{glm::vec4(1.0f)};
    int bold = 0, italic = 0;
    for (size_t i = 0; i < utf8.size();) {
        if (richText && utf8[i] == '<') {
            if (auto tag = ReadTag(utf8, i)) {
                bool applied = true;
                // Each kind is tracked separately, so tags may overlap: in
                // "<size=20><b>x</size></b>" both closing tags find their opener.
                switch (tag->kind) {
                    case Tag::Size:
                        if (!tag->closing)
                            sizes.push_back(tag->size);
                        else if (sizes.size() > 1)
                            sizes.pop_back();
                        else
                            applied = false;
                        break;
                    case Tag::Color:
                        if (!tag->closing)
                            colors.push_back(tag->color);
                        else if (colors.size() > 1)
                            colors.pop_back();
                        else
                            applied = false;
                        break;
                    case Tag::Bold:
                        if (!tag->closing)
                            ++bold;
                        else if (bold > 0)
                            --bold;
                        else
                            applied = false;
                        break;
                    case Tag::Italic:
                        if (!tag->closing)
                            ++italic;
                        else if (italic > 0)
                            --italic;
                        else
                            applied = false;
                        break;
                }
                if (applied) {
                    i += tag->length;
                    continue;
                }
            }
        }
        // After a refused tag this emits just the '<'; the rest of its text follows in later
        // rounds.
        out.push_back({NextCodepoint(utf8, i), sizes.back(), colors.back()});
    }
    return out;
}

}  // namespace engine
