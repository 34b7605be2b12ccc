#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Texture.h"

namespace engine {

// A rectangle of a texture, in pixels (origin top left), with a pivot (0..1, origin bottom left)
// and a nine-slice border (left, bottom, right, top, pixels) for stretchable frames. A drawn picture
// may wait to be painted until it is first needed (Deferred): its `texture` stays empty until
// PaintedTexture() (which what draws or reads the sprite calls), its `rect` known from the start.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    std::function<std::shared_ptr<Texture>()> paint;  // of a deferred sprite until painted
    glm::vec4 rect{0, 0, 0, 0};                       // x, y, width, height
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 border{0, 0, 0, 0};
    float pixelsPerUnit = 100.0f;

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture,
                                               const std::string& name = {});
    // A whole picture of width x height pixels that `paint` makes when the sprite is first drawn.
    static std::shared_ptr<Sprite> Deferred(const std::string& name, int width, int height,
                                            std::function<std::shared_ptr<Texture>()> paint);
    // A picture file read when the sprite is first drawn (its header gives the size now); nullptr,
    // logged, when the file is no picture.
    static std::shared_ptr<Sprite> FromFileWhenDrawn(const std::string& path, const std::string& name);
    // The texture, painted first if it waited.
    const std::shared_ptr<Texture>& PaintedTexture();
    // Paints the pictures still waiting among `sprites` side by side on a few threads: a painter makes
    // its picture from what it holds alone, so the pictures are the same as painted one by one.
    static void PaintWaiting(const std::vector<Sprite*>& sprites);
    // The whole picture at a resource path as one sprite; nullptr (logged "<path>丢失") when absent.
    static std::shared_ptr<Sprite> Load(const std::string& resourcePath);
    // UVs of the sprite's rectangle (u0, v0 bottom left, u1, v1 top right; v grows upward).
    glm::vec4 uvRect() const;
};

}  // namespace engine
