/*
 * Turns characters of a font file into glyphs on atlas pages, rendering each one the first time it
 * is asked for at a given pixel size. Font::Load maps the file and opens a face at size 16 to
 * prove it usable; Face opens other sizes on demand from the same mapping; GetGlyph renders
 * through a face, trims the bitmap and hands it to the atlas. Failures are remembered as well: a
 * size that did not open or a glyph that did not render is not tried again by that Font.
 */
#include "Font.h"

#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

// The font file mapped into memory: FreeType reads glyphs straight from it, with no file reads for
// each glyph and each size.
class MappedFontFile {
public:
    static std::unique_ptr<MappedFontFile> Open(const std::string& path, std::string& error) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error = std::strerror(errno);
            return nullptr;
        }
        struct stat st {};
        // Stays MAP_FAILED on every error branch below, so one test after the close covers them
        // all. Empty files are refused up front because mmap rejects a zero length.
        void* data = MAP_FAILED;
        if (::fstat(fd, &st) != 0)
            error = std::strerror(errno);
        else if (!S_ISREG(st.st_mode) || st.st_size == 0)
            error = "not a font file";
        else if ((data = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0)) == MAP_FAILED)
            error = std::strerror(errno);
        ::close(fd);
        // The descriptor is already closed here; a mapping stays valid without it.
        if (data == MAP_FAILED) return nullptr;
        return std::unique_ptr<MappedFontFile>(new MappedFontFile(data, static_cast<size_t>(st.st_size)));
    }
    ~MappedFontFile() { ::munmap(data_, size_); }
    // A face of the font at a size, reading from the mapping.
    TTF_Font* OpenFace(int pixelSize, int faceIndex) const {
        // The stream only points into the mapping and copies nothing, so this object must outlive
        // each face it opens. The argument 1 hands the stream to SDL_ttf, which closes it with the
        // face, or at once if opening fails.
        SDL_RWops* in = SDL_RWFromConstMem(data_, static_cast<int>(size_));
        return in ? TTF_OpenFontIndexRW(in, 1, pixelSize, faceIndex) : nullptr;
    }

private:
    MappedFontFile(void* data, size_t size) : data_(data), size_(size) {}
    void* data_;
    size_t size_;
};

