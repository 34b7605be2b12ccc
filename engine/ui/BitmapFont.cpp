/*
 * Keeps a glyph table and a map from character code to table slot, both rebuilt on each
 * replacement, so that Find needs one hash lookup.
 */
#include "BitmapFont.h"

#include <algorithm>

namespace engine {

void BitmapFont::SetCharacterInfo(std::vector<BitmapGlyph> glyphs) {
    glyphs_ = std::move(glyphs);
    byCode_.clear();
    lineHeight_ = 0.0f;
    for (size_t i = 0; i < glyphs_.size(); ++i) {
        byCode_.emplace(static_cast<uint32_t>(glyphs_[i].index), i);  // the first entry of a code wins
        lineHeight_ = std::max(lineHeight_, static_cast<float>(-glyphs_[i].minY));
    }
    ++version_;
}

const BitmapGlyph* BitmapFont::Find(uint32_t codepoint) const {
    auto it = byCode_.find(codepoint);
    return it == byCode_.end() ? nullptr : &glyphs_[it->second];
}

}  // namespace engine
