/*
 * Paints the bath pictures from distance shapes, laying each shape over the ones before it. Of
 * looks up a cat's two colours, hands them to the Draw functions and caches the result by cat id.
 * MaterialColor leaves its output alone when it fails, so the default colours set by Of survive.
 * Mud, Drop and Foam depend on no cat and are each drawn at their first use. Body, hair, fluff and
 * foam share one 440 x 470 canvas and must keep its coordinates to line up.
 */
#include "BathCatPictures.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "CareIcons.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "game/foundation/CatMaterialExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/ui/IconPainter.h"

using glm::vec2;
using glm::vec4;
using P = IconPainter;

namespace {
const vec4 kBathInk = P::Hex(0x5A3A22);

// Scales the colour and keeps the alpha: 0.72 darkens by 28 percent without making the fur
// see-through.
vec4 Shade(vec4 c, float by) {
    return vec4(glm::vec3(c) * by, c.w);
}

// The body's outline in the body picture: a pear of a body under a round head with two ears.
P::Distance Silhouette() {
    // y grows downwards. The head spans y 58 to 282 and the body 205 to 455, so they overlap and
    // the union has no gap at the neck. Foam is cut to this same shape, so a change here moves
    // both pictures.
    P::Distance body = P::Ellipse({220, 330}, {150, 125});
    P::Distance head = P::Ellipse({220, 170}, {130, 112});
    P::Distance earL = P::Triangle({112, 120}, {100, 20}, {190, 78});
    P::Distance earR = P::Triangle({328, 120}, {340, 20}, {250, 78});
    return P::Union(P::Union(body, head), P::Union(earL, earR));
}

std::shared_ptr<engine::Sprite> DrawBody(int id, vec4 fur) {
    P p(440, 470);
    P::Distance outline = Silhouette();
    // The grown shape goes down first and the fur covers its middle, which leaves an ink rim 5
    // wide.
    p.Fill(P::Grow(outline, 5), kBathInk);
    p.FillGradient(outline, glm::mix(fur, vec4(1.0f), 0.12f), Shade(fur, 0.9f));
    vec4 patch = Shade(fur, 0.72f);
    p.Fill(P::Ellipse({150, 150}, {55, 45}), patch);  // a marking over one eye
    // Each stripe sits 34 lower than the one before and starts 10 further right: the last runs
    // from (320, 318) to (350, 330).
    for (int i = 0; i < 3; ++i)                       // stripes on the back
        p.Fill(P::Segment({300.0f + 10.0f * i, 250.0f + 34.0f * i}, {350.0f, 262.0f + 34.0f * i}, 9), patch);
    p.Fill(P::Triangle({120, 112}, {110, 42}, {176, 84}), P::Hex(0xF4A6B8));
    p.Fill(P::Triangle({320, 112}, {330, 42}, {264, 84}), P::Hex(0xF4A6B8));
    p.Fill(P::Ellipse({220, 350}, {85, 95}), vec4(1.0f, 0.97f, 0.93f, 0.9f));   // belly
    p.Fill(P::Ellipse({220, 222}, {60, 40}), vec4(1.0f, 0.98f, 0.95f, 0.95f));  // muzzle
    p.Fill(P::Triangle({206, 200}, {234, 200}, {220, 216}), P::Hex(0xF07A8A));
    p.Fill(P::Segment({220, 216}, {204, 232}, 3), kBathInk);
    p.Fill(P::Segment({220, 216}, {236, 232}, 3), kBathInk);
    // Mirrors each part about x = 220: the upper whisker runs from x 160 to 95 on one side and
    // from 280 to 345 on the other.
    for (float side : {-1.0f, 1.0f}) {
        p.Fill(P::Segment({220 + side * 60, 214}, {220 + side * 125, 200}, 2), kBathInk);
        p.Fill(P::Segment({220 + side * 60, 228}, {220 + side * 122, 236}, 2), kBathInk);
        p.Fill(P::Ellipse({220 + side * 85, 235}, {18, 10}), P::Hex(0xFF9AA8, 0.55f));
        // With its rim the paw reaches y 440 + 26 + 4 = 470, the bottom edge of the canvas, so
        // there is no room to move it lower.
        p.Fill(P::Grow(P::Ellipse({220 + side * 70, 440}, {42, 26}), 4), kBathInk);  // paws
        p.Fill(P::Ellipse({220 + side * 70, 440}, {42, 26}), glm::mix(fur, vec4(1.0f), 0.35f));
    }
    return CareIcons::Finish(p, "Bath_Cat" + std::to_string(id) + "_Body");
}

std::shared_ptr<engine::Sprite> DrawEye(int id, vec4 iris, bool left) {
    P p(72, 72);
    p.Fill(P::Circle({36, 36}, 32), kBathInk);
    p.Fill(P::Circle({36, 36}, 28), P::Hex(0xFFFFFF));
    p.Fill(P::Circle({36, 38}, 20), iris);
    p.Fill(P::Ellipse({36, 38}, {8, 15}), P::Hex(0x1A1410));
    // The highlight lies 6 to the right of the centre in the left eye and 6 to the left in the
    // right eye, so the pair is symmetrical.
    p.Fill(P::Circle({left ? 42.0f : 30.0f, 28}, 6), P::Hex(0xFFFFFF));
    return CareIcons::Finish(p, "Bath_Cat" + std::to_string(id) + (left ? "_EyeLeft" : "_EyeRight"));
}

std::shared_ptr<engine::Sprite> DrawTail(int id, vec4 fur) {
    P p(150, 280);
    // Two thick strokes meet at (70, 150) and a circle rounds off the tip; joined into one shape,
    // they get a single rim with no ink across the joints.
    P::Distance tail =
        P::Union(P::Union(P::Segment({42, 250}, {70, 150}, 22), P::Segment({70, 150}, {110, 50}, 20)),
                 P::Circle({112, 44}, 24));
    p.Fill(P::Grow(tail, 5), kBathInk);
    p.Fill(tail, fur);
    p.Fill(P::Circle({112, 44}, 18), Shade(fur, 0.72f));
    return CareIcons::Finish(p, "Bath_Cat" + std::to_string(id) + "_Tail");
}

// Long tufts all over the body, in a paler shade of the fur.
std::shared_ptr<engine::Sprite> DrawHair(int id, vec4 fur) {
    P p(440, 470);
    std::vector<P::Distance> edges, tufts;
    for (int ring = 0; ring < 3; ++ring)
        for (int i = 0; i < 14; ++i) {
            // Fourteen tufts per ring stand about 25.7 degrees apart, and each ring is turned half
            // a step further, so ring 1 fills the gaps of ring 0. The first tuft of ring 0 has
            // angle 0 and runs from (280, 300) to (310, 300).
            float a = 6.2831853f * (i + 0.5f * ring) / 14.0f;
            vec2 c{220.0f + std::cos(a) * (60.0f + 40.0f * ring),
                   300.0f + std::sin(a) * (50.0f + 38.0f * ring)};
            vec2 tip = c + vec2(std::cos(a), std::sin(a)) * 30.0f;
            edges.push_back(P::Segment(c, tip, 13));
            tufts.push_back(P::Segment(c, tip, 10));
        }
    // All edges are painted before any tuft. Painted tuft by tuft, the dark edge of one would cut
    // across its neighbour.
    p.Fill(P::Nearest(edges), Shade(fur, 0.8f));
    p.Fill(P::Nearest(tufts), glm::mix(fur, vec4(1.0f), 0.3f));
    return CareIcons::Finish(p, "Bath_Cat" + std::to_string(id) + "_Hair");
}

// The sheen of freshly dried fur: a soft halo round the outline.
std::shared_ptr<engine::Sprite> DrawFluff(int id, vec4 fur) {
    P p(440, 470);
    std::vector<P::Distance> puffs;
    for (int i = 0; i < 26; ++i) {
        float a = 6.2831853f * i / 26.0f;
        // With y pointing down, a negative sine is the upper half of the circle: those puffs
        // follow the head's ellipse, the others the body's. Both radii are 2 or 3 short of the
        // silhouette's, so the puffs straddle its edge.
        bool head = std::sin(a) < 0.0f;
        vec2 c = head ? vec2(220.0f + std::cos(a) * 128.0f, 170.0f + std::sin(a) * 110.0f)
                      : vec2(220.0f + std::cos(a) * 148.0f, 330.0f + std::sin(a) * 122.0f);
        puffs.push_back(P::Circle(c, 16));
    }
    p.Fill(P::Nearest(puffs), vec4(glm::vec3(glm::mix(fur, vec4(1.0f), 0.6f)), 0.7f));
    return CareIcons::Finish(p, "Bath_Cat" + std::to_string(id) + "_Fluff");
}
}  // namespace

