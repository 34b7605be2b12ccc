#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes an RGBA8 picture (row 0 on top) as an opaque RGB PNG, fast-compressed. False when the file
// cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine
