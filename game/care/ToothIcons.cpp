/*
 * Paints the pictures of the tooth game from simple shapes, chosen by name. DrawToothIcon first
 * tries the eye names, which end in a cat id and take their iris colour from that cat, and passes
 * other names to Draw. There the shapes are painted from back to front, so a later Fill covers an
 * earlier one, and CareIcons::Finish turns the painter into the sprite. A name that fits nothing
 * gives null.
 */
#include "ToothIcons.h"

#include <cmath>

#include "BathCatPictures.h"
#include "CareIcons.h"
#include "game/ui/IconPainter.h"

using glm::vec2;
using glm::vec4;
using P = IconPainter;

namespace {
// Read while static objects are being set up, so CareIcons::Ink has to work that early.
const vec4 kToothInk = CareIcons::Ink();

// One tooth row: white teeth over the gums.
void Teeth(P& p, vec2 centre, float width, float y, bool top) {
    int n = 6;
    float w = width / n;
    for (int i = 0; i < n; ++i) {
        // The centres sit in the middle of equal cells. For a width of 120 around x = 85 a cell is
        // 20 wide, so they run from 35 to 135, with 4 pixels between neighbouring teeth.
        vec2 c{centre.x - width / 2 + w * (i + 0.5f), y};
        p.Fill(P::RoundedBox(c, {w / 2 - 2, 9}, 4), P::Hex(0xFFFFFF));
        // The second tooth from either end of the upper row gets a point below it, which makes it
        // a fang.
        if (top && (i == 1 || i == 4))
            p.Fill(P::Triangle(c + vec2(-6, 6), c + vec2(6, 6), c + vec2(0, 22)), P::Hex(0xFFFFFF));
    }
}

// Kind 0 is calm and kind 1 brushing; any other value draws the eyes shut. The iris colour shows
// only in the calm pair.
std::shared_ptr<engine::Sprite> Eyes(const std::string& name, int catId, int kind) {
    vec4 iris = BathCatPictures::Of(catId).eyeColor;
    P p(200, 80);
    for (float x : {48.0f, 152.0f}) {
        if (kind == 0) {  // calm: round open eyes
            p.Fill(P::Circle({x, 40}, 32), kToothInk);
            p.Fill(P::Circle({x, 40}, 28), P::Hex(0xFFFFFF));
            p.Fill(P::Circle({x, 42}, 20), iris);
            p.Fill(P::Ellipse({x, 42}, {8, 15}), P::Hex(0x1A1410));
            p.Fill(P::Circle({x + 7, 32}, 6), P::Hex(0xFFFFFF));
        } else if (kind == 1) {  // brushing: happy arcs
            // The box takes away the ring from y = 52 down, its lower half, and leaves an arch.
            p.Fill(P::Subtract(P::Ring({x, 52}, 24, 5), P::RoundedBox({x, 70}, {34, 18}, 0)), kToothInk);
        } else {  // among the germs: squeezed shut
            // Mirrors the strokes so that both eyes point to the middle: the left one meets at x =
            // 66, the right one at 134.
            float side = x < 100 ? 1.0f : -1.0f;
            p.Fill(P::Segment({x - 22 * side, 24}, {x + 18 * side, 40}, 5), kToothInk);
            p.Fill(P::Segment({x + 18 * side, 40}, {x - 22 * side, 56}, 5), kToothInk);
        }
    }
    return CareIcons::Finish(p, name);
}

std::shared_ptr<engine::Sprite> Draw(const std::string& name) {
    P::Distance mouthShape = P::Ellipse({85, 45}, {80, 42});
    if (name == "Care_Teeth") {
        P p(128, 128);
        p.Fill(P::Circle({64, 64}, 60), P::Hex(0xFFE3EC));
        // Crown and roots are joined into one shape first, so the outline runs round the whole
        // tooth and not across the joins.
        CareIcons::Outlined(
            p,
            P::Union(P::RoundedBox({64, 60}, {26, 24}, 14),
                     P::Union(P::Segment({48, 70}, {44, 104}, 9), P::Segment({80, 70}, {84, 104}, 9))),
            P::Hex(0xFFFFFF), P::Hex(0xDCE8F0), 3);
        CareIcons::Outlined(p, P::Segment({88, 30}, {112, 14}, 5), P::Hex(0x7FC8F8), P::Hex(0x3E8FD6), 2);
        for (int i = 0; i < 3; ++i) p.Fill(P::Star({30.0f + 8 * i, 30.0f - 6 * i}, 7, 3), P::Hex(0xFFFFFF));
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_Backdrop") {
        P p(256, 144);
        p.Fill(P::RoundedBox({128, 72}, {128, 72}, 0), P::Hex(0xFCE4EC));
        // Eight by four cells of 32 by 36 fill the 256 by 144 picture exactly; the 28 by 32 tiles
        // leave joints 4 pixels wide. The band below is painted afterwards and covers the foot of
        // the last row.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                p.Fill(P::RoundedBox({16.0f + 32 * x, 18.0f + 36 * y}, {14, 16}, 4), P::Hex(0xFFF0F5));
        p.Fill(P::RoundedBox({128, 132}, {128, 12}, 0), P::Hex(0xF3C1D3));
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_Mirror") {
        P p(180, 220);
        CareIcons::Outlined(p, P::Ellipse({90, 100}, {78, 92}), P::Hex(0xE9F7FF), P::Hex(0xB7DDF2), 6);
        p.Fill(P::Segment({50, 70}, {80, 40}, 6), P::Hex(0xFFFFFF, 0.8f));
        CareIcons::Outlined(p, P::RoundedBox({90, 206}, {40, 10}, 5), P::Hex(0xF7B2C8), P::Hex(0xE58BAA), 3);
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_MouthClosed") {
        P p(170, 90);
        // The box removes what lies above y = 34, so only the bottom arcs of the two rings stay
        // and form the closed mouth.
        p.Fill(P::Subtract(P::Ring({60, 30}, 24, 4), P::RoundedBox({60, 10}, {30, 24}, 0)), kToothInk);
        p.Fill(P::Subtract(P::Ring({110, 30}, 24, 4), P::RoundedBox({110, 10}, {30, 24}, 0)), kToothInk);
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_MouthOpen") {
        P p(170, 90);
        CareIcons::Outlined(p, mouthShape, P::Hex(0x8E2438), P::Hex(0x5C1020), 4);
        p.Fill(P::Ellipse({85, 68}, {46, 16}), P::Hex(0xF27A8E));  // tongue
        Teeth(p, {85, 45}, 120, 14, true);
        Teeth(p, {85, 45}, 100, 76, false);
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_MouthRinse") {
        P p(170, 90);
        CareIcons::Outlined(p, P::Ellipse({85, 45}, {40, 26}), P::Hex(0xF29AAA), P::Hex(0xD86A82), 4);
        p.Fill(P::Circle({62, 40}, 6), P::Hex(0xBFE6FF));
        p.Fill(P::Circle({104, 36}, 5), P::Hex(0xBFE6FF));
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_Dirt") {
        P p(170, 90);
        for (int i = 0; i < 6; ++i) {
            // The canvas has the size of the open mouth's, and the spots at y = 16 and 75 match
            // its tooth rows at 14 and 76, so the dirt fits when laid over that picture.
            p.Fill(P::Ellipse({37.0f + 19 * i, 16}, {8, 6}), P::Hex(0xC8A23A, 0.85f));
            if (i % 2 == 0) p.Fill(P::Ellipse({45.0f + 17 * i, 75}, {7, 5}), P::Hex(0x9C7A26, 0.85f));
        }
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_Smell") {
        P p(200, 120);
        for (int k = 0; k < 3; ++k) {
            float x0 = 40.0f + 60 * k;
            for (int i = 0; i < 5; ++i) {
                float y = 110.0f - 22 * i;
                // A stroke ends where the next one starts: the first goes from y = 110 to 88, and
                // the second begins at 88 with the same sine value. Five of them make one unbroken
                // wave up to y = 0.
                p.Fill(P::Segment({x0 + 10 * std::sin(i * 1.6f), y},
                                  {x0 + 10 * std::sin((i + 1) * 1.6f), y - 22}, 5),
                       P::Hex(0x8BC34A, 0.8f));
            }
        }
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_Bubbles") {
        P p(200, 110);
        for (int i = 0; i < 9; ++i) {
            vec2 c{24.0f + 19 * i, 40.0f + 24 * std::sin(i * 2.1f)};
            // The radius goes through 16, 13 and 10 in turn, so neighbouring bubbles differ in
            // size.
            p.Fill(P::Circle(c, 16.0f - (i % 3) * 3), P::Hex(0xFFFFFF, 0.9f));
            p.Fill(P::Circle(c + vec2(-4, -4), 3), P::Hex(0xD6F0FF));
        }
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_GermA" || name == "Tooth_GermB") {
        bool a = name == "Tooth_GermA";
        vec4 body = a ? P::Hex(0x7CCB4A) : P::Hex(0xB07CE0);
        P p(64, 64);
        for (int i = 0; i < 8; ++i) {
            // 0.785 is about an eighth of a full turn in radians, so eight steps go once round the
            // body.
            float t = 0.785f * i;
            p.Fill(P::Segment({32, 32}, {32 + 28 * std::cos(t), 32 + 28 * std::sin(t)}, 3), kToothInk);
            p.Fill(P::Circle({32 + 28 * std::cos(t), 32 + 28 * std::sin(t)}, 4), body);
        }
        // Painted after the spokes to hide their inner ends. The body colour is mixed 30 per cent
        // towards white, which sets it off from the knobs.
        CareIcons::Outlined(p, P::Circle({32, 32}, 20), glm::mix(body, vec4(1.0f), 0.3f), body, 3);
        p.Fill(P::Circle({25, 28}, 5), P::Hex(0xFFFFFF));
        p.Fill(P::Circle({39, 28}, 5), P::Hex(0xFFFFFF));
        p.Fill(P::Circle({26, 29}, 2.5f), kToothInk);
        p.Fill(P::Circle({38, 29}, 2.5f), kToothInk);
        p.Fill(P::Segment({26, 41}, {38, 39}, 2), kToothInk);
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_Sweeper") {
        // The head runs over the left 90 pixels; the handle to the right.
        P p(200, 60);
        CareIcons::Outlined(p, P::Segment({104, 30}, {192, 30}, 9), P::Hex(0x9ED8F5), P::Hex(0x4FA6D8), 3);
        CareIcons::Outlined(p, P::RoundedBox({52, 30}, {46, 16}, 12), P::Hex(0xFFE07A), P::Hex(0xF0B429), 3);
        for (int i = 0; i < 6; ++i) p.Fill(P::Circle({17.0f + 14 * i, 30}, 4), P::Hex(0xFFFFFF, 0.8f));
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_Brush" || name == "Tooth_BrushPaste") {
        P p(240, 90);
        CareIcons::Outlined(p, P::Segment({60, 62}, {232, 62}, 10), P::Hex(0xFF9AB8), P::Hex(0xE0628A), 3);
        CareIcons::Outlined(p, P::RoundedBox({38, 60}, {32, 12}, 6), P::Hex(0xFFFFFF), P::Hex(0xD8D8D8), 3);
        for (int i = 0; i < 7; ++i) p.Fill(P::RoundedBox({14.0f + 8 * i, 42}, {3, 8}, 2), P::Hex(0x7FC8F8));
        // The paste is added on top of the same brush, so the two pictures can be swapped without
        // the brush moving.
        if (name == "Tooth_BrushPaste")
            for (int i = 0; i < 4; ++i)
                p.Fill(P::Circle({16.0f + 15 * i, 26.0f - (i % 2) * 4}, 10), P::Hex(0xFFFFFF));
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_Paste") {  // the paste gathering on the bristles (filled from the left)
        P p(90, 30);
        // Blobs 22 pixels across stand 17 apart and run together into one strip. The highlights
        // have a loop of their own, since the next white blob would otherwise cover part of the
        // last highlight.
        for (int i = 0; i < 5; ++i) p.Fill(P::Circle({10.0f + 17 * i, 15}, 11), P::Hex(0xFFFFFF));
        for (int i = 0; i < 5; ++i) p.Fill(P::Circle({10.0f + 17 * i, 12}, 4), P::Hex(0x8FD3FF));
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_Tube") {  // nozzle at the bottom
        P p(80, 160);
        CareIcons::Outlined(p, P::RoundedBox({40, 64}, {30, 56}, 10), P::Hex(0xFFFFFF), P::Hex(0xDCEAF5), 3);
        p.Fill(P::RoundedBox({40, 64}, {30, 16}, 2), P::Hex(0x4FA6D8));
        CareIcons::Outlined(p, P::RoundedBox({40, 134}, {12, 14}, 4), P::Hex(0x4FA6D8), P::Hex(0x2F7FB8), 3);
        CareIcons::Outlined(p, P::RoundedBox({40, 10}, {32, 6}, 2), P::Hex(0xD0D8E0), P::Hex(0xA0AAB5), 2);
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_Cup") {  // a glass of water with a handle
        P p(130, 160);
        P::Distance glass = P::RoundedBox({60, 86}, {46, 66}, 14);
        // Taking the glass out of a copy grown by 4 pixels leaves only a rim of that width as the
        // outline.
        p.Fill(P::Subtract(P::Grow(glass, 4), glass), kToothInk);
        p.Fill(glass, P::Hex(0xE9F7FF));
        p.Fill(P::RoundedBox({60, 100}, {40, 48}, 10), P::Hex(0x6EC6FF));
        p.Fill(P::Segment({30, 70}, {30, 136}, 4), P::Hex(0xFFFFFF, 0.7f));
        // The box cuts the ring away up to x = 104, just inside the glass's right edge at 106, so
        // the remaining handle meets the glass without a gap.
        CareIcons::Outlined(p, P::Subtract(P::Ring({108, 86}, 18, 5), P::RoundedBox({90, 86}, {14, 30}, 0)),
                            P::Hex(0x9ED8F5), P::Hex(0x4FA6D8), 2);
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_Water") {  // the part of the glass already drunk (drawn over the water from the top)
        P p(84, 100);
        // The colour has to stay equal to the empty glass in Tooth_Cup, because this patch hides
        // the water by looking like glass. At 84 by 100 it reaches 2 pixels past the water on all
        // sides.
        p.Fill(P::RoundedBox({42, 50}, {42, 50}, 8), P::Hex(0xE9F7FF));
        return CareIcons::Finish(p, name);
    }
    if (name == "Tooth_Stains") {
        P p(900, 560);
        const vec2 blobs[] = {{150, 120}, {420, 90},  {700, 140}, {260, 300}, {560, 280},
                              {800, 330}, {130, 450}, {400, 470}, {650, 460}, {450, 200}};
        // The bound has to match the number of places in blobs.
        for (int i = 0; i < 10; ++i) {
            vec2 c = blobs[i];
            P::Distance blob = P::Union(P::Ellipse(c, {90, 62}), P::Union(P::Circle(c + vec2(70, 40), 30),
                                                                          P::Circle(c + vec2(-60, -40), 24)));
            p.Fill(blob, P::Hex(0xD4EEFF, 0.8f));
            p.Fill(P::Ellipse(c + vec2(-25, -18), {20, 12}), P::Hex(0xFFFFFF, 0.85f));
        }
        return CareIcons::Finish(p, name);
    }
    return nullptr;
}
}  // namespace

