/*
 * Paints the bubble, need and toy pictures pixel by pixel into 64 by 64 textures. Each icon
 * function makes a Painter, lays shapes over one another from back to front and turns the texture
 * into a sprite with Finish. The shape methods only supply a distance function; Shape turns
 * distance into coverage and Blend mixes the colour in. The public getters keep their results in
 * static locals, so painting happens on the first call and later calls return the same sprites.
 */
#include "CatEagerIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kSize = 64;

// A small painter over an RGBA texture: shapes given as signed distance functions (negative inside),
// blended with a one-pixel soft edge. Coordinates are pixels with y pointing down.
class Painter {
public:
    explicit Painter(const std::string& name) : texture_(std::make_shared<engine::Texture>(kSize, kSize)) {
        texture_->name = name;
        texture_->Fill({0, 0, 0, 0});
    }

    // Samples the distance at each pixel's centre, hence the added 0.5. A distance of -0.5 or less
    // covers the pixel fully, 0 covers half of it and 0.5 or more leaves it untouched. The
    // colour's own alpha then scales the coverage.
    void Shape(const std::function<float(glm::vec2)>& distance, glm::vec4 color) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float d = distance({x + 0.5f, y + 0.5f});
                float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (coverage > 0.0f) Blend(x, y, color, coverage * color.w);
            }
    }
    void Circle(glm::vec2 c, float r, glm::vec4 color) {
        Shape([=](glm::vec2 p) { return glm::length(p - c) - r; }, color);
    }
    // The band is centred on r: radius 13 with width 2.5 covers distances from 11.75 to 14.25.
    void Ring(glm::vec2 c, float r, float width, glm::vec4 color) {
        Shape([=](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - width * 0.5f; }, color);
    }
    // The distance is exact on the outline and approximate elsewhere, so the soft edge widens
    // along the longer axis. With radii 20 and 5, a point one pixel beyond the long tip gets (21 /
    // 20 - 1) * 5 = 0.25 instead of 1.
    void Ellipse(glm::vec2 c, glm::vec2 radii, glm::vec4 color) {
        Shape([=](glm::vec2 p) { return (glm::length((p - c) / radii) - 1.0f) * std::min(radii.x, radii.y); },
              color);
    }
    void Box(glm::vec2 lo, glm::vec2 hi, glm::vec4 color, float round = 0.0f) {
        // The half size shrinks by the corner radius, which the distance gives back below, so
        // rounding keeps the outer size. A 44 by 20 box with round 3 has h = (19, 7). The radius
        // must not exceed the smaller half size.
        glm::vec2 c = (lo + hi) * 0.5f, h = (hi - lo) * 0.5f - round;
        Shape(
            [=](glm::vec2 p) {
                glm::vec2 q = glm::abs(p - c) - h;
                // The first term measures points outside the inner box, the second is negative for
                // points within it; at most one of them is nonzero.
                return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - round;
            },
            color);
    }
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color) {
        Shape(
            [=](glm::vec2 p) {
                auto edge = [&](glm::vec2 e0, glm::vec2 e1) {
                    glm::vec2 e = e1 - e0, n = glm::normalize(glm::vec2(e.y, -e.x));
                    return glm::dot(p - e0, n);
                };
                float s = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0 ? -1.0f : 1.0f;
                return std::max({s * edge(a, b), s * edge(b, c), s * edge(c, a)});
            },
            color);
    }
    void Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) {
        Shape(
            [=](glm::vec2 p) {
                glm::vec2 ab = b - a;
                // Clamping t to the segment gives the line round ends that reach half the width
                // past a and b. The two points must differ, because the squared length is the
                // divisor.
                float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
                return glm::length(p - (a + ab * t)) - width * 0.5f;
            },
            color);
    }

    std::shared_ptr<engine::Sprite> Finish() {
        texture_->Apply();
        return engine::Sprite::FromTexture(texture_, texture_->name);
    }

