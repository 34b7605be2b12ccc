/*
 * Draws the need bubble's pictures in code instead of loading image files. Each icon function
 * creates a Painter, lays shapes on a 64 by 64 pixel canvas from back to front, and calls Finish
 * to get a named sprite. The public functions keep their results in function-local statics, so the
 * drawing happens on the first call and later calls hand out the same sprites. Coordinates are
 * pixels with y growing downward, so the sleep icon's Z has its top stroke at y 10.
 */
#include "CatEagerIcons.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/ui/IconPainter.h"

namespace {

constexpr int kSize = 64;

// The shared icon painter, with the handful of strokes the need icons are drawn with.
class Painter {
public:
    explicit Painter(std::string name) : name_(std::move(name)), painter_(kSize, kSize) {}

    void Shape(const IconPainter::Distance& distance, glm::vec4 color) { painter_.Fill(distance, color); }
    void Circle(glm::vec2 c, float r, glm::vec4 color) { Shape(IconPainter::Circle(c, r), color); }
    void Ring(glm::vec2 c, float r, float width, glm::vec4 color) {
        Shape(IconPainter::Ring(c, r, width * 0.5f), color);
    }
    void Ellipse(glm::vec2 c, glm::vec2 radii, glm::vec4 color) {
        Shape(IconPainter::Ellipse(c, radii), color);
    }
    // Callers give two corners, while the rounded box takes a centre and half extents: (10, 30) to
    // (54, 50) becomes centre (32, 40) and half size (22, 10). lo must hold the smaller x and y,
    // or the half size turns negative.
    void Box(glm::vec2 lo, glm::vec2 hi, glm::vec4 color, float round = 0.0f) {
        Shape(IconPainter::RoundedBox((lo + hi) * 0.5f, (hi - lo) * 0.5f, round), color);
    }
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color) {
        Shape(IconPainter::Triangle(a, b, c), color);
    }
    void Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) {
        Shape(IconPainter::Segment(a, b, width * 0.5f), color);
    }

    std::shared_ptr<engine::Sprite> Finish() {
        auto texture = painter_.Finish();
        texture->name = name_;
        return engine::Sprite::FromTexture(texture, name_);
    }

private:
    std::string name_;
    IconPainter painter_;
};

// Colours run from 0 to 255, but alpha is already 0 to 1.
glm::vec4 Rgb(int r, int g, int b, float a = 1.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

std::shared_ptr<engine::Sprite> Drink() {
    Painter p("Eager_Drink");
    p.Circle({32, 38}, 14, Rgb(60, 150, 235));
    p.Triangle({32, 10}, {19, 33}, {45, 33}, Rgb(60, 150, 235));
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
            // Distances are negative inside a shape, so this keeps what lies in the first circle
            // but outside the second. At (36, 30) the two terms are -7 and 14, giving 14: outside.
            // At (20, 40) they are about -8.1 and -4.9, giving -4.9: inside the crescent.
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
    for (auto [c, r] :
         {std::pair{glm::vec2(24, 38), 13.0f}, {glm::vec2(43, 27), 9.0f}, {glm::vec2(42, 47), 6.0f}}) {
        p.Circle(c, r, fill);
        p.Ring(c, r, 2.5f, ring);
        // The highlight scales with its bubble: radius 13 at (24, 38) puts it at (19.45, 33.45)
        // with radius 2.6. It comes last so that the fill does not cover it.
        p.Circle(c + glm::vec2(-r * 0.35f, -r * 0.35f), r * 0.2f, Rgb(255, 255, 255));
    }
    return p.Finish();
}

std::shared_ptr<engine::Sprite> Ball() {
    Painter p("Eager_Toy_Ball");
    p.Circle({32, 32}, 20, Rgb(230, 60, 70));
    p.Line({14, 26}, {50, 38}, 4, Rgb(255, 220, 80));
    p.Circle({25, 23}, 4, Rgb(255, 180, 180));
    return p.Finish();
}

std::shared_ptr<engine::Sprite> Claw() {
    Painter p("Eager_Toy_Claw");
    p.Box({12, 48}, {52, 56}, Rgb(140, 95, 60), 2);
    p.Box({25, 10}, {39, 50}, Rgb(215, 180, 120), 2);
    // The stripes start at y 16, 23, 30, 37 and 44. The last one ends at 48, still on the post,
    // which reaches down to 50.
    for (int y = 16; y < 48; y += 7)
        p.Line({25, static_cast<float>(y)}, {39, y + 4.0f}, 1.5f, Rgb(160, 120, 70));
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
    p.Box({14, 20}, {50, 44}, Rgb(80, 170, 240), 1);
    p.Circle({30, 34}, 5, Rgb(255, 230, 90));
    return p.Finish();
}

}  // namespace

std::shared_ptr<engine::Sprite> CatEagerIcons::Bubble() {
    static std::shared_ptr<engine::Sprite> bubble = [] {
        Painter p("Eager_Bubble");
        // Grey goes first; the white circle's radius is 2 pixels smaller, which leaves an outline.
        // The white tail must follow the grey circle to cover the rim where the two meet.
        p.Triangle({24, 52}, {40, 52}, {32, 63}, Rgb(110, 110, 120));
        p.Circle({32, 30}, 29, Rgb(110, 110, 120));
        p.Triangle({26, 50}, {38, 50}, {32, 60}, Rgb(255, 255, 255));
        p.Circle({32, 30}, 27, Rgb(255, 255, 255));
        return p.Finish();
    }();
    return bubble;
}

const std::vector<std::shared_ptr<engine::Sprite>>& CatEagerIcons::NeedIcons() {
    // Position ties a picture to its need. This is the order CatEagerCanvas lists for
    // eagerSprites, so keep the two in step.
    static const std::vector<std::shared_ptr<engine::Sprite>> icons{Drink(), Eat(), Toilet(), Sleep(),
                                                                    Bathe()};
    return icons;
}

const std::vector<std::shared_ptr<engine::Sprite>>& CatEagerIcons::ToyIcons() {
    static const std::vector<std::shared_ptr<engine::Sprite>> icons{Ball(),   Claw(), Disk(),
                                                                    Vacuum(), Box(),  Tablet()};
    return icons;
}