const std::vector<std::string>& ToothIconNames() {
    // Holds the fixed names that Draw knows, so a new picture has to be added in both places. The
    // eye pictures are left out because their names depend on the cat id.
    static const std::vector<std::string> names{
        "Care_Teeth",       "Tooth_Backdrop", "Tooth_Mirror", "Tooth_MouthClosed", "Tooth_MouthOpen",
        "Tooth_MouthRinse", "Tooth_Dirt",     "Tooth_Smell",  "Tooth_Bubbles",     "Tooth_GermA",
        "Tooth_GermB",      "Tooth_Sweeper",  "Tooth_Brush",  "Tooth_BrushPaste",  "Tooth_Paste",
        "Tooth_Tube",       "Tooth_Cup",      "Tooth_Water",  "Tooth_Stains"};
    return names;
}

std::shared_ptr<engine::Sprite> DrawToothIcon(const std::string& name) {
    static const std::pair<const char*, int> kEyes[] = {
        {"Tooth_Eyes_Calm_", 0}, {"Tooth_Eyes_Brush_", 1}, {"Tooth_Eyes_Germs_", 2}};
    // The prefix picks the expression and the rest is the cat id: "Tooth_Eyes_Brush_12" gives kind
    // 1 for cat 12.
    for (const auto& [prefix, kind] : kEyes) {
        std::string p = prefix;
        // Searching backwards from position 0 can only match at the start, so this is a plain test
        // for the prefix.
        if (name.rfind(p, 0) != 0) continue;
        try {
            size_t used = 0;
            int id = std::stoi(name.substr(p.size()), &used);
            // std::stoi stops at the first character that is no digit, so "12x" would pass as 12;
            // comparing the length used turns such a name down.
            if (used != name.size() - p.size()) return nullptr;
            return Eyes(name, id, kind);
        } catch (const std::exception&) {
            // Reached when no number follows the prefix or it does not fit an int, as std::stoi
            // throws in both cases.
            return nullptr;
        }
    }
    return Draw(name);
}