namespace {
constexpr int kMinSize = 1, kMaxSize = 512;

bool EnsureTtf() {
    // The initialiser runs once, so a failed start is logged once and every later call returns
    // false without another attempt.
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

// Holds weak references, so the cache does not keep a font alive: once the last user lets go, the
// next Load opens the file again.
std::map<std::string, std::weak_ptr<Font>>& Cache() {
    static std::map<std::string, std::weak_ptr<Font>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& filePath, int faceIndex) {
    std::string key = filePath + "#" + std::to_string(faceIndex);
    // The key joins path and face, so faces 0 and 1 of one collection are separate fonts. A miss
    // leaves an empty entry behind, which locks to null just like an expired one.
    if (auto cached = Cache()[key].lock()) return cached;
    if (!EnsureTtf()) return nullptr;
    std::string error;
    auto file = MappedFontFile::Open(filePath, error);
    TTF_Font* probe = file ? file->OpenFace(16, faceIndex) : nullptr;
    if (!probe) {
        // With no mapping the reason comes from Open; with one, it was SDL_ttf that refused the
        // data.
        Log::Error("font " + filePath + " cannot be opened: " + (file ? TTF_GetError() : error));
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font(filePath, faceIndex));
    font->file_ = std::move(file);
    // The probe is kept as the size 16 face, so the font owns and closes it, and HasCharacter
    // finds it already open.
    font->faces_[16] = probe;
    Cache()[key] = font;
    return font;
}

std::shared_ptr<Font> Font::LoadResource(const std::string& resourcePath) {
    auto file = Resources::FindFile(resourcePath, {"ttf", "ttc", "otf"});
    if (!file) {
        Resources::LogMissing(resourcePath);
        return nullptr;
    }
    return Load(*file);
}

std::shared_ptr<Font> Font::Default() {
    // The static pointer keeps this font loaded until the program exits. A null result is kept
    // too.
    static std::shared_ptr<Font> font = Load(PURRHAVEN_DEFAULT_UI_FONT);
    return font;
}

Font::Font(std::string path, int faceIndex) : path_(std::move(path)), faceIndex_(faceIndex) {}

Font::~Font() {
    // Runs before the members are destroyed, so file_ is still mapped while the faces that read
    // from it are closed.
    for (auto& [size, face] : faces_) TTF_CloseFont(face);
}

_TTF_Font* Font::Face(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    auto it = faces_.find(pixelSize);
    if (it != faces_.end()) return it->second;
    TTF_Font* face = file_->OpenFace(pixelSize, faceIndex_);
    if (!face)
        Log::Error("font " + path_ + " cannot be opened at size " + std::to_string(pixelSize) + ": " +
                   TTF_GetError());
    // A null face is stored as well, so a size that fails logs its error once rather than at each
    // request.
    faces_[pixelSize] = face;
    return face;
}

Font::Metrics Font::GetMetrics(int pixelSize) {
    TTF_Font* face = Face(pixelSize);
    if (!face) return {};
    return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(TTF_FontDescent(face)),
            static_cast<float>(TTF_FontLineSkip(face))};
}

// Which characters a face contains does not depend on its size, so the face opened by Load answers
// for all sizes.
bool Font::HasCharacter(uint32_t codepoint) {
    TTF_Font* face = Face(16);
    return face && TTF_GlyphIsProvided32(face, codepoint);
}

std::shared_ptr<Texture> Font::page(int index) const {
    const auto& pages = atlas_.pages();
    return index >= 0 && index < static_cast<int>(pages.size()) ? pages[index] : nullptr;
}

const Font::Glyph& Font::GetGlyph(uint32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    // The size fills the upper 32 bits and the character the lower 32. Clamping comes first, so
    // requests for 600 and 512 share one entry.
    uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    // The entry is inserted before any rendering, so each early return below leaves a cached glyph
    // without ink. The returned reference survives later insertions, because unordered_map does
    // not move its elements when it rehashes.
    Glyph& glyph = glyphs_[key];
    TTF_Font* face = Face(pixelSize);
    if (!face) return glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
    // Set before rendering, so a space, or a glyph the atlas refuses, still moves the pen.
    glyph.advance = static_cast<float>(advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    SDL_Surface* surface = rendered;
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888)
        surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (surface && SDL_LockSurface(surface) == 0) {
        // Trim to the inked pixels; the surface's left edge is the pen (or the glyph's left bearing when
        // that is negative) and its top row is the ascent line.
        int w = surface->w, h = surface->h;
        // Starts as an inside-out box; if no pixel has ink, x1 stays -1 and the atlas is skipped.
        int x0 = w, x1 = -1, y0 = h, y1 = -1;
        std::vector<uint8_t> coverage(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                          y * surface->pitch);
            for (int x = 0; x < w; ++x) {
                uint8_t a = static_cast<uint8_t>(row[x] >> 24);
                coverage[static_cast<size_t>(y) * w + x] = a;
                if (a) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        SDL_UnlockSurface(surface);
        if (x1 >= x0) {
            // Passes the first inked pixel with the full row width w as pitch, so the atlas copies
            // just the trimmed box out of the larger bitmap.
            auto slot = atlas_.Add(x1 - x0 + 1, y1 - y0 + 1, &coverage[static_cast<size_t>(y0) * w + x0], w);
            if (slot) {
                float left = static_cast<float>(std::min(0, minX));
                float ascent = static_cast<float>(TTF_FontAscent(face));
                glyph.inked = true;
                glyph.page = slot->page;
                glyph.uv = atlas_.UvOf(*slot);
                // Rows count down from the ascent line while y grows up from the baseline. With
                // ascent 20 and inked rows 5 to 19, the box runs from y = 20 - 20 = 0 to 20 - 5 =
                // 15; the + 1 takes in the whole last row.
                glyph.min = {left + x0, ascent - (y1 + 1)};
                glyph.max = {left + x1 + 1, ascent - y0};
            }
        }
    }
    // A converted surface is a second allocation; without conversion both pointers are the same
    // surface, which must be freed once.
    if (surface && surface != rendered) SDL_FreeSurface(surface);
    SDL_FreeSurface(rendered);
    return glyph;
}

}  // namespace engine
