#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/render/Texture.h"

// Draws small anti-aliased pictures from shapes into a texture: every shape is a signed distance
// (pixels, negative inside) and is laid over what is already there with its colour's opacity.
// Coordinates are pixels from the top left corner, y downward, like the texture's rows. A shape
// knows the box outside which it covers nothing, and painting it visits only that box.
class IconPainter {
public:
    struct Distance {
        Distance() = default;
        // A shape of one's own: it may cover any pixel.
        template <class F, class = std::enable_if_t<std::is_invocable_r_v<float, F&, glm::vec2>>>
        Distance(F f) : distance(std::move(f)) {}
        Distance(std::function<float(glm::vec2)> f, glm::vec2 lo, glm::vec2 hi, float slope = 1.0f)
            : distance(std::move(f)), min(lo), max(hi), slope(slope) {}
        float operator()(glm::vec2 p) const { return distance(p); }
        explicit operator bool() const { return static_cast<bool>(distance); }

        std::function<float(glm::vec2)> distance;
        // Pixels outside [min, max] lie at least half a pixel outside the shape, and the distance
        // grows by at least `slope` a pixel away from the box (1 for a true distance; less for a
        // squashed one), so a grown shape knows how far to widen its box.
        glm::vec2 min{-std::numeric_limits<float>::infinity()}, max{std::numeric_limits<float>::infinity()};
        float slope = 1.0f;
    };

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
    // The nearest of several shapes, as one shape (one pass over the picture instead of one per shape).
    static Distance Nearest(std::vector<Distance> shapes);
    // A five-pointed star.
    static Distance Star(glm::vec2 centre, float outer, float inner);

    static glm::vec4 Hex(unsigned rgb, float alpha = 1.0f);

private:
    // The rows and columns [x0, x1) x [y0, y1) of the picture the shape may cover.
    struct Span {
        int x0, y0, x1, y1;
    };
    Span SpanOf(const Distance& shape) const;

    int width_, height_;
    std::shared_ptr<engine::Texture> texture_;
    std::vector<glm::vec4> pixels_;  // premultiplied, 0..1
};
