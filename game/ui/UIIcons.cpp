/*
 * Turns names into pictures by painting simple shapes over one another, later ones covering
 * earlier ones. Get looks in its cache, takes size and border from Layout and returns a deferred
 * sprite whose texture Paint makes when it is needed; CatSprite does the same for numbered cats,
 * with colours from FurOf. CatTexture paints at once and keeps the finished texture. The two
 * Install functions place these drawings behind AssetManager, where a picture file of the same
 * name wins. Unknown names give nullptr and are not cached.
 */
#include "UIIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "DecorateArt.h"
#include "IconPainter.h"
#include "engine/assets/Resources.h"
#include "game/foundation/AssetManager.h"

using glm::vec2;
using glm::vec4;
using P = IconPainter;

namespace {

// The icon painters use absolute coordinates in a 128 pixel square with its centre at (64, 64) and
// y growing downward, so this value cannot change without redrawing them.
constexpr int kIcon = 128;
const vec4 kInk = P::Hex(0x5A3A22);  // warm dark brown for outlines and faces

// A picture painted when it is first drawn (a hidden panel's pictures wait until it shows).
std::shared_ptr<engine::Sprite> Later(const std::string& name, int size,
                                      std::function<std::shared_ptr<engine::Texture>()> paint) {
    // The closure owns its copy of the name and of the painter, because it runs after the caller's
    // variables are gone. The texture takes the sprite's name once it exists.
    return engine::Sprite::Deferred(name, size, size, [name, paint = std::move(paint)] {
        auto texture = paint();
        texture->name = name;
        return texture;
    });
}

void Coin(P& p) {
    vec2 c{64, 64};
    // The same circle as the face, moved 4 down: it ends at y = 124 and the face at y = 120, which
    // leaves a thin dark crescent at the bottom.
    p.Fill(P::Circle(c + vec2(0, 4), 56), P::Hex(0xB8700A));  // rim shadow
    p.FillGradient(P::Circle(c, 56), P::Hex(0xFFD54A), P::Hex(0xF2A516));
    p.Fill(P::Ring(c, 41, 4), P::Hex(0xE08E0B));
    p.FillGradient(P::Circle(c, 37), P::Hex(0xFFE27A), P::Hex(0xF7B92B));
    p.Fill(P::Star(c, 24, 10), P::Hex(0xE48F0C));
    p.Fill(P::Ellipse(c + vec2(-22, -28), {14, 7}), P::Hex(0xFFFFFF, 0.55f));
}

// A cat face filling most of the picture; `fur`, `inner` (ears), `patch` (markings) colours.
void CatFace(P& p, vec4 fur, vec4 inner, vec4 patch, bool withPatch, vec2 c = {64, 70}, float s = 1.0f) {
    // Points are offsets from c multiplied by s, and side mirrors them: -1 for the left, 1 for the
    // right. With the default c = (64, 70) and s = 1 the right ear's tip is at (64 + 40, 70 - 60)
    // = (104, 10).
    auto ear = [&](float side) {
        return P::Triangle(c + vec2(side * 46, -6) * s, c + vec2(side * 40, -60) * s,
                           c + vec2(side * 8, -32) * s);
    };
    auto earIn = [&](float side) {
        return P::Triangle(c + vec2(side * 38, -14) * s, c + vec2(side * 36, -48) * s,
                           c + vec2(side * 16, -30) * s);
    };
    // Head and ears are joined before growing, so a single ink outline runs around the whole
    // silhouette. Drawn part by part, the ink of one part would cross the fur of another.
    P::Distance head = P::Union(P::Ellipse(c, vec2(50, 42) * s), P::Union(ear(-1), ear(1)));
    p.Fill(P::Grow(head, 4 * s), kInk);
    p.Fill(head, fur);
    p.Fill(earIn(-1), inner);
    p.Fill(earIn(1), inner);
    if (withPatch)
        p.Fill(P::Subtract(P::Ellipse(c + vec2(-24, -14) * s, vec2(22, 18) * s), P::Grow(ear(-1), 30)),
               patch);
    p.Fill(P::Ellipse(c + vec2(0, 14) * s, vec2(24, 16) * s), P::Hex(0xFFFFFF, 0.85f));  // muzzle
    // Eyes, nose and mouth come after fur and muzzle, which would otherwise cover them; the white
    // glints in turn need the eyes beneath them.
    p.Fill(P::Ellipse(c + vec2(-19, -4) * s, vec2(6, 8) * s), kInk);
    p.Fill(P::Ellipse(c + vec2(19, -4) * s, vec2(6, 8) * s), kInk);
    p.Fill(P::Circle(c + vec2(-17, -7) * s, 2.2f * s), P::Hex(0xFFFFFF));
    p.Fill(P::Circle(c + vec2(21, -7) * s, 2.2f * s), P::Hex(0xFFFFFF));
    p.Fill(P::Triangle(c + vec2(-6, 6) * s, c + vec2(6, 6) * s, c + vec2(0, 13) * s), P::Hex(0xF07A8A));
    p.Fill(P::Segment(c + vec2(0, 13) * s, c + vec2(-7, 19) * s, 1.6f * s), kInk);
    p.Fill(P::Segment(c + vec2(0, 13) * s, c + vec2(7, 19) * s, 1.6f * s), kInk);
    for (float side : {-1.0f, 1.0f}) {
        p.Fill(P::Segment(c + vec2(side * 26, 10) * s, c + vec2(side * 52, 6) * s, 1.2f * s), kInk);
        p.Fill(P::Segment(c + vec2(side * 26, 16) * s, c + vec2(side * 50, 18) * s, 1.2f * s), kInk);
    }
    p.Fill(P::Ellipse(c + vec2(-30, 10) * s, vec2(7, 4) * s), P::Hex(0xFF9AA8, 0.6f));
    p.Fill(P::Ellipse(c + vec2(30, 10) * s, vec2(7, 4) * s), P::Hex(0xFF9AA8, 0.6f));
}

void Paw(P& p, vec4 color) {
    p.Fill(P::Ellipse({64, 82}, {30, 25}), color);
    p.Fill(P::Ellipse({30, 52}, {12, 15}), color);
    p.Fill(P::Ellipse({50, 32}, {12, 15}), color);
    p.Fill(P::Ellipse({78, 32}, {12, 15}), color);
    p.Fill(P::Ellipse({98, 52}, {12, 15}), color);
}

void Gift(P& p) {
    p.Fill(P::RoundedBox({64, 82}, {44, 34}, 6), P::Hex(0xE2453C));
    p.Fill(P::RoundedBox({64, 50}, {52, 12}, 5), P::Hex(0xF2645A));
    p.Fill(P::RoundedBox({64, 80}, {9, 36}, 2), P::Hex(0xFFD54A));
    p.Fill(P::RoundedBox({64, 50}, {9, 12}, 2), P::Hex(0xFFD54A));
    p.Fill(P::Ring({46, 28}, 13, 5), P::Hex(0xFFD54A));
    p.Fill(P::Ring({82, 28}, 13, 5), P::Hex(0xFFD54A));
    p.Fill(P::Circle({64, 36}, 8), P::Hex(0xF5B82E));
    p.Fill(P::RoundedBox({40, 82}, {8, 20}, 4), P::Hex(0xFFFFFF, 0.25f));
}

void Arrow(P& p, bool right) {
    // d mirrors the arrow about x = 64. Pointing right, the tip is at x = 104 and both arms start
    // at x = 54; pointing left, the tip is at x = 24 and the arms start at x = 74.
    float d = right ? 1.0f : -1.0f;
    vec2 tip{64 + d * 40, 64};
    p.Fill(P::Segment(tip, {64 - d * 10, 26}, 13), P::Hex(0xFFFFFF));
    p.Fill(P::Segment(tip, {64 - d * 10, 102}, 13), P::Hex(0xFFFFFF));
}

void Plus(P& p) {
    p.Fill(P::Segment({64, 24}, {64, 104}, 13), P::Hex(0xFFFFFF));
    p.Fill(P::Segment({24, 64}, {104, 64}, 13), P::Hex(0xFFFFFF));
}

void Close(P& p) {
    p.Fill(P::Segment({34, 34}, {94, 94}, 12), P::Hex(0xFFFFFF));
    p.Fill(P::Segment({94, 34}, {34, 94}, 12), P::Hex(0xFFFFFF));
}

void Play(P& p) {
    p.Fill(P::Grow(P::Triangle({44, 26}, {44, 102}, {104, 64}), 6), P::Hex(0xFFFFFF));
}

void Hat(P& p) {
    p.Fill(P::Ellipse({64, 92}, {56, 14}), P::Hex(0x6C4FD8));
    p.Fill(P::RoundedBox({64, 60}, {30, 34}, 10), P::Hex(0x7E62EA));
    p.Fill(P::RoundedBox({64, 80}, {31, 7}, 2), P::Hex(0xFFD54A));
    p.Fill(P::Star({98, 40}, 14, 6), P::Hex(0xFFD54A));
}

void Glasses(P& p) {
    const vec4 rim = P::Hex(0x3A2E4A), lens = P::Hex(0x9FDCF5, 0.85f);
    for (float x : {38.0f, 90.0f}) {
        // Lens first, then rim, so the frame stays solid over the translucent edge of the glass.
        p.Fill(P::Circle({x, 66}, 24), lens);
        p.Fill(P::Ring({x, 66}, 24, 5), rim);
        p.Fill(P::Ellipse({x - 8, 58}, {7, 4}), P::Hex(0xFFFFFF, 0.7f));
    }
    p.Fill(P::Segment({58, 60}, {70, 60}, 4), rim);
    p.Fill(P::Segment({14, 60}, {4, 50}, 4), rim);
    p.Fill(P::Segment({114, 60}, {124, 50}, 4), rim);
}

void Bathtub(P& p) {
    const vec4 tub = P::Hex(0xF29CBB), rim = P::Hex(0xF8C3D6), foam = P::Hex(0xFFFFFF);
    // Painted before the tub: the rim begins at y = 54 and hides the lower part of each bubble,
    // the lowest of which reaches y = 66.
    for (auto [x, y, r] : {std::array<float, 3>{40, 50, 14}, {60, 42, 17}, {82, 48, 15}, {98, 56, 10}})
        p.Fill(P::Circle({x, y}, r), foam);  // bubbles over the water
    p.Fill(P::Circle({104, 28}, 7), P::Hex(0xBDE8FF));
    p.Fill(P::RoundedBox({64, 80}, {54, 24}, 14), tub);
    p.Fill(P::RoundedBox({64, 60}, {58, 6}, 4), rim);
    p.Fill(P::RoundedBox({34, 108}, {6, 8}, 3), P::Hex(0xFFD54A));  // feet
    p.Fill(P::RoundedBox({94, 108}, {6, 8}, 3), P::Hex(0xFFD54A));
    p.Fill(P::Ellipse({42, 80}, {12, 6}), P::Hex(0xFFFFFF, 0.35f));
}

void Lock(P& p) {
    p.Fill(P::Ring({64, 52}, 24, 8), P::Hex(0xFFFFFF));  // the shackle; its lower half hides in the body
    p.Fill(P::RoundedBox({64, 82}, {38, 30}, 8), P::Hex(0xFFFFFF));
    p.Fill(P::Circle({64, 76}, 8), P::Hex(0x6B5A7A));
    p.Fill(P::RoundedBox({64, 90}, {4, 10}, 2), P::Hex(0x6B5A7A));
}

void Video(P& p) {
    p.Fill(P::RoundedBox({56, 64}, {42, 32}, 10), P::Hex(0xFFFFFF));
    p.Fill(P::Triangle({96, 64}, {122, 42}, {122, 86}), P::Hex(0xFFFFFF));
    // The play mark is cut out of the camera body instead of painted, so it has no colour of its
    // own.
    p.Erase(P::Triangle({46, 46}, {46, 82}, {74, 64}));
}

void Check(P& p) {
    p.Fill(P::Segment({28, 66}, {54, 92}, 12), P::Hex(0xFFFFFF));
    p.Fill(P::Segment({54, 92}, {102, 38}, 12), P::Hex(0xFFFFFF));
}

void Back(P& p) {
    p.Fill(P::Segment({30, 64}, {98, 64}, 11), P::Hex(0xFFFFFF));
    p.Fill(P::Segment({30, 64}, {60, 34}, 11), P::Hex(0xFFFFFF));
    p.Fill(P::Segment({30, 64}, {60, 94}, 11), P::Hex(0xFFFFFF));
}

void Calendar(P& p) {
    p.Fill(P::RoundedBox({64, 70}, {48, 44}, 12), P::Hex(0xFFFFFF));
    p.Fill(P::RoundedBox({64, 40}, {48, 16}, 10), P::Hex(0xF2645A));
    // Squares off the lower corners of the red header. The rounded box above spans y 24 to 56;
    // this one, with radius 0, covers y 40 to 56 and leaves only the top corners round.
    p.Fill(P::RoundedBox({64, 48}, {48, 8}, 0), P::Hex(0xF2645A));
    p.Fill(P::RoundedBox({40, 24}, {5, 12}, 4), P::Hex(0x8A5A3A));
    p.Fill(P::RoundedBox({88, 24}, {5, 12}, 4), P::Hex(0x8A5A3A));
    p.Fill(P::Star({64, 82}, 22, 9), P::Hex(0xFFC23A));
}

void Hand(P& p) {
    vec4 skin = P::Hex(0xFFE2C6), line = kInk;
    P::Distance finger = P::Segment({64, 18}, {64, 62}, 11);
    P::Distance palm = P::RoundedBox({70, 86}, {28, 26}, 14);
    P::Distance knuckles = P::Union(P::Circle({84, 64}, 10), P::Circle({98, 70}, 9));
    // Finger, palm and knuckles become one shape first, so the grown copy below outlines the hand
    // without lines between its parts.
    P::Distance hand = P::Union(P::Union(finger, palm), knuckles);
    p.Fill(P::Grow(hand, 4), line);
    p.Fill(hand, skin);
    p.Fill(P::Ellipse({64, 24}, {6, 4}), P::Hex(0xFFFFFF, 0.7f));
}

void Nest(P& p, vec4 egg) {
    p.Fill(P::Ellipse({64, 60}, {33, 41}), P::Hex(0x5A3A22, 0.45f));  // outline: a pale egg stays seen
    p.Fill(P::Ellipse({64, 60}, {30, 38}), egg);
    p.Fill(P::Ellipse({52, 44}, {8, 12}), P::Hex(0xFFFFFF, 0.5f));
    // The basket goes over the egg: the egg ends at y = 98 while the basket starts at y = 68, so
    // the egg appears to sit inside.
    p.Fill(P::Ellipse({64, 92}, {56, 24}), P::Hex(0xA0662E));
    p.Fill(P::Ellipse({64, 84}, {50, 12}), P::Hex(0xC98A46));
    for (int i = 0; i < 5; ++i) {
        // Five slanted straw strokes start at x = 22, 43, 64, 85 and 106. The last ends at x =
        // 120, the basket's right edge.
        float x = 22 + i * 21;
        p.Fill(P::Segment({x, 92}, {x + 14, 104}, 2.5f), P::Hex(0x7A4A1E));
    }
}

void Frame(P& p, int size, float radius) {
    // The box is one pixel smaller than the picture on each side: for size 64 it runs from 1 to
    // 63.
    float h = size * 0.5f;
    p.Fill(P::RoundedBox({h, h}, {h - 1, h - 1}, radius), P::Hex(0xFFFFFF));
}

// The colours of one coat. patched decides whether CatFace paints the marking; CatTexture may use
// patch for a ribbon regardless of it.
struct Fur {
    vec4 fur, inner, patch;
    bool patched;
};
Fur FurOf(int n) {
    static const std::array<Fur, 6> furs{{
        {P::Hex(0xF6A44C), P::Hex(0xFFC9B0), P::Hex(0xD9792A), true},   // orange tabby
        {P::Hex(0xA9AEB8), P::Hex(0xFFC9D2), P::Hex(0x7D828E), true},   // grey
        {P::Hex(0xFFF6E8), P::Hex(0xFFC2CC), P::Hex(0xF2C98C), true},   // cream with a ginger patch
        {P::Hex(0x4A4550), P::Hex(0xE89AA8), P::Hex(0x2E2A33), false},  // black
        {P::Hex(0xC7925E), P::Hex(0xFFC9B0), P::Hex(0x4A3A30), true},   // brown calico
        {P::Hex(0xE9DCCB), P::Hex(0xE8A9B0), P::Hex(0x6B5446), true},   // point-coloured
    }};
    // Cat numbers start at 1 and the coats repeat after six: 1 gives the first, 6 the last, 7 the
    // first again. Clamping to 1 sends zero and negative numbers to the first coat and keeps the
    // index from going negative.
    return furs[static_cast<size_t>((std::max(n, 1) - 1) % 6)];
}

// The picture's size (square) and nine-slice border by name; nothing for a name not drawn here.
std::optional<std::pair<int, vec4>> Layout(const std::string& name) {
    // Both are one flat colour, so 8 pixels are enough and stretching does no harm.
    if (name == "shade" || name == "white") return std::pair{8, vec4(0.0f)};
    // The border has to enclose the rounded corner that Paint draws, or slicing would stretch part
    // of the curve. Panel corners have radius 36 plus a margin of 1, which fits in 40; button
    // corners need 22 + 1 = 23, which fits in 24.
    if (name == "panel") return std::pair{96, vec4(40)};
    if (name == "button") return std::pair{64, vec4(24)};
    // A circle stretches whole (an ellipse when not square); the frames keep their corners.
    if (name == "pill") return std::pair{64, vec4(31)};
    if (name == "circle") return std::pair{64, vec4(0.0f)};
    // The frames and flat squares are also in Names(), so they must be handled above; a listed
    // name that gets here is taken for a plain icon of kIcon pixels.
    if (!UIIcons::Has(name)) return std::nullopt;
    return std::pair{kIcon, vec4(0.0f)};
}

// Expects a name that Layout accepted, with the size it gave. A name without a branch here ends as
// an empty picture, not as an error.
std::shared_ptr<engine::Texture> Paint(const std::string& name, int size) {
    P p(size, size);
    if (name == "shade") {  // the dimming mask's picture: dark, tinted only in opacity
        // The box reaches from -4 to 12 in an 8 pixel picture, so its edges lie outside and the
        // square is filled right up to its border.
        p.Fill(P::RoundedBox({4, 4}, {8, 8}, 0), P::Hex(0x1C1226));
        return p.Finish();
    }
    if (name == "white") {
        p.Fill(P::RoundedBox({4, 4}, {8, 8}, 0), P::Hex(0xFFFFFF));
        return p.Finish();
    }
    if (name == "panel" || name == "button" || name == "pill" || name == "circle") {
        // These radii belong together with the borders in Layout; raise one and the other has to
        // follow. Pill and circle get the same shape and differ only in their border.
        float radius = name == "panel" ? 36 : name == "button" ? 22 : 31.5f;
        Frame(p, size, radius);
        return p.Finish();
    }
    if (name == "coin")
        Coin(p);
    else if (name == "cathead")
        CatFace(p, P::Hex(0xFFFFFF), P::Hex(0xFFC2CC), P::Hex(0), false);
    else if (name == "paw")
        Paw(p, P::Hex(0xFFFFFF));
    else if (name == "gift")
        Gift(p);
    else if (name == "arrow_left")
        Arrow(p, false);
    else if (name == "arrow_right")
        Arrow(p, true);
    else if (name == "plus")
        Plus(p);
    else if (name == "close")
        Close(p);
    else if (name == "play")
        Play(p);
    else if (name == "hat")
        Hat(p);
    else if (name == "video")
        Video(p);
    else if (name == "check")
        Check(p);
    else if (name == "back")
        Back(p);
    else if (name == "star")
        p.Fill(P::Star({64, 66}, 58, 24), P::Hex(0xFFFFFF));
    else if (name == "calendar")
        Calendar(p);
    else if (name == "hand")
        Hand(p);
    else if (name == "nest")
        Nest(p, P::Hex(0xFFF1D6));
    else if (name == "glasses")
        Glasses(p);
    else if (name == "bathtub")
        Bathtub(p);
    else if (name == "lock")
        Lock(p);
    return p.Finish();
}

}  // namespace

