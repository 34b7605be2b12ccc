#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/UIBatch.h"

namespace engine {

// Geometry of one interface graphic in its own local units (relative to its pivot), split in parts
// by texture. The interface moves it to the screen and turns it into draw calls.
struct UIMesh {
    struct Part {
        std::shared_ptr<Texture> texture;  // nullptr: plain colour
        std::vector<UIVertex> vertices;
        std::vector<uint32_t> indices;
    };
    std::vector<Part> parts;

    void Clear() { parts.clear(); }
    bool empty() const { return parts.empty(); }
    // The part drawing with `texture`: the last one when it uses the same texture, else a new one.
    Part& PartFor(const std::shared_ptr<Texture>& texture);
    // An axis-aligned quad from `min` to `max`; uv is (u0, v0, u1, v1) bottom left to top right.
    void AddQuad(const std::shared_ptr<Texture>& texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv,
                 glm::vec4 color = glm::vec4(1.0f));
    // A fan of triangles around its first point (any outline every point of which the first one sees).
    void AddFan(const std::shared_ptr<Texture>& texture, const std::vector<glm::vec2>& points,
                const std::vector<glm::vec2>& uvs, glm::vec4 color = glm::vec4(1.0f));
    int vertexCount() const;
};

}  // namespace engine