// `out` is written only after every check has passed. Three numbers are needed; a fourth entry is
// ignored, since the alpha is set to 1.
bool BathCatPictures::MaterialColor(const std::string& material, glm::vec4& out) {
    auto text = engine::Resources::LoadText("CatMat/" + material);
    if (!text) return false;
    std::string error;
    auto parsed = engine::ParseJson(*text, error);
    if (!parsed) return false;
    const nlohmann::json& doc = *parsed;
    auto color = doc.value("colors", nlohmann::json::object()).value("_BaseColor", nlohmann::json());
    if (!color.is_array() || color.size() < 3) return false;
    for (int i = 0; i < 3; ++i)
        if (!color[static_cast<size_t>(i)].is_number()) return false;
    out = {color[0].get<float>(), color[1].get<float>(), color[2].get<float>(), 1.0f};
    return true;
}

const BathCatPictures& BathCatPictures::Of(int catId) {
    // A std::map keeps its entries in place as others are added, so the returned reference stays
    // good when more cats are drawn.
    static std::map<int, BathCatPictures> cache;
    if (auto it = cache.find(catId); it != cache.end()) return it->second;
    BathCatPictures pictures;
    // These colours stand when there is no table, no row, or no readable material.
    pictures.furColor = P::Hex(0xF6A44C);
    pictures.eyeColor = P::Hex(0x6DBE5A);
    // Loaded at the first uncached cat and then kept; a failed load is kept as well and not tried
    // again.
    static auto table = DataAssetManager::LoadAsset<CatMaterialExcelData>();
    const CatMaterialExcelItem* row = table ? table->GetExcelItem(catId) : nullptr;
    if (!row && table) row = table->GetExcelItem(1);
    if (row) {
        // The results are ignored on purpose: body and eye fall back separately, so an unreadable
        // eye material still leaves the cat its own fur.
        MaterialColor(row->body_Standard, pictures.furColor);
        MaterialColor(row->eye_left, pictures.eyeColor);
    }
    pictures.body = DrawBody(catId, pictures.furColor);
    pictures.leftEye = DrawEye(catId, pictures.eyeColor, true);
    pictures.rightEye = DrawEye(catId, pictures.eyeColor, false);
    pictures.tail = DrawTail(catId, pictures.furColor);
    pictures.hair = DrawHair(catId, pictures.furColor);
    pictures.fluff = DrawFluff(catId, pictures.furColor);
    // Stored under the asked id even when row 1 supplied the colours, so the next request finds it
    // without drawing again.
    return cache[catId] = pictures;
}

