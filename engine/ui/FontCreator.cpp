/*
 * Turns the XML held by textAsset into glyph records and hands them to font. Enabling the
 * component runs Create, which needs both references set, then has ParseGlyphs build the whole
 * table in a local vector. The font is touched only after every entry has been read, so one bad
 * entry discards the rest. A failure travels back as an empty optional plus a message, which
 * Create logs.
 */
#include "FontCreator.h"

#include <charconv>
#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
// The number must fill the whole attribute: "-3" passes, while "12px", "1.5", "+3", an empty value
// and one too large for int fail. A failed read may still have changed `out`, as "12px" leaves 12
// there.
bool ReadInt(const pugi::xml_node& node, const char* name, int& out) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) return false;
    std::string_view text = a.value();
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

void FontCreator::OnEnable() {
    Create();
}

bool FontCreator::Create() {
    if (!font || !textAsset) {
        Log::Error("请设置font和textAsset.");
        return false;
    }
    std::string error;
    auto glyphs = ParseGlyphs(textAsset->text, error);
    if (!glyphs) {
        Log::Error("bitmap font description " + textAsset->name + ": " + error);
        return false;
    }
    font->SetCharacterInfo(std::move(*glyphs));
    Log::Info("生成成功.");
    return true;
}

std::optional<std::vector<BitmapGlyph>> FontCreator::ParseGlyphs(const std::string& xml, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not valid XML (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return std::nullopt;
    }
    pugi::xml_node common = doc.child("font").child("common");
    int scaleW = 0, scaleH = 0;
    if (!common || !ReadInt(common, "scaleW", scaleW) || !ReadInt(common, "scaleH", scaleH) || scaleW <= 0 ||
        scaleH <= 0) {
        error = "font/common needs positive integer scaleW and scaleH";
        return std::nullopt;
    }
    pugi::xml_node chars = doc.child("font").child("chars");
    if (!chars) {
        error = "font/chars is missing";
        return std::nullopt;
    }
    const float W = static_cast<float>(scaleW), H = static_cast<float>(scaleH);
    std::vector<BitmapGlyph> glyphs;
    int position = 0;
    for (pugi::xml_node node : chars.children()) {
        // Comments and other nodes without attributes are not glyphs.
        if (node.type() != pugi::node_element || !node.first_attribute()) continue;
        // Counts from 1 and skips the same nodes the loop skips, so the number in an error message
        // matches the glyph elements.
        ++position;
        // Left unset here; the loop below fills all eight or returns before one is used.
        int id, x, y, width, height, xoffset, yoffset, xadvance;
        const char* names[] = {"id", "x", "y", "width", "height", "xoffset", "yoffset", "xadvance"};
        int* values[] = {&id, &x, &y, &width, &height, &xoffset, &yoffset, &xadvance};
        for (int i = 0; i < 8; ++i)
            if (!ReadInt(node, names[i], *values[i])) {
                error = "glyph " + std::to_string(position) + " under font/chars has no integer " + names[i];
                return std::nullopt;
            }
        BitmapGlyph g;
        g.index = id;
        // The description measures y down from the top, so the bottom edge is flipped: y 10 and
        // height 20 in a picture 256 high give (256 - 10 - 20) / 256 = 226 / 256.
        g.uvRect = {x / W, (H - y - height) / H, width / W, height / H};
        g.uvBottomLeft = {g.uvRect.x, g.uvRect.y};
        g.uvBottomRight = {g.uvRect.x + g.uvRect.z, g.uvRect.y};
        g.uvTopLeft = {g.uvRect.x, g.uvRect.y + g.uvRect.w};
        g.uvTopRight = {g.uvRect.x + g.uvRect.z, g.uvRect.y + g.uvRect.w};
        g.minX = xoffset;
        g.maxX = xoffset + width;
        // yoffset also runs downward, so it is negated: yoffset 3 with height 20 spans -23 to -3.
        g.minY = -yoffset - height;
        g.maxY = -yoffset;
        g.advance = xadvance;
        g.glyphWidth = width;
        g.glyphHeight = height;
        glyphs.push_back(g);
    }
    return glyphs;
}

}  // namespace engine
