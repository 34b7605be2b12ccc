#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Texture.h"

namespace engine {

// Flat, textured, coloured triangles for the interface. The interface submits its draw calls every
// frame (in the LateUpdate phase), in the order they are to appear; the renderer draws them over the
// 3D world, in submission order, and clears the list.
struct UIVertex {
    glm::vec3 position;  // screen pixels (x right, y up, origin bottom left) or world units
    glm::vec2 uv;
    glm::vec4 color;
};

struct UIDrawCall {
    std::shared_ptr<Texture> texture;  // nullptr draws plain colour
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    // Screen-space canvases: the orthographic screen projection (the default, identity here means
    // "screen pixels"). World-space canvases: the camera's view-projection matrix.
    bool worldSpace = false;
    glm::mat4 viewProjection{1.0f};
    // A clip rectangle in screen pixels (x, y, width, height); zero size means none.
    glm::vec4 clipRect{0, 0, 0, 0};
};

class UIBatch {
public:
    static void Submit(UIDrawCall call);
    static const std::vector<UIDrawCall>& Pending();
    static void Clear();
};

}  // namespace engine
