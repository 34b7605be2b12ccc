#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "Texture.h"

namespace engine {

// A rectangle of a texture, in pixels (origin top left), with a pivot (0..1, origin bottom left)
// and a nine-slice border (left, bottom, right, top, pixels) for stretchable frames.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0, 0, 0, 0};  // x, y, width, height
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 border{0, 0, 0, 0};
    float pixelsPerUnit = 100.0f;

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, const std::string& name = {});
    // The whole picture at a resource path as one sprite; nullptr (logged "<path>丢失") when absent.
    static std::shared_ptr<Sprite> Load(const std::string& resourcePath);
    // UVs of the sprite's rectangle (u0, v0 bottom left, u1, v1 top right; v grows upward).
    glm::vec4 uvRect() const;
};

}  // namespace engine
