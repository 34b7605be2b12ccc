/*
 * Draws a fixed set of white shapes from distance formulas and shares one sprite per name. Get
 * looks in its map first; on a miss, Make picks the size, nine-slice border and distance function
 * and wraps them in a deferred sprite. Paint later evaluates that function at each pixel and
 * stores the coverage as alpha.
 */
#include "ShapeSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <map>

namespace engine {
namespace {
// A white texture whose alpha is the coverage of the shape given by a signed distance in pixels
// (negative inside), measured at pixel centres with y up from the centre of the picture.
std::shared_ptr<Texture> Paint(const std::string& name, int width, int height,
                               const std::function<float(glm::vec2)>& distance) {
    auto t = std::make_shared<Texture>(width, height);
    t->name = name;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Row 0 is the top: in a 128 x 128 picture the first pixel's centre is (-63.5, 63.5).
            glm::vec2 p{x + 0.5f - width / 2.0f, height / 2.0f - (y + 0.5f)};
            // Gives an edge one pixel wide: a distance of -0.5 is fully covered, 0 is half and 0.5
            // is empty.
            float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
            t->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(255.0f * coverage))});
        }
    return t;
}

// Measures from a box shrunk by the radius, then takes the radius off again. For half size 48 and
// radius 28, the point (48, 0) gives q = (28, -20) and 28 + 0 - 28 = 0, on the edge; the centre
// gives -20 - 28 = -48.
float RoundedBox(glm::vec2 p, glm::vec2 half, float radius) {
    glm::vec2 q = glm::abs(p) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// The two ends must differ, or the division is by zero; neighbouring corners in the lists below
// do.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// Signed distance to a polygon (corners in order).
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& corners) {
    float nearest = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        glm::vec2 a = corners[j], b = corners[i];
        nearest = std::min(nearest, Segment(p, a, b));
        // Counts the edges crossed by a ray to the right; an odd count means inside. The first
        // test also skips horizontal edges, so b.y - a.y is not zero in the second.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

// The shape's picture waits to be painted until it is first drawn: a run that draws nothing (or not
// that shape) never paints it.
std::shared_ptr<Sprite> Make(const std::string& name) {
    int width = 128, height = 128;
    glm::vec4 border{0.0f};
    std::function<float(glm::vec2)> distance;
    if (name == "circle") {
        // Radius 63 in a half width of 64 leaves a pixel for the soft edge.
        distance = [](glm::vec2 p) { return glm::length(p) - 63.0f; };
    } else if (name == "ring") {
        // A band 6 to either side of radius 57, so from 51 to 63.
        distance = [](glm::vec2 p) { return std::abs(glm::length(p) - 57.0f) - 6.0f; };
    } else if (name == "rounded") {
        width = height = 96;
        distance = [](glm::vec2 p) { return RoundedBox(p, {48, 48}, 28); };
        // Wider than the corner radius of 28, so the curve lies wholly in the corners that are not
        // stretched.
        border = glm::vec4(30.0f);
    } else if (name == "pill") {
        distance = [](glm::vec2 p) { return glm::length(p) - 64.0f; };
        // Two 63-pixel borders leave 2 of the 128 pixels to stretch between the round ends.
        border = glm::vec4(63.0f);
    } else if (name == "bar") {
        width = 512;
        height = 32;
        distance = [](glm::vec2 p) { return RoundedBox(p, {256, 16}, 16); };
    } else if (name == "triangle") {
        const std::vector<glm::vec2> corners{{0, 50}, {54, -48}, {-54, -48}};
        // Taking 8 off the distance grows the triangle by 8 on every side and rounds its corners;
        // the top moves from 50 to 58.
        distance = [corners](glm::vec2 p) { return Polygon(p, corners) - 8.0f; };
    } else if (name == "star") {
        std::vector<glm::vec2> corners;
        for (int i = 0; i < 10; ++i) {
            // Starts straight up and steps by 36 degrees, alternating tips and notches. The 4
            // taken off y balances the height: the tips at 62 and about -50 land at 58 and about
            // -54.
            float angle = glm::half_pi<float>() + i * glm::pi<float>() / 5.0f;
            float radius = i % 2 == 0 ? 62.0f : 27.0f;
            corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle) - 4.0f);
        }
        distance = [corners](glm::vec2 p) { return Polygon(p, corners); };
    } else {
        return nullptr;
    }
    // Captures by value, because the painting can run long after these locals are gone.
    auto sprite = Sprite::Deferred("Shapes/" + name, width, height,
                                   [name, width, height, distance] { return Paint(name, width, height, distance); });
    sprite->border = border;
    return sprite;
}
}  // namespace

std::shared_ptr<Sprite> ShapeSprites::Get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Sprite>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    auto sprite = Make(name);
    // Unknown names are not stored, so the map holds only real sprites.
    if (sprite) made[name] = sprite;
    return sprite;
}

const std::vector<std::string>& ShapeSprites::Names() {
    // Must be kept in step with the names tested in Make; nothing ties the two together.
    static const std::vector<std::string> names{"circle", "ring",     "rounded", "pill",
                                                "bar",    "triangle", "star"};
    return names;
}

}  // namespace engine
