#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/ui/IconPainter.h"

using P = IconPainter;
using glm::vec2;

namespace {

// The pixels of `shape` painted (filled, then half erased) by a painter that visits only the shape's
// box, and by one that visits the whole picture.
std::pair<std::vector<uint8_t>, std::vector<uint8_t>> PaintBoth(const P::Distance& shape) {
    auto paint = [](const P::Distance& s) {
        P p(64, 48);
        p.FillGradient(s, P::Hex(0xFF8020), P::Hex(0x2040FF, 0.7f));
        p.Erase(P::Grow(s, -2.5f));  // a hole inside the shape
        p.Fill(s, P::Hex(0x30C060, 0.4f));
        return p.Finish()->pixels();
    };
    P::Distance whole(shape.distance);  // a shape of one's own: no box
    return {paint(shape), paint(whole)};
}

}  // namespace

// Painting within a shape's box leaves exactly the pixels painting the whole picture leaves, for every
// kind of shape and for shapes grown, cut, joined and squashed (a long ellipse grows slowest along its
// long side), also where a shape runs off the picture.
TEST(IconPainterTests, PaintingWithinTheBoxMatchesPaintingEverywhere) {
    const std::vector<std::pair<std::string, P::Distance>> shapes = {
        {"circle", P::Circle({20, 20}, 11)},
        {"circle off the edge", P::Circle({-4, 44}, 14)},
        {"long ellipse grown", P::Grow(P::Ellipse({32, 24}, {28, 5}), 6)},
        {"rounded box", P::RoundedBox({40, 20}, {14, 9}, 4)},
        {"segment", P::Segment({5, 40}, {58, 6}, 3)},
        {"triangle", P::Triangle({10, 5}, {54, 12}, {30, 44})},
        {"ring", P::Ring({32, 24}, 15, 2.5f)},
        {"star", P::Star({32, 26}, 20, 8)},
        {"cut", P::Subtract(P::Circle({30, 24}, 16), P::Ellipse({36, 20}, {9, 4}))},
        {"joined and grown", P::Grow(P::Union(P::Ellipse({14, 14}, {10, 3}), P::Circle({50, 36}, 6)), 3.5f)},
        {"nearest of several", P::Nearest({P::Circle({8, 8}, 4), P::Segment({40, 40}, {60, 30}, 2)})},
    };
    for (const auto& [name, shape] : shapes) {
        auto [boxed, whole] = PaintBoth(shape);
        EXPECT_EQ(boxed, whole) << name;
    }
}

TEST(IconPainterTests, TheBoxHoldsTheShapeAndLittleMore) {
    P::Distance c = P::Circle({20, 30}, 10);
    EXPECT_LE(c.min.x, 10.0f);
    EXPECT_GE(c.max.y, 40.0f);
    EXPECT_GT(c.min.x, 5.0f);  // not the whole picture
    // A shape of one's own may cover anything.
    P::Distance own([](vec2 p) { return p.x - 3.0f; });
    EXPECT_FALSE(std::isfinite(own.max.x));
    EXPECT_FALSE(std::isfinite(P::Union(c, own).min.y));
}
