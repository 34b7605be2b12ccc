/*
 * Holds pictures in CPU memory, filled from a file, by code or with plain white, and releases the
 * GPU copy when the picture dies. Pixel access branches on the format, one byte a pixel or four.
 * Writes here touch only the CPU copy and leave the version alone, so Apply() must follow before a
 * change reaches a picture already uploaded.
 */
#include "Texture.h"

#include <stb_image.h>

#include <algorithm>

#include "GpuResources.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

// Sizes below 1 are raised to 1. Filling with 255 gives opaque white in both formats. The buffer
// size reads the width, height and format, so those members must stay declared before `pixels_`.
Texture::Texture(int width, int height, Format format)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      format_(format),
      pixels_(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 255) {}

// The GPU handle keeps its default of 0; copying it would make two destructors release the same
// texture.
Texture::Texture(const Texture& other)
    : name(other.name),
      filterLinear(other.filterLinear),
      width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      pixels_(other.pixels_) {}

Texture::~Texture() {
    GpuResources::Release(GpuResources::Kind::Texture, gpuHandle, gpuContext);
}

std::shared_ptr<Texture> Texture::LoadFromFile(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb expand every picture to RGBA; `channels` only reports what
    // the file held.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Error("cannot read the picture " + path + ": " +
                   (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
        return nullptr;
    }
    auto t = std::make_shared<Texture>(w, h);
    std::copy(data, data + static_cast<size_t>(w) * h * 4, t->pixels().begin());
    stbi_image_free(data);
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    // The name drops the folder and the last extension: "art/cat.idle.png" gives "cat.idle". A dot
    // before `start` belongs to a folder, so "v1.2/cat" gives "cat".
    t->name = path.substr(start, dot == std::string::npos || dot < start ? std::string::npos : dot - start);
    return t;
}

std::shared_ptr<Texture> Texture::Load(const std::string& resourcePath) {
    auto file = Resources::FindFile(resourcePath, {"png", "jpg", "jpeg"});
    if (!file) {
        Resources::LogMissing(resourcePath);
        return nullptr;
    }
    return LoadFromFile(*file);
}

std::shared_ptr<Texture> Texture::White() {
    // Built on the first call and shared by all callers, so changing its pixels changes it for
    // everyone.
    static auto white = [] {
        auto t = std::make_shared<Texture>(1, 1);
        t->name = "white";
        return t;
    }();
    return white;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    // Starts as a 1 by 1 picture and takes its real size afterwards, so a full frame of pixels is
    // never allocated.
    auto t = std::make_shared<Texture>(0, 0);
    t->width_ = std::max(1, width);
    t->height_ = std::max(1, height);
    t->pixels_.clear();
    t->pixels_.shrink_to_fit();
    t->renderTarget = true;
    return t;
}

Texture::Color32 Texture::GetPixel(int x, int y) const {
    if (pixels_.empty()) return {0, 0, 0, 0};
    // Reads outside the picture take the nearest edge pixel, whereas SetPixel drops writes outside
    // it.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    size_t at = static_cast<size_t>(y) * width_ + x;
    if (format_ == Format::Alpha8) return {255, 255, 255, pixels_[at]};
    const uint8_t* p = &pixels_[at * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
    // Rows are packed without padding: in a picture 4 wide, pixel (1, 2) has index 9, which is
    // byte 36 in RGBA.
    size_t at = static_cast<size_t>(y) * width_ + x;
    if (format_ == Format::Alpha8) {
        pixels_[at] = c.a;
        return;
    }
    uint8_t* p = &pixels_[at * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Texture::Fill(Color32 c) {
    if (format_ == Format::Alpha8) {
        std::fill(pixels_.begin(), pixels_.end(), c.a);
        return;
    }
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
}

}  // namespace engine
