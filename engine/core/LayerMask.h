#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

// Names of the 32 object layers. The engine names 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water" and 5 "UI"; a game names the rest it uses once at start-up.
class LayerMask {
public:
    // -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    // "" for an unnamed layer or an index outside 0..31.
    static std::string LayerToName(int layer);
    // False (nothing changes) for an index outside 0..31.
    static bool SetLayerName(int layer, const std::string& name);
    // The mask with the bits of the named layers (unknown names add nothing).
    static uint32_t GetMask(std::initializer_list<std::string> names);
};

}  // namespace engine
