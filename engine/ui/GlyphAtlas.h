#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Packs small coverage bitmaps (glyphs) into square texture pages, row by row. The pages keep one
// byte a pixel (Alpha8): white with the coverage as opacity, so a vertex colour tints them. A new
// page starts when one is full. Pages are small (the driver holds them at four bytes a pixel, and
// the first frame uploads them): a power of two, so a glyph's texture coordinates stay exact.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize = 512);

    struct Slot {
        int page = 0;
        int x = 0, y = 0, width = 0, height = 0;  // pixels, origin top left
    };
    // Copies a width x height coverage bitmap (one byte a pixel, `pitch` bytes a row). Nothing when
    // the bitmap is larger than a page.
    std::optional<Slot> Add(int width, int height, const uint8_t* coverage, int pitch);
    // The slot's texture coordinates (u0, v0, u1, v1), v growing upward.
    glm::vec4 UvOf(const Slot& slot) const;

    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }
    int pageSize() const { return pageSize_; }

private:
    void NewPage();
    int pageSize_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int cursorX_ = 0, cursorY_ = 0, rowHeight_ = 0;
};

}  // namespace engine
