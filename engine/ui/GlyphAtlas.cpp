/*
 * Places bitmaps left to right in rows on the last page, opening a new row or page when the next
 * one does not fit. Earlier pages are never filled further, so slots already handed out stay
 * valid.
 */
#include "GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kPadding = 1;  // keeps neighbours from bleeding into each other when filtered
}

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::max(16, pageSize)) {}

void GlyphAtlas::NewPage() {
    auto page = std::make_shared<Texture>(pageSize_, pageSize_, Texture::Format::Alpha8);
    page->Fill({255, 255, 255, 0});
    page->name = "glyph atlas " + std::to_string(pages_.size());
    pages_.push_back(std::move(page));
    cursorX_ = cursorY_ = rowHeight_ = 0;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::Add(int width, int height, const uint8_t* coverage, int pitch) {
    if (width <= 0 || height <= 0 || width + kPadding > pageSize_ || height + kPadding > pageSize_)
        return std::nullopt;
    if (pages_.empty()) NewPage();
    // Wrap the row first, since the page test below needs the updated cursorY_.
    if (cursorX_ + width + kPadding > pageSize_) {
        cursorX_ = 0;
        cursorY_ += rowHeight_;
        rowHeight_ = 0;
    }
    if (cursorY_ + height + kPadding > pageSize_) NewPage();
    // Padding goes left and above: a 10-pixel glyph at cursor 0 covers columns 1 to 10, and the
    // next starts at 12.
    Slot slot{static_cast<int>(pages_.size()) - 1, cursorX_ + kPadding, cursorY_ + kPadding, width, height};
    Texture& page = *pages_.back();
    auto& px = page.pixels();
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            px[static_cast<size_t>(slot.y + row) * pageSize_ + slot.x + col] = coverage[row * pitch + col];
    page.Apply();
    cursorX_ += width + kPadding;
    rowHeight_ = std::max(rowHeight_, height + kPadding);
    return slot;
}

glm::vec4 GlyphAtlas::UvOf(const Slot& s) const {
    float size = static_cast<float>(pageSize_);
    // Slots count y downward and v grows upward, so the bottom edge gives v0.
    return {s.x / size, 1.0f - (s.y + s.height) / size, (s.x + s.width) / size, 1.0f - s.y / size};
}

}  // namespace engine
