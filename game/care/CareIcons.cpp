/*
 * Paints small pictures in code and keeps them by name. Get answers from its cache or calls Draw,
 * which hands some names to other painters and builds the rest from simple shapes on an
 * IconPainter, then passes the canvas to Finish to become a sprite. Shapes are laid down in order,
 * later ones over earlier ones, with y growing downwards. Names is a separate list, so a picture
 * added to Draw has to be added there too.
 */
#include "CareIcons.h"

#include <cmath>
#include <map>
#include <tuple>

#include "BathCatPictures.h"
#include "MedicalIcons.h"
#include "ToothIcons.h"
#include "game/ui/IconPainter.h"

using glm::vec2;
using glm::vec4;
using P = IconPainter;

namespace {
const vec4 kIconInk = CareIcons::Ink();
void Outlined(P& p, const P::Distance& shape, vec4 top, vec4 bottom, float ink = 4.0f) {
    CareIcons::Outlined(p, shape, top, bottom, ink);
}

// Draws the insect around centre c at scale s. The legs go first so that the body hides their
// inner ends: at scale 1 the right side's first leg runs from (10, -6) to (24, -12) and its third
// from (10, 8) to (24, 10), both starting inside the 13 by 17 ellipse.
void Flea(P& p, vec2 c, float s) {
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i)
            p.Fill(P::Segment(c + vec2(side * 10, -6.0f + 7 * i) * s,
                              c + vec2(side * 24, -12.0f + 11 * i) * s, 2.5f * s),
                   kIconInk);
    p.Fill(P::Ellipse(c, vec2(13, 17) * s), P::Hex(0x6B3A1E));
    p.Fill(P::Circle(c + vec2(0, -18) * s, 8 * s), P::Hex(0x4A2612));
    p.Fill(P::Ellipse(c + vec2(-4, -4) * s, vec2(4, 6) * s), P::Hex(0xFFFFFF, 0.45f));
}