// The list that Has checks and Layout relies on. A new picture needs its name here and a branch in
// Paint, and also a line in Layout if it is not a plain 128 pixel icon.
const std::vector<std::string>& UIIcons::Names() {
    static const std::vector<std::string> names{
        "coin",    "cathead", "paw",   "gift",   "arrow_left", "arrow_right", "plus",  "close", "play",
        "hat",     "video",   "check", "back",   "star",       "calendar",    "hand",  "nest",  "glasses",
        "bathtub", "lock",    "panel", "button", "pill",       "circle",      "white", "shade"};
    return names;
}

bool UIIcons::Has(const std::string& name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Callers asking for the same name share one sprite object, so a change made to it shows wherever
// that picture is used.
std::shared_ptr<engine::Sprite> UIIcons::Get(const std::string& name) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto layout = Layout(name);
    if (!layout) return nullptr;
    auto [size, border] = *layout;
    // size comes from a structured binding, which a lambda cannot capture directly in C++17; the
    // init capture makes an ordinary copy.
    auto sprite = Later(name, size, [name, size = size] { return Paint(name, size); });
    sprite->border = border;
    cache[name] = sprite;
    return sprite;
}

std::shared_ptr<engine::Sprite> UIIcons::CatSprite(const std::string& spriteName) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    if (auto it = cache.find(spriteName); it != cache.end()) return it->second;
    // Splits at the last underscore: "CatHead_3" becomes the kind "CatHead" and the number 3.
    auto underscore = spriteName.rfind('_');
    if (underscore == std::string::npos) return nullptr;
    std::string kind = spriteName.substr(0, underscore);
    int n = 0;
    try {
        // stoi throws when there are no digits or the number does not fit an int; either way the
        // name counts as unknown.
        n = std::stoi(spriteName.substr(underscore + 1));
    } catch (...) {
        return nullptr;
    }
    // Checked before anything is cached. The painter below relies on it, since its last branch
    // takes any remaining kind for a nest.
    if (kind != "CatHead" && kind != "CatIcon" && kind != "CatNest") return nullptr;
    auto sprite = Later(spriteName, kIcon, [kind, n] {
        Fur fur = FurOf(n);
        P p(kIcon, kIcon);
        if (kind == "CatHead") {
            CatFace(p, fur.fur, fur.inner, fur.patch, fur.patched);
        } else if (kind == "CatIcon") {
            // Sitting: body and tail under a smaller head.
            P::Distance body = P::Ellipse({64, 98}, {34, 26});
            P::Distance tail = P::Segment({92, 110}, {116, 76}, 7);
            // Body and tail are joined for the outline and again for the fur, so no ink line shows
            // where the tail meets the body.
            p.Fill(P::Grow(P::Union(body, tail), 4), kInk);
            p.Fill(P::Union(body, tail), fur.fur);
            p.Fill(P::Ellipse({64, 106}, {16, 14}), P::Hex(0xFFFFFF, 0.8f));
            // Painted last so that the head covers the top of the body: at scale 0.72 the chin
            // reaches about y = 86, while the body starts at y = 72.
            CatFace(p, fur.fur, fur.inner, fur.patch, fur.patched, {64, 56}, 0.72f);
        } else {
            // The egg is the coat colour moved 45 percent of the way to white, which hints at the
            // cat inside and keeps it paler than the fur.
            Nest(p, glm::mix(fur.fur, P::Hex(0xFFFFFF), 0.45f));
        }
        return p.Finish();
    });
    cache[spriteName] = sprite;
    return sprite;
}