private:
    // Source-over blending with colours not premultiplied by alpha. Dividing by outA keeps the hue
    // at soft edges: orange at alpha 0.5 over an empty pixel stays full orange with an alpha byte
    // of 128, where skipping the division would darken it.
    void Blend(int x, int y, glm::vec4 color, float alpha) {
        auto old = texture_->GetPixel(x, y);
        glm::vec4 dst(old.r / 255.0f, old.g / 255.0f, old.b / 255.0f, old.a / 255.0f);
        float outA = alpha + dst.w * (1.0f - alpha);
        glm::vec3 rgb = outA > 0.0f ? (glm::vec3(color) * alpha + glm::vec3(dst) * dst.w * (1.0f - alpha)) / outA
                                    : glm::vec3(0.0f);
        auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        texture_->SetPixel(x, y, {byte(rgb.x), byte(rgb.y), byte(rgb.z), byte(outA)});
    }

    std::shared_ptr<engine::Texture> texture_;
};

// Colour channels are given as 0..255, but alpha as 0..1.
glm::vec4 Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

std::shared_ptr<engine::Sprite> Drink() {
    Painter p("Eager_Drink");
    p.Circle({32, 38}, 14, Rgb(60, 150, 235));
    p.Triangle({32, 10}, {19, 33}, {45, 33}, Rgb(60, 150, 235));
    // The highlight comes last because later shapes cover earlier ones.
    p.Circle({27, 40}, 4, Rgb(200, 230, 255));
    return p.Finish();
}

std::shared_ptr<engine::Sprite> Eat() {
    Painter p("Eager_Eat");
    p.Ellipse({28, 32}, {17, 10}, Rgb(245, 140, 50));
    p.Triangle({42, 32}, {56, 21}, {56, 43}, Rgb(245, 140, 50));
    p.Circle({20, 29}, 2.5f, Rgb(40, 30, 30));
    p.Line({30, 24}, {30, 40}, 2, Rgb(255, 200, 140));
    return p.Finish();
}

std::shared_ptr<engine::Sprite> Toilet() {
    Painter p("Eager_Toilet");
    p.Box({10, 30}, {54, 50}, Rgb(150, 105, 70), 3);
    p.Ellipse({32, 31}, {20, 5}, Rgb(235, 215, 160));
    p.Circle({24, 29}, 2, Rgb(200, 180, 120));
    p.Circle({38, 30}, 2, Rgb(200, 180, 120));
    return p.Finish();
}

std::shared_ptr<engine::Sprite> Sleep() {
    Painter p("Eager_Sleep");
    p.Shape(
        [](glm::vec2 q) {
            float outer = glm::length(q - glm::vec2(28, 36)) - 17;
            float inner = glm::length(q - glm::vec2(36, 30)) - 14;
            // Subtracts the second circle from the first, leaving a crescent. At (36, 30) the
            // values are -7 and 14, so the larger, 14, leaves the pixel empty; at (18, 40) they
            // are about -6.2 and -6.6, so it is filled.
            return std::max(outer, -inner);
        },
        Rgb(250, 210, 60));
    glm::vec4 z = Rgb(90, 110, 200);
    p.Line({40, 10}, {52, 10}, 2.5f, z);
    p.Line({52, 10}, {40, 22}, 2.5f, z);
    p.Line({40, 22}, {52, 22}, 2.5f, z);
    return p.Finish();
}

std::shared_ptr<engine::Sprite> Bathe() {
    Painter p("Eager_Bathe");
    glm::vec4 ring = Rgb(90, 170, 230);
    glm::vec4 fill = Rgb(190, 230, 255, 0.7f);
    for (auto [c, r] : {std::pair{glm::vec2(24, 38), 13.0f}, {glm::vec2(43, 27), 9.0f}, {glm::vec2(42, 47), 6.0f}}) {
        p.Circle(c, r, fill);
        p.Ring(c, r, 2.5f, ring);
        // The highlight's place and size scale with the bubble: for r = 13 it sits 4.55 pixels
        // left and up of the centre with radius 2.6.
        p.Circle(c + glm::vec2(-r * 0.35f, -r * 0.35f), r * 0.2f, Rgb(255, 255, 255));
    }
    return p.Finish();
}

