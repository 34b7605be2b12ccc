#include "PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace engine {
namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Length, type and CRC around the `size` bytes of data already at the end of `out`, behind room
// left for the length and type.
void CloseChunk(std::vector<uint8_t>& out, size_t chunkStart) {
    size_t size = out.size() - chunkStart - 8;
    for (int i = 0; i < 4; ++i) out[chunkStart + i] = static_cast<uint8_t>(size >> (24 - 8 * i));
    uLong crc = crc32(0L, out.data() + chunkStart + 4, static_cast<uInt>(size + 4));
    Put32(out, static_cast<uint32_t>(crc));
}

size_t OpenChunk(std::vector<uint8_t>& out, const char type[4]) {
    size_t start = out.size();
    out.insert(out.end(), 4, 0);  // the length, once known
    out.insert(out.end(), type, type + 4);
    return start;
}

// Rows `first` to `last` - 1 of RGB, each behind filter type 1 (difference to the pixel on the left): it
// packs flat colours well at the fastest compression level. A band of rows goes into a raw deflate
// stream of its own, ended with a sync flush (or, for the last band, as the end of the data), so bands
// made side by side join into one stream. Row by row, so the picture is never held twice.
bool DeflateBand(std::vector<uint8_t>& out, uLong& adler, int width, int first, int last, bool final,
                 const std::vector<uint8_t>& rgba) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3 + 1);
    row[0] = 1;
    adler = adler32(0L, nullptr, 0);
    bool ok = true;
    for (int y = first; y <= last && ok; ++y) {
        bool end = y == last;
        if (!end) {
            const uint8_t* p = &rgba[static_cast<size_t>(y) * width * 4];
            row[1] = p[0], row[2] = p[1], row[3] = p[2];
            for (int x = 1; x < width; ++x) {
                const uint8_t* q = p + x * 4;
                uint8_t* o = &row[1 + static_cast<size_t>(x) * 3];
                o[0] = static_cast<uint8_t>(q[0] - q[-4]);
                o[1] = static_cast<uint8_t>(q[1] - q[-3]);
                o[2] = static_cast<uint8_t>(q[2] - q[-2]);
            }
            adler = adler32(adler, row.data(), static_cast<uInt>(row.size()));
        }
        z.next_in = end ? nullptr : row.data();
        z.avail_in = end ? 0 : static_cast<uInt>(row.size());
        int flush = !end ? Z_NO_FLUSH : final ? Z_FINISH : Z_SYNC_FLUSH;
        int status = Z_OK;
        do {
            size_t used = out.size();
            size_t room = deflateBound(&z, z.avail_in) + 64;
            out.resize(used + room);
            z.next_out = out.data() + used;
            z.avail_out = static_cast<uInt>(room);
            status = deflate(&z, flush);
            out.resize(used + room - z.avail_out);
        } while (status == Z_OK && (z.avail_in > 0 || (end && (final || z.avail_out == 0))));
        ok = end && final ? status == Z_STREAM_END : status == Z_OK || status == Z_BUF_ERROR;
    }
    deflateEnd(&z);
    return ok;
}

// The zlib stream of the picture's filtered rows: a screen-sized picture in a few bands at once.
bool Deflate(std::vector<uint8_t>& out, int width, int height, const std::vector<uint8_t>& rgba) {
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    int bands = static_cast<int>(std::min<unsigned>({4u, cores, static_cast<unsigned>(std::max(1, height / 64))}));
    std::vector<std::vector<uint8_t>> parts(static_cast<size_t>(bands));
    std::vector<uLong> adlers(static_cast<size_t>(bands));
    std::vector<char> done(static_cast<size_t>(bands), 0);
    auto band = [&](int i) {
        int first = height * i / bands, last = height * (i + 1) / bands;
        done[static_cast<size_t>(i)] =
            DeflateBand(parts[static_cast<size_t>(i)], adlers[static_cast<size_t>(i)], width, first, last,
                        i == bands - 1, rgba);
    };
    std::vector<std::thread> helpers;
    for (int i = 1; i < bands; ++i) helpers.emplace_back(band, i);
    band(0);
    for (auto& t : helpers) t.join();
    out.insert(out.end(), {0x78, 0x01});  // deflate, 32 KiB window, the fastest level
    uLong adler = adlers[0];
    for (int i = 0; i < bands; ++i) {
        if (!done[static_cast<size_t>(i)]) return false;
        out.insert(out.end(), parts[static_cast<size_t>(i)].begin(), parts[static_cast<size_t>(i)].end());
        if (i > 0) {
            int first = height * i / bands, last = height * (i + 1) / bands;
            auto length = static_cast<z_off_t>(static_cast<size_t>(last - first) * (static_cast<size_t>(width) * 3 + 1));
            adler = adler32_combine(adler, adlers[static_cast<size_t>(i)], length);
        }
    }
    Put32(out, static_cast<uint32_t>(adler));
    return true;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    size_t chunk = OpenChunk(png, "IHDR");
    Put32(png, static_cast<uint32_t>(width));
    Put32(png, static_cast<uint32_t>(height));
    png.insert(png.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace
    CloseChunk(png, chunk);
    chunk = OpenChunk(png, "IDAT");
    if (!Deflate(png, width, height, rgba)) return false;
    CloseChunk(png, chunk);
    CloseChunk(png, OpenChunk(png, "IEND"));

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace engine
