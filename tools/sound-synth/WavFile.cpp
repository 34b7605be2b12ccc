/*
 * Writes a 44-byte header and the samples to a ".tmp" file beside the target, then renames it into
 * place. A write that fails therefore leaves an existing file at `path` as it was.
 */
#include "WavFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {
// Lowest byte first whatever the machine's own order, as WAV requires: 22050 becomes 22 56 00 00
// in hex.
void Put32(std::ofstream& out, uint32_t v) {
    char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    out.write(b, 4);
}
void Put16(std::ofstream& out, uint16_t v) {
    char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    out.write(b, 2);
}
}  // namespace

bool WavFile::WriteMono16(const std::string& path, const std::vector<int16_t>& samples, int sampleRate, std::string& error) {
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot create " + temp;
            return false;
        }
        uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
        out.write("RIFF", 4);
        // The size field counts what follows it: the remaining 36 header bytes plus the data.
        Put32(out, 36 + dataBytes);
        out.write("WAVEfmt ", 8);
        Put32(out, 16);
        Put16(out, 1);  // PCM
        Put16(out, 1);  // mono
        Put32(out, static_cast<uint32_t>(sampleRate));
        Put32(out, static_cast<uint32_t>(sampleRate) * 2);
        Put16(out, 2);
        Put16(out, 16);
        out.write("data", 4);
        Put32(out, dataBytes);
        for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
        // Pushes buffered bytes out so that a full disk shows up here, before the rename.
        if (!out.flush()) {
            error = "cannot write " + temp;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot move " + temp + " into place: " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}