std::shared_ptr<engine::Sprite> Ball() {
    Painter p("Eager_Toy_Ball");
    p.Circle({32, 32}, 20, Rgb(230, 60, 70));
    // The stripe's midpoint is the ball's centre, (32, 32).
    p.Line({14, 26}, {50, 38}, 4, Rgb(255, 220, 80));
    p.Circle({25, 23}, 4, Rgb(255, 180, 180));
    return p.Finish();
}

std::shared_ptr<engine::Sprite> Claw() {
    Painter p("Eager_Toy_Claw");
    p.Box({12, 48}, {52, 56}, Rgb(140, 95, 60), 2);
    p.Box({25, 10}, {39, 50}, Rgb(215, 180, 120), 2);
    // Five slanted strokes start at y = 16, 23, 30, 37 and 44; the last ends at 48, still on the
    // post, which reaches down to 50.
    for (int y = 16; y < 48; y += 7) p.Line({25, static_cast<float>(y)}, {39, y + 4.0f}, 1.5f, Rgb(160, 120, 70));
    return p.Finish();
}

std::shared_ptr<engine::Sprite> Disk() {
    Painter p("Eager_Toy_Disk");
    p.Ellipse({32, 36}, {24, 11}, Rgb(150, 90, 210));
    p.Ellipse({32, 33}, {16, 6}, Rgb(200, 160, 240));
    p.Circle({44, 30}, 4, Rgb(250, 230, 90));
    return p.Finish();
}

std::shared_ptr<engine::Sprite> Vacuum() {
    Painter p("Eager_Toy_Vacuum");
    p.Circle({32, 34}, 21, Rgb(120, 125, 135));
    p.Circle({32, 34}, 13, Rgb(70, 72, 80));
    p.Circle({32, 34}, 4, Rgb(80, 220, 120));
    return p.Finish();
}

std::shared_ptr<engine::Sprite> Box() {
    Painter p("Eager_Toy_Box");
    p.Box({12, 26}, {52, 54}, Rgb(200, 150, 90), 2);
    p.Triangle({12, 26}, {24, 12}, {34, 26}, Rgb(225, 180, 115));
    p.Triangle({30, 26}, {42, 12}, {52, 26}, Rgb(225, 180, 115));
    p.Line({32, 27}, {32, 53}, 2, Rgb(150, 105, 60));
    return p.Finish();
}

std::shared_ptr<engine::Sprite> Tablet() {
    Painter p("Eager_Toy_Tablet");
    p.Box({10, 16}, {54, 48}, Rgb(45, 45, 55), 4);
    // Inset by 4 pixels on all sides, which leaves the dark box visible as a frame.
    p.Box({14, 20}, {50, 44}, Rgb(80, 170, 240), 1);
    p.Circle({30, 34}, 5, Rgb(255, 230, 90));
    return p.Finish();
}

}  // namespace

std::shared_ptr<engine::Sprite> CatEagerIcons::Bubble() {
    static std::shared_ptr<engine::Sprite> bubble = [] {
        Painter p("Eager_Bubble");
        p.Triangle({24, 52}, {40, 52}, {32, 63}, Rgb(110, 110, 120));
        p.Circle({32, 30}, 29, Rgb(110, 110, 120));
        p.Triangle({26, 50}, {38, 50}, {32, 60}, Rgb(255, 255, 255));
        // White of radius 27 over grey of radius 29 leaves a rim 2 pixels wide, so the grey circle
        // has to be painted first.
        p.Circle({32, 30}, 27, Rgb(255, 255, 255));
        return p.Finish();
    }();
    return bubble;
}

const std::vector<std::shared_ptr<engine::Sprite>>& CatEagerIcons::NeedIcons() {
    // CatEagerCanvas indexes this list by the need state minus one, so the order must match the
    // enum.
    static const std::vector<std::shared_ptr<engine::Sprite>> icons{Drink(), Eat(), Toilet(), Sleep(), Bathe()};
    return icons;
}

const std::vector<std::shared_ptr<engine::Sprite>>& CatEagerIcons::ToyIcons() {
    // Indexed by the numeric value of ToyType; a reordering here would show the wrong toy.
    static const std::vector<std::shared_ptr<engine::Sprite>> icons{Ball(), Claw(), Disk(), Vacuum(), Box(), Tablet()};
    return icons;
}