std::shared_ptr<engine::Sprite> Draw(const std::string& name) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    if (name.rfind("Tooth_", 0) == 0 || name == "Care_Teeth") return DrawToothIcon(name);
    if (name.rfind("Medical_", 0) == 0 || name == "Care_Medical") return DrawMedicalIcon(name);
    if (name == "Mud") return BathCatPictures::Mud();
    if (name == "Drop") return BathCatPictures::Drop();
    if (name == "Foam") return BathCatPictures::Foam();
    if (name == "Care_Insects") {
        P p(128, 128);
        p.Fill(P::Circle({64, 64}, 60), P::Hex(0xDFF2C9));
        Flea(p, {46, 62}, 1.3f);
        Outlined(p, P::Ring({80, 58}, 26, 6), P::Hex(0xB0B7C3), P::Hex(0x7D8794), 2);
        // The lens is a translucent tint laid over the insect, which therefore still shows
        // through.
        p.Fill(P::Circle({80, 58}, 20), P::Hex(0xBFE6FF, 0.45f));
        Outlined(p, P::Segment({98, 78}, {118, 106}, 7), P::Hex(0xC98B4F), P::Hex(0x8E5A2B), 2);
        return CareIcons::Finish(p, name);
    }
    if (name == "Care_Bath") {
        P p(128, 128);
        p.Fill(P::Circle({64, 64}, 60), P::Hex(0xD4EEFF));
        Outlined(p, P::RoundedBox({64, 82}, {48, 20}, 14), P::Hex(0xFFFFFF), P::Hex(0xCFE3F2), 3);
        // Foam along the tub's rim: centres step 18 pixels from x 28 to 100, with y going 62, 52,
        // 62, 52, 62.
        for (int i = 0; i < 5; ++i)
            p.Fill(P::Circle({28.0f + 18 * i, 62.0f - (i % 2) * 10}, 12), P::Hex(0xFFFFFF, 0.95f));
        p.Fill(P::Circle({92, 30}, 9), P::Hex(0xFFFFFF, 0.9f));
        p.Fill(P::Circle({76, 22}, 6), P::Hex(0xFFFFFF, 0.9f));
        return CareIcons::Finish(p, name);
    }
    if (name == "Shower") {
        P p(160, 200);
        Outlined(p, P::Segment({130, 14}, {130, 40}, 9), P::Hex(0xD7DCE3), P::Hex(0x9CA6B3));
        Outlined(p, P::Segment({130, 40}, {96, 56}, 9), P::Hex(0xD7DCE3), P::Hex(0x9CA6B3));
        Outlined(p, P::RoundedBox({130, 12}, {22, 8}, 4), P::Hex(0xC9CED6), P::Hex(0x8E98A6));
        Outlined(p, P::RoundedBox({70, 66}, {56, 22}, 20), P::Hex(0xEEF2F6), P::Hex(0xAEB8C4));
        for (int i = 0; i < 6; ++i) p.Fill(P::Circle({35.0f + 14 * i, 84}, 3.5f), P::Hex(0x5B6B7C));
        return CareIcons::Finish(p, name);
    }
    if (name == "Water") {
        P p(140, 220);
        // Six slanting streaks, each ending 8 pixels left of its start: the first goes from (16,
        // 4) to (8, 212), the last from (126, 4) to (118, 212).
        for (int i = 0; i < 6; ++i) {
            float x = 16.0f + 22 * i;
            p.Fill(P::Segment({x, 4}, {x - 8, 212}, 3.5f), P::Hex(0x8FD3FF, 0.8f));
        }
        return CareIcons::Finish(p, name);
    }
    if (name == "Bottle") {
        P p(110, 200);
        Outlined(p, P::RoundedBox({55, 120}, {40, 74}, 18), P::Hex(0x8FE0C0), P::Hex(0x3FAF86));
        Outlined(p, P::RoundedBox({55, 36}, {16, 16}, 4), P::Hex(0xFFFFFF), P::Hex(0xD8D8D8));
        Outlined(p, P::Segment({64, 26}, {96, 14}, 5), P::Hex(0xFFFFFF), P::Hex(0xD8D8D8), 3);
        p.Fill(P::RoundedBox({55, 124}, {26, 20}, 6), P::Hex(0xFFFFFF, 0.85f));
        p.Fill(P::Star({55, 124}, 12, 5), P::Hex(0xFF9FC0));
        return CareIcons::Finish(p, name);
    }
    if (name == "BathBall") {
        P p(140, 140);
        Outlined(p, P::Circle({70, 70}, 60), P::Hex(0xFFB3D1), P::Hex(0xF27AA8));
        for (int i = 0; i < 8; ++i) {
            // 0.785 is about a quarter of pi, so the eight spokes lie 45 degrees apart; i = 2 ends
            // near (70, 126), straight below the centre.
            float a = 0.785f * i;
            p.Fill(P::Segment({70, 70}, {70 + 56 * std::cos(a), 70 + 56 * std::sin(a)}, 3),
                   P::Hex(0xFFFFFF, 0.5f));
        }
        return CareIcons::Finish(p, name);
    }
    if (name == "Rag") {
        P p(170, 130);
        Outlined(p, P::RoundedBox({85, 65}, {76, 54}, 18), P::Hex(0xFFE08A), P::Hex(0xF5B942));
        for (int i = 0; i < 4; ++i)
            p.Fill(P::Segment({20.0f + 36 * i, 20}, {40.0f + 36 * i, 110}, 3), P::Hex(0xFFFFFF, 0.5f));
        return CareIcons::Finish(p, name);
    }
    if (name == "Dryer") {
        P p(200, 170);
        // The handle comes before the body, which reaches down to y 104 and so covers the handle's
        // upper end at y 96.
        Outlined(p, P::Segment({140, 96}, {148, 146}, 16), P::Hex(0x8C7CF0), P::Hex(0x5C4BC9));
        Outlined(p, P::RoundedBox({110, 64}, {80, 40}, 36), P::Hex(0xA699FF), P::Hex(0x6D5CE0));
        Outlined(p, P::Ellipse({30, 64}, {14, 38}), P::Hex(0x4B3FA8), P::Hex(0x33297A), 2);
        return CareIcons::Finish(p, name);
    }
    if (name == "HotAir") {
        P p(160, 100);
        for (int i = 0; i < 3; ++i) {
            float y = 20.0f + 30 * i;
            // Four dashes per row with gaps as wide as the dashes, tilted alternately. In the
            // first row k = 0 goes from (150, 20) to (131, 12) and k = 1 from (112, 20) to (93,
            // 28).
            for (int k = 0; k < 4; ++k)
                p.Fill(P::Segment({150.0f - 38 * k, y}, {131.0f - 38 * k, y + (k % 2 ? 8.0f : -8.0f)}, 3),
                       P::Hex(0xFFB0A0, 0.8f));
        }
        return CareIcons::Finish(p, name);
    }
    if (name == "Razor") {
        P p(130, 210);
        Outlined(p, P::RoundedBox({65, 140}, {20, 62}, 12), P::Hex(0x6CC6FF), P::Hex(0x2E8FD8));
        Outlined(p, P::RoundedBox({65, 44}, {54, 26}, 10), P::Hex(0xE9EEF3), P::Hex(0xA9B4BF));
        for (int i = 0; i < 5; ++i)
            p.Fill(P::Segment({25.0f + 20 * i, 26}, {25.0f + 20 * i, 60}, 2), P::Hex(0x6B7785));
        return CareIcons::Finish(p, name);
    }
    if (name == "Ashcan") {
        P p(200, 220);
        // Two triangles sharing a diagonal form the tapering can. They are joined before
        // outlining, because outlining each alone would draw ink along that diagonal.
        P::Distance can = P::Union(P::Triangle({20, 60}, {180, 60}, {160, 214}),
                                   P::Triangle({20, 60}, {160, 214}, {40, 214}));
        Outlined(p, can, P::Hex(0x7FD08A), P::Hex(0x3E9B56));
        Outlined(p, P::RoundedBox({100, 50}, {92, 14}, 8), P::Hex(0x9BE0A4), P::Hex(0x57B46A));
        // The ribs follow the taper: their tops are 30 pixels apart, at x 70, 100 and 130, their
        // feet 26 apart, at 72, 98 and 124.
        for (int i = 0; i < 3; ++i)
            p.Fill(P::Segment({70.0f + 30 * i, 86}, {72.0f + 26 * i, 196}, 5), P::Hex(0x2F7D43, 0.6f));
        return CareIcons::Finish(p, name);
    }
    if (name == "Suds") {
        P p(150, 110);
        // Only the first entry names its tuple type; without it the loop could not deduce an
        // element type from the bare braces.
        for (auto [x, y, r] :
             {std::tuple{40.0f, 70.0f, 28.0f}, {78, 52, 34}, {112, 72, 26}, {60, 36, 20}, {100, 30, 18}})
            p.Fill(P::Circle({x, y}, r), P::Hex(0xFFFFFF, 0.95f));
        for (auto [x, y] : {std::pair{70.0f, 44.0f}, {36, 62}, {104, 64}})
            p.Fill(P::Circle({x, y}, 6), P::Hex(0xDDF3FF));
        return CareIcons::Finish(p, name);
    }
    if (name == "Bubble") {
        P p(96, 96);
        p.Fill(P::Circle({48, 48}, 44), P::Hex(0xBFE9FF, 0.35f));
        p.Fill(P::Ring({48, 48}, 42, 3), P::Hex(0x8FD3FF, 0.9f));
        p.Fill(P::Ellipse({34, 32}, {10, 6}), P::Hex(0xFFFFFF, 0.9f));
        return CareIcons::Finish(p, name);
    }
    if (name.rfind("Rubbish_", 0) == 0) {
        P p(90, 90);
        // The prefix test guarantees a last character. It alone picks the piece, and an ending
        // other than 0, 1 or 2 gives no picture.
        char kind = name.back();
        if (kind == '0') {  // a leaf
            Outlined(p, P::Ellipse({45, 45}, {34, 20}), P::Hex(0x9BD36A), P::Hex(0x5E9E35), 3);
            p.Fill(P::Segment({14, 45}, {80, 45}, 2), P::Hex(0x4A7F2A));
        } else if (kind == '1') {  // a scrap of paper
            Outlined(p, P::Triangle({10, 20}, {82, 14}, {60, 80}), P::Hex(0xFFFFFF), P::Hex(0xE3E3E3), 3);
            p.Fill(P::Segment({26, 28}, {66, 26}, 2), P::Hex(0xB8B8B8));
        } else if (kind == '2') {  // a twig
            Outlined(p, P::Segment({12, 70}, {78, 20}, 6), P::Hex(0xA9764A), P::Hex(0x7A5030), 3);
            p.Fill(P::Segment({45, 45}, {60, 66}, 4), P::Hex(0x8E5F3A));
        } else {
            return nullptr;
        }
        return CareIcons::Finish(p, name);
    }
    if (name == "GuideLine") {
        P p(400, 16);
        // Each dash is 28 pixels long in a 40 pixel step. The first starts at x 6 and the last
        // ends at 394, so copies set end to end keep the same 12 pixel gap.
        for (int i = 0; i < 10; ++i) p.Fill(P::RoundedBox({20.0f + 40 * i, 8}, {14, 5}, 4), P::Hex(0xFFFFFF));
        return CareIcons::Finish(p, name);
    }
    if (name == "BathTiles") {
        P p(128, 128);
        p.Fill(P::RoundedBox({64, 64}, {64, 64}, 0), P::Hex(0xCFE9F5));
        // Tiles cover 3 to 61 and 67 to 125 on both axes. The 6 pixel joint between them equals
        // the two 3 pixel margins that meet when the picture repeats.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                p.Fill(P::RoundedBox({32.0f + 64 * x, 32.0f + 64 * y}, {29, 29}, 6), P::Hex(0xE4F4FB));
        return CareIcons::Finish(p, name);
    }
    return nullptr;
}
}  // namespace

