#pragma once
#include <glm/glm.hpp>

namespace engine {

class Mesh;
class Material;

// One mesh drawn with one material for one camera. Items are drawn pass by pass: opaque first, then
// outlines, then transparent items back to front.
struct DrawItem {
    enum class Pass { Opaque, Outline, Transparent };
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    Pass pass = Pass::Opaque;
    // Sorting: transparent items by sortingOrder, then far to near (viewDepth, along the camera's
    // forward axis), then the material's renderQueue.
    int sortingOrder = 0;
    float viewDepth = 0.0f;
    bool doubleSided = false;
    // Textures tile (meshes) or stop at their edges (sprites, particles, lines).
    bool repeatTexture = true;
    // Outline pass: the hull pushed out along the normals by this much (world units), in this colour.
    float inflate = 0.0f;
    glm::vec4 outlineColor{0.0f};
};

}  // namespace engine
