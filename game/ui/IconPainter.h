#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Texture.h"

// Draws small anti-aliased pictures from shapes into a texture: every shape is a signed distance
// (pixels, negative inside) and is laid over what is already there with its colour's opacity.
// Coordinates are pixels from the top left corner, y downward, like the texture's rows.
class IconPainter {
public:
    using Distance = std::function<float(glm::vec2 p)>;

    IconPainter(int width, int height);

    void Fill(const Distance& shape, glm::vec4 color);
    // A vertical blend from `top` to `bottom` inside the shape.
    void FillGradient(const Distance& shape, glm::vec4 top, glm::vec4 bottom);
    // Clears the pixels inside the shape (cuts a hole).
    void Erase(const Distance& shape);

    std::shared_ptr<engine::Texture> Finish();

    // Shapes.
    static Distance Circle(glm::vec2 centre, float radius);
    static Distance Ellipse(glm::vec2 centre, glm::vec2 radii);
    static Distance RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float radius);
    // A thick line with round ends.
    static Distance Segment(glm::vec2 a, glm::vec2 b, float halfWidth);
    static Distance Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c);
    static Distance Ring(glm::vec2 centre, float radius, float halfWidth);
    static Distance Union(Distance a, Distance b);
    static Distance Subtract(Distance a, Distance b);
    static Distance Grow(Distance a, float by);
    // A five-pointed star.
    static Distance Star(glm::vec2 centre, float outer, float inner);

    static glm::vec4 Hex(unsigned rgb, float alpha = 1.0f);

private:
    int width_, height_;
    std::shared_ptr<engine::Texture> texture_;
    std::vector<glm::vec4> pixels_;  // premultiplied, 0..1
};
