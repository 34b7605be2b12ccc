#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 picture with a CPU copy of its pixels. The renderer uploads it to the GPU when first drawn
// and again after Apply(). Row 0 is the top row. An Alpha8 picture keeps one byte a pixel, its
// opacity: it reads and draws as white at that opacity (glyph coverage).
class Texture {
public:
    enum class Format { Rgba8, Alpha8 };
    Texture(int width, int height, Format format = Format::Rgba8);
    ~Texture();
    // A copy has the same pixels and no GPU state of its own.
    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;
    // PNG or JPEG through stb; nullptr when the file is missing or unreadable.
    static std::shared_ptr<Texture> LoadFromFile(const std::string& path);
    // A resource path under the data folders ("CatTexture/nest"); logs "<path>丢失" when absent.
    static std::shared_ptr<Texture> Load(const std::string& resourcePath);
    static std::shared_ptr<Texture> White();
    // The colour target of a RenderTexture: `renderTarget`, and no CPU copy of its pixels (a frame of
    // them is megabytes nobody reads; GetPixel gives transparent black).
    static std::shared_ptr<Texture> RenderTarget(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::Alpha8 ? 1 : 4; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }  // change, then Apply()

    struct Color32 { uint8_t r, g, b, a; };
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    void Fill(Color32 c);
    // Marks the pixels changed; the renderer uploads them before the next draw.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    std::string name;
    bool filterLinear = true;

    // Renderer-owned GPU state. `gpuContext` is the GL context the handle belongs to (see
    // GpuResources); a handle from another context is stale.
    unsigned gpuHandle = 0;
    uint64_t gpuVersion = 0;
    uint64_t gpuContext = 0;
    // The colour target of a RenderTexture: its pixels live on the GPU only (see RenderTarget).
    bool renderTarget = false;

private:
    int width_, height_;
    Format format_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace engine