glm::vec4 CareIcons::Ink() {
    return P::Hex(0x4A3426);
}

void CareIcons::Outlined(IconPainter& p, const IconPainter::Distance& shape, glm::vec4 top, glm::vec4 bottom,
                         float ink) {
    // Fills the shape grown by `ink` first, then the shape itself on top, leaving a rim of that
    // width. The canvas needs room for it: a circle of radius 60 with the default 4 reaches 64
    // from its centre.
    p.Fill(P::Grow(shape, ink), Ink());
    p.FillGradient(shape, top, bottom);
}

std::shared_ptr<engine::Sprite> CareIcons::Finish(IconPainter& painter, const std::string& name) {
    auto texture = painter.Finish();
    texture->name = name;
    return engine::Sprite::FromTexture(texture, name);
}

const std::vector<std::string>& CareIcons::Names() {
    static const std::vector<std::string> names{
        "Care_Insects", "Care_Bath", "Shower", "Water", "Bottle", "Suds",      "BathBall",
        "Rag",          "Dryer",     "HotAir", "Razor", "Ashcan", "Bubble",    "Rubbish_0",
        "Rubbish_1",    "Rubbish_2", "Mud",    "Drop",  "Foam",   "GuideLine", "BathTiles"};
    static const std::vector<std::string> all = [] {
        std::vector<std::string> v = names;
        // Begin and end come from two separate calls, so both name functions must return a
        // reference to one lasting list, not a fresh copy.
        v.insert(v.end(), ToothIconNames().begin(), ToothIconNames().end());
        v.insert(v.end(), MedicalIconNames().begin(), MedicalIconNames().end());
        return v;
    }();
    return all;
}

// The sprites are shared, so changing one changes it wherever it is shown. A null result is not
// kept, which means an unknown name goes through Draw again on each request.
std::shared_ptr<engine::Sprite> CareIcons::Get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto sprite = Draw(name);
    if (sprite) cache[name] = sprite;
    return sprite;
}
