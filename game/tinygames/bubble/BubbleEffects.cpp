/*
 * Builds and runs the bursts. KindFor picks the kind for a bubble, Play creates the burst object
 * at a point, and Build reads that kind's look once to create the pieces with random directions,
 * speeds and sizes. From then on Update moves them through Step, where the pieces share one age,
 * and the step that reaches the lifetime destroys the burst object. Looks are given in tiles;
 * Build multiplies them by the tile size, so Step works in the units of the interface.
 */
#include "BubbleEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"

namespace OrbVolley {

namespace {

// How one kind of burst looks.
struct Look {
    // LookOf fills these fields by position, so a field added or moved here needs the same change
    // in each of its rows.
    int count;
    const char* shape;
    float speedMin, speedMax;  // in tiles per second
    float sizeStart, sizeEnd;  // in tiles
    float lifetime;
    float gravity;   // tiles per second squared
    float spin;      // degrees per second, either way
    bool sideways;   // thrown left and right along a row
    bool ring;       // a flash ring grows with the pieces
    glm::vec4 tint;  // colour of the pieces (a Pop uses the bubble's)
    glm::vec4 second;
};

Look LookOf(BubbleBurst::Kind kind) {
    using K = BubbleBurst::Kind;
    switch (kind) {
        case K::Pop:
            // The first tint stays empty because Build puts the bubble's own colour in its place.
            return {10, "circle", 3.0f, 6.5f, 0.36f, 0.08f, 0.5f, 14.0f, 0.0f, false, false, {}, {1, 1, 1, 0.9f}};
        case K::Stone:
            return {7, "rounded", 2.0f, 4.5f, 0.24f, 0.14f, 0.55f, 22.0f, 360.0f, false, false,
                    {0.55f, 0.53f, 0.5f, 1}, {0.38f, 0.36f, 0.34f, 1}};
        case K::Void:
            return {10, "circle", 1.2f, 2.6f, 0.22f, 0.0f, 0.5f, 0.0f, 0.0f, false, true,
                    {0.62f, 0.4f, 0.95f, 0.95f}, {0.25f, 0.12f, 0.35f, 0.9f}};
        case K::Sticky:
            return {6, "circle", 1.5f, 3.5f, 0.3f, 0.1f, 0.5f, 16.0f, 0.0f, false, false,
                    {0.55f, 0.85f, 0.3f, 1}, {0.3f, 0.55f, 0.12f, 1}};
        case K::Ice:
            return {8, "triangle", 3.0f, 6.0f, 0.24f, 0.08f, 0.45f, 18.0f, 540.0f, false, false,
                    {0.78f, 0.93f, 1.0f, 1}, {1, 1, 1, 0.95f}};
        case K::Cloud:
            return {6, "circle", 0.8f, 1.8f, 0.35f, 0.6f, 0.5f, 0.0f, 0.0f, false, false,
                    {1, 1, 1, 0.85f}, {0.92f, 0.95f, 1.0f, 0.8f}};
        case K::Fish:
            return {8, "circle", 2.5f, 5.0f, 0.2f, 0.05f, 0.5f, 16.0f, 0.0f, false, false,
                    {0.45f, 0.8f, 0.95f, 1}, {1, 1, 1, 0.9f}};
        case K::Bomb:
            return {14, "star", 4.0f, 8.0f, 0.38f, 0.1f, 0.6f, 6.0f, 360.0f, false, true,
                    {1.0f, 0.62f, 0.15f, 1}, {1.0f, 0.9f, 0.35f, 1}};
        case K::HorizontalBomb:
            return {18, "pill", 7.0f, 14.0f, 0.9f, 0.2f, 0.5f, 0.0f, 0.0f, true, false,
                    {1.0f, 0.8f, 0.3f, 1}, {1.0f, 0.55f, 0.15f, 1}};
        case K::ColorBomb:
            return {12, "star", 3.0f, 7.0f, 0.34f, 0.08f, 0.6f, 6.0f, 360.0f, false, true,
                    {1.0f, 0.45f, 0.85f, 1}, {1, 1, 1, 0.95f}};
    }
    // Reached only by a value outside the enum. Pop has its own case above, so the call goes one
    // level deep.
    return LookOf(K::Pop);
}

// Gives each burst a number of its own, so two bursts started in the same frame still get
// different seeds.
int BurstCounter() {
    static int made = 0;
    return ++made;
}

}  // namespace

// `kind` is written only when the result is true, so a caller must not use it after false. The
// bubble's cover is not looked at: an Ice or Cloud burst has to be asked for through Play
// directly.
bool BubbleBurst::KindFor(const Bubble& bubble, Kind& kind) {
    switch (bubble.kind) {
        case BubbleKind::Color:
            kind = Kind::Pop;
            return true;
        case BubbleKind::Blocker:
            switch (static_cast<BlockerBubbleType>(bubble.type)) {
                case BlockerBubbleType::Stone:
                    kind = Kind::Stone;
                    return true;
                case BlockerBubbleType::IronBubble:
                    return false;
                case BlockerBubbleType::VoidBubble:
                    kind = Kind::Void;
                    return true;
                case BlockerBubbleType::StickyBubble:
                    kind = Kind::Sticky;
                    return true;
            }
            return false;
        case BubbleKind::Booster:
            // A booster type other than these two shows the plain bomb burst.
            kind = bubble.type == static_cast<int>(BoosterBubbleType::HorizontalBomb) ? Kind::HorizontalBomb
                   : bubble.type == static_cast<int>(BoosterBubbleType::ColorBomb)    ? Kind::ColorBomb
                                                                                      : Kind::Bomb;
            return true;
        case BubbleKind::Collectable:
            kind = Kind::Fish;
            return true;
        case BubbleKind::Special:
        case BubbleKind::Purchasable:
            kind = Kind::Bomb;
            return true;
        case BubbleKind::None:
            break;
    }
    return false;
}

BubbleBurst* BubbleBurst::Play(engine::GameObject* parent, Kind kind, glm::vec2 at, glm::vec4 colour,
                               float tile) {
    if (!parent) return nullptr;
    auto* g = engine::GameObject::Create("Burst", parent);
    auto& rect = engine::RectTransform::Require(*g);
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.sizeDelta = glm::vec2(tile);
    rect.SetAnchoredPosition(at);
    auto* burst = g->AddComponent<BubbleBurst>();
    burst->kind = kind;
    // The kind and the seed must both be set before Build, which chooses the look by the one and
    // draws its random numbers from the other.
    burst->random_.seed(MixedSeed(static_cast<unsigned>(BurstCounter())));
    burst->Build(colour, tile);
    return burst;
}

void BubbleBurst::Build(glm::vec4 colour, float tile) {
    const Look look = LookOf(kind);
    lifetime = look.lifetime;
    gravity = look.gravity * tile;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const glm::vec4 first = kind == Kind::Pop ? colour : look.tint;
    auto add = [this, tile](const char* shape, glm::vec4 tint, float size) {
        auto* g = engine::GameObject::Create("Piece", gameObject());
        auto& rect = engine::RectTransform::Require(*g);
        rect.sizeDelta = glm::vec2(size * tile);
        auto* image = g->AddComponent<engine::Image>();
        image->sprite = engine::ShapeSprites::Get(shape);
        image->color = tint;
        image->raycastTarget = false;
        Piece p;
        p.image = image;
        p.baseAlpha = tint.w;
        pieces.push_back(p);
        // Points into a growing vector: the next add may move the pieces, so each pointer is used
        // up before add is called again.
        return &pieces.back();
    };
    // The ring gets no speed or spin of its own; it grows from 0.6 to 2.6 tiles over the burst's
    // life.
    if (look.ring) {
        Piece* ring = add("ring", look.second, 0.6f);
        ring->startSize = 0.6f * tile;
        ring->endSize = 2.6f * tile;
    }
    for (int i = 0; i < look.count; ++i) {
        // Each piece gets its own slice of the circle and starts somewhere in the first 60% of it,
        // so the pieces look random yet leave no large hole. With 10 pieces a slice is 36°, and
        // piece 3 flies at 108° to 129.6°.
        float angle = 6.2831853f * (static_cast<float>(i) + unit(random_) * 0.6f) / static_cast<float>(look.count);
        float speed = (look.speedMin + (look.speedMax - look.speedMin) * unit(random_)) * tile;
        glm::vec2 dir{std::cos(angle), std::sin(angle)};
        // Even pieces go right and odd ones left, with a rise or fall of at most an eighth of
        // their speed.
        if (look.sideways) dir = {i % 2 == 0 ? 1.0f : -1.0f, (unit(random_) - 0.5f) * 0.25f};
        // Pieces 2, 5, 8 and so on take the second colour.
        Piece* p = add(look.shape, i % 3 == 2 ? look.second : first, look.sizeStart);
        p->velocity = dir * speed;
        p->spin = look.spin * (unit(random_) < 0.5f ? -1.0f : 1.0f);
        // Start sizes vary from 75% to 125% of the look's size: 0.36 tiles becomes 0.27 to 0.45.
        p->startSize = look.sizeStart * tile * (0.75f + 0.5f * unit(random_));
        p->endSize = look.sizeEnd * tile;
        if (look.sideways) {
            p->aspect = 0.35f;
            // Replaces the end size from the look, so a streak shrinks to 30% of its own random
            // start.
            p->endSize = p->startSize * 0.3f;
        }
    }
    // A step of no time moves nothing but gives the pieces their varied size and their shape
    // before the first Update. It cannot end the burst, as the lifetimes in LookOf are all above
    // 0.
    Step(0.0f);
}

void BubbleBurst::Update() {
    Step(engine::Time::deltaTime());
}

void BubbleBurst::Step(float dt) {
    age += dt;
    // The share of life used up, from 0 to 1; the small floor avoids a division by zero. At 0.75 a
    // piece has half of its base opacity left.
    float t = std::clamp(age / std::max(lifetime, 1e-3f), 0.0f, 1.0f);
    for (Piece& p : pieces) {
        auto& rect = engine::RectTransform::Require(*p.image->gameObject());
        p.velocity.y -= gravity * dt;
        rect.localPosition += glm::vec3(p.velocity * dt, 0.0f);
        float size = p.startSize + (p.endSize - p.startSize) * t;
        rect.sizeDelta = {size, size * p.aspect};
        if (p.spin != 0.0f)
            rect.localRotation = rect.localRotation * glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, p.spin * dt)));
        // Full opacity for the first half of its life, then fading out.
        p.image->SetAlpha(p.baseAlpha * (t < 0.5f ? 1.0f : std::max(0.0f, 2.0f - 2.0f * t)));
    }
    // Comes after the loop because it destroys the object that owns the pieces. By now t is 1 and
    // their opacity 0, so nothing vanishes abruptly.
    if (Finished()) engine::Object::Destroy(gameObject());
}

}  // namespace OrbVolley