namespace {

// The nest basket's side: three woven rows around upright stakes, the middle one a ribbon. One tile
// holds two stakes (the pattern's period); the texture repeats it once around the basket.
constexpr int kNestTile = 40;
// Sixteen tiles of 40 pixels make a texture 640 wide with 32 stakes. The count must stay whole, or
// the weave would break where the ends meet.
constexpr int kNestTilesAround = 16;

std::shared_ptr<engine::Texture> DrawNestSide(vec4 ribbon) {
    const vec4 gap = P::Hex(0x6E4322), stake = P::Hex(0x9A6434), straw = P::Hex(0xD6A05C);
    const vec4 strawLight = P::Hex(0xEBC489), shine = P::Hex(0xFFFFFF, 0.3f);
    const vec4 ribbonDark = glm::vec4(glm::vec3(ribbon) * 0.72f, 1.0f);
    P p(kNestTile, kNestTile);
    p.Fill(P::RoundedBox({20, 20}, {21, 21}, 0), gap);
    // Three rows share the 40 pixels, about 13.33 each, with centres near y = 6.67, 20 and 33.33.
    constexpr float kRow = 40.0f / 3.0f;
    for (int row = 0; row < 3; ++row) {
        float y = kRow * (static_cast<float>(row) + 0.5f);
        bool isRibbon = row == 1;
        vec4 top = isRibbon ? ribbon : strawLight, bottom = isRibbon ? ribbonDark : straw;
        for (int cell = 0; cell < 2; ++cell) {
            float x = 10.0f + 20.0f * static_cast<float>(cell);
            // Over the stake in one cell, behind it in the next, shifted by one cell each row.
            bool over = (cell + row) % 2 == 0;
            // Half a width of 10.5 in a cell of 20 lets neighbouring strands overlap and run past
            // the tile's sides, so repeats join without a gap. The height stops 1 pixel short at
            // top and bottom, leaving a dark line between rows.
            P::Distance strand = P::RoundedBox({x, y}, {10.5f, kRow * 0.5f - 1.0f}, 4.0f);
            P::Distance post = P::RoundedBox({x, y}, {3.0f, kRow * 0.5f + 1.0f}, 2.0f);
            if (over) {
                p.FillGradient(strand, top, bottom);
                p.Fill(P::Ellipse({x - 3.0f, y - 2.5f}, {5.0f, 1.5f}), shine);
            } else {
                // The strand is cut away 1 pixel wider than the stake, so a dark edge separates
                // the two and the strand seems to pass behind.
                p.FillGradient(P::Subtract(strand, P::Grow(post, 1.0f)), top, bottom);
                p.FillGradient(post, stake, gap);
            }
        }
    }
    auto tile = p.Finish();
    auto side = std::make_shared<engine::Texture>(kNestTile * kNestTilesAround, kNestTile);
    // The weave is painted once and copied: column 85 of the side, for example, takes column 5 of
    // the tile.
    for (int y = 0; y < kNestTile; ++y)
        for (int x = 0; x < side->width(); ++x) side->SetPixel(x, y, tile->GetPixel(x % kNestTile, y));
    side->Apply();
    return side;
}

}  // namespace

