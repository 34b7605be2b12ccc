#include "PngWriter.h"

#include <zlib.h>

#include <cstdio>

namespace engine {
namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    // Rows of RGB, each behind filter type 1 (difference to the pixel on the left): it packs flat
    // colours well at the fastest compression level.
    const size_t rowBytes = static_cast<size_t>(width) * 3 + 1;
    std::vector<uint8_t> raw(static_cast<size_t>(height) * rowBytes);
    for (int y = 0; y < height; ++y) {
        uint8_t* out = &raw[static_cast<size_t>(y) * rowBytes];
        const uint8_t* row = &rgba[static_cast<size_t>(y) * width * 4];
        out[0] = 1;
        out[1] = row[0], out[2] = row[1], out[3] = row[2];
        for (int x = 1; x < width; ++x) {
            const uint8_t* p = row + x * 4;
            uint8_t* o = out + 1 + x * 3;
            o[0] = static_cast<uint8_t>(p[0] - p[-4]);
            o[1] = static_cast<uint8_t>(p[1] - p[-3]);
            o[2] = static_cast<uint8_t>(p[2] - p[-2]);
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) !=
        Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace engine
