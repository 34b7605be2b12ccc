/*
 * Translates between layer names and indices through one process-wide table of 32 strings, in
 * which an unnamed layer is an empty string.
 */
#include "LayerMask.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // Without this check an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

bool LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32) return false;
    Names()[layer] = name;
    return true;
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
    uint32_t mask = 0;
    // Layer i becomes bit i: "Water" (4) and "UI" (5) give 16 + 32 = 48.
    for (const auto& n : names)
        if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
    return mask;
}

}  // namespace engine