namespace {

// The tablet toy's screen: six frames, three across and two down, of a fish swimming across a pond;
// the screen shows one frame at a time (TabletUVAnimation moves the picture's offset).
std::shared_ptr<engine::Texture> DrawTabletScreen() {
    constexpr int kFrame = 64;
    P p(kFrame * 3, kFrame * 2);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            vec2 o{static_cast<float>(col * kFrame), static_cast<float>(row * kFrame)};
            p.Fill(P::RoundedBox(o + vec2(32, 32), {32, 32}, 0), P::Hex(0x7AD6FF));
            p.Fill(P::RoundedBox(o + vec2(32, 56), {32, 8}, 0), P::Hex(0x9BE38A));  // weed along the bottom
            int step = col * 2 + row;  // the frame's place in the animation
            // The fish moves 8 pixels per step, from x = 12 at step 0 to x = 52 at step 5, and
            // swings between y = 34 on even steps and y = 24 on odd ones. Steps run down each
            // column first: column 1, row 0 is step 2. At step 0 the tail passes the frame's left
            // edge, which is also the picture's edge, so no other frame is touched.
            vec2 fish = o + vec2(12.0f + 8.0f * static_cast<float>(step), 30.0f + (step % 2 ? -6.0f : 4.0f));
            p.Fill(P::Ellipse(fish, {9, 5}), P::Hex(0xFF9A3C));
            p.Fill(P::Triangle(fish + vec2(-8, 0), fish + vec2(-15, -5), fish + vec2(-15, 5)),
                   P::Hex(0xFF7A1C));
            p.Fill(P::Circle(fish + vec2(4, -1), 1.5f), P::Hex(0x2E2A33));
            p.Fill(P::Ring(fish + vec2(12, -10 - 2.0f * static_cast<float>(step % 3)), 2.5f, 0.8f),
                   P::Hex(0xFFFFFF, 0.8f));
        }
    auto texture = p.Finish();
    texture->name = "TabletScreen";
    return texture;
}

}  // namespace

