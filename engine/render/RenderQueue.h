#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "DrawItem.h"

namespace engine {

// The draw items of one camera for one frame, in drawing order once sorted.
class RenderQueue {
public:
    std::vector<DrawItem> items;
    // The camera being drawn: its position and forward axis, for depths.
    glm::vec3 eye{0.0f};
    glm::vec3 forward{0, 0, 1};

    float DepthOf(const glm::vec3& world) const { return glm::dot(world - eye, forward); }
    void Clear() { items.clear(); }
    void Add(const DrawItem& item) { items.push_back(item); }
    // A camera-facing sheet made this frame (line bands, particle quads): transparent, seen from both
    // sides, its texture not repeated, sorted by the depth of its centre.
    void AddTransparentSheet(const Mesh& mesh, const Material& material, int sortingOrder);
    // Opaque items grouped by material, outlines, then transparent items back to front.
    void Sort();
};

}  // namespace engine