std::shared_ptr<engine::Sprite> BathCatPictures::Mud() {
    // The initialiser of a local static runs once, so later calls return the same sprite.
    static std::shared_ptr<engine::Sprite> sprite = [] {
        P p(120, 90);
        p.Fill(P::Union(P::Ellipse({60, 50}, {46, 30}),
                        P::Union(P::Circle({30, 32}, 20), P::Circle({88, 36}, 18))),
               P::Hex(0x7A5230));
        p.Fill(P::Circle({44, 40}, 8), P::Hex(0x9A6E45));
        p.Fill(P::Circle({80, 58}, 6), P::Hex(0x5E3D22));
        return CareIcons::Finish(p, "Bath_Mud");
    }();
    return sprite;
}

std::shared_ptr<engine::Sprite> BathCatPictures::Drop() {
    static std::shared_ptr<engine::Sprite> sprite = [] {
        P p(48, 64);
        P::Distance drop = P::Union(P::Circle({24, 42}, 18), P::Triangle({8, 36}, {40, 36}, {24, 2}));
        p.Fill(P::Grow(drop, 2), P::Hex(0x3E8FD6));
        p.Fill(drop, P::Hex(0x9FD8FF));
        p.Fill(P::Ellipse({18, 40}, {5, 8}), P::Hex(0xFFFFFF, 0.8f));
        return CareIcons::Finish(p, "Bath_Drop");
    }();
    return sprite;
}

std::shared_ptr<engine::Sprite> BathCatPictures::Foam() {
    static std::shared_ptr<engine::Sprite> sprite = [] {
        P p(440, 470);
        P::Distance outline = Silhouette();
        std::vector<P::Distance> bubbles, shines;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                // Odd rows shift by 22, nearly half the step of 48, so bubbles sit between those
                // of the row above. Row 1 starts at (52, 72), and a radius of 30 makes neighbours
                // in a row overlap.
                vec2 c{30.0f + x * 48.0f + (y % 2) * 22.0f, 20.0f + y * 52.0f};
                bubbles.push_back(P::Circle(c, 30.0f));
                shines.push_back(P::Circle(c + vec2(-9, -9), 6));
            }
        // The larger of two distances is the overlap of two shapes: a point 4 inside a bubble but
        // 3 outside the cat gets 3 and stays unpainted. The outline's bounds and slope are handed
        // on with the new shape.
        auto inside = [outline](P::Distance d) {  // never nearer than the outline
            return P::Distance([d, outline](vec2 q) { return std::max(d(q), outline(q)); }, outline.min,
                               outline.max, outline.slope);
        };
        p.Fill(inside(P::Nearest(bubbles)), vec4(1.0f, 1.0f, 1.0f, 0.92f));
        p.Fill(inside(P::Nearest(shines)), P::Hex(0xDDF3FF));
        return CareIcons::Finish(p, "Bath_Foam");
    }();
    return sprite;
}