std::shared_ptr<engine::Texture> UIIcons::CatTexture(const std::string& textureName) {
    static std::map<std::string, std::shared_ptr<engine::Texture>> cache;
    if (auto it = cache.find(textureName); it != cache.end()) return it->second;
    if (textureName == "TabletScreen") return cache[textureName] = DrawTabletScreen();
    const std::string kind = "NestTex_";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (textureName.rfind(kind, 0) != 0) return nullptr;
    int n = 0;
    try {
        n = std::stoi(textureName.substr(kind.size()));
    } catch (...) {
        return nullptr;
    }
    // A pale cat would vanish in the straw: its ribbon is its markings' colour.
    Fur fur = FurOf(n);
    auto lightness = [](vec4 c) { return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z; };
    // The weighted sum follows the eye's greater sensitivity to green. The cream coat lies above
    // 0.8 and gets its ginger patch colour as ribbon; the orange coat lies below and keeps its
    // own.
    vec4 ribbon = lightness(fur.fur) > 0.8f ? fur.patch : fur.fur;
    auto texture = DrawNestSide(ribbon);
    texture->name = textureName;
    cache[textureName] = texture;
    return texture;
}

void UIIcons::InstallTextureLoader() {
    // Also makes a second call harmless, since the first one's loader is then found.
    if (AssetManager::HasLoader<engine::Texture>()) return;
    AssetManager::SetLoader<engine::Texture>([](const std::string& path) -> std::shared_ptr<engine::Texture> {
        if (auto file = engine::Resources::FindFile(path, {"png", "jpg"}))
            return engine::Texture::LoadFromFile(*file);
        const std::string folder = "CatTexture/";
        if (path.rfind(folder, 0) == 0) return CatTexture(path.substr(folder.size()));
        // Pairs each decoration folder with the function that draws for it; the folder is stripped
        // before the call, so the function receives the bare name.
        for (const auto& [art, draw] : {std::pair{std::string(DecorateArt::kTextureFolder), &DecorateArt::Texture},
                                        std::pair{std::string(DecorateArt::kIconFolder), &DecorateArt::Icon}})
            if (path.rfind(art, 0) == 0) return draw(path.substr(art.size()));
        return nullptr;
    });
}

void UIIcons::InstallCatSpriteLoader() {
    if (AssetManager::HasLoader<engine::Sprite>()) return;
    AssetManager::SetLoader<engine::Sprite>([](const std::string& path) -> std::shared_ptr<engine::Sprite> {
        // A picture file goes first, so art can replace a drawn cat without a code change.
        if (auto file = engine::Resources::FindFile(path, {"png", "jpg"}))
            return engine::Sprite::FromFileWhenDrawn(*file, path);
        const std::string folder = "CatSprite/";
        if (path.rfind(folder, 0) == 0) return CatSprite(path.substr(folder.size()));
        return nullptr;
    });
}
