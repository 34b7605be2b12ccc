/*
 * Builds one-shot particle effects and the three small pictures some of them draw. Each builder
 * starts from NewEffect, which hands back a stopped system without steady emission, and then fills
 * in timing, sizes, colours and bursts. Nothing is emitted until the caller passes the result to
 * Restart or PlayAt. The pictures are computed pixel by pixel on first use, and one shared copy is
 * handed out afterwards. Every builder call adds another child object, so keep the pointer and
 * replay it instead of building again.
 */
#include "ParticleEffects.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"

using engine::ParticleSystem;

namespace {
// Coverage of a pixel by a shape given as a signed distance (negative inside), softened over a pixel.
uint8_t Coverage(float signedDistance) {
    // A pixel centre exactly on the edge gives 0.5, stored as 128; half a pixel inside gives 255
    // and half a pixel outside gives 0. The clamp keeps the value within a byte.
    return static_cast<uint8_t>(std::lround(255.0f * std::clamp(0.5f - signedDistance, 0.0f, 1.0f)));
}

// Common start of all the builders. With the rate at zero, only bursts emit particles unless a
// builder sets a rate of its own, as Confetti does.
ParticleSystem* NewEffect(engine::GameObject* parent, const std::string& name) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* effect = object->AddComponent<ParticleSystem>();
    effect->loop = false;
    effect->playOnAwake = false;
    effect->rateOverTime = 0.0f;
    effect->Stop();
    return effect;
}

// Splits 0xRRGGBB into components from 0 to 1: 0xFFC733 becomes 1.0, 0.78, 0.2. Alpha is not part
// of the hex value and is passed separately.
glm::vec4 Rgb(int hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

// Distance from p to a five-pointed star of outer radius r (inner radius 0.45 r), centred at the origin.
float StarDistance(glm::vec2 p, float r) {
    const float inner = 0.45f * r;
    // Inside test by the polygon's edges; distance by the nearest edge.
    glm::vec2 corners[10];
    // Corners lie 36 degrees apart, even ones on the outer radius and odd ones on the inner. The
    // first is at 90 degrees, so one tip points along +y.
    for (int i = 0; i < 10; ++i) {
        float angle = glm::half_pi<float>() + i * glm::pi<float>() / 5.0f;
        float radius = i % 2 == 0 ? r : inner;
        corners[i] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    float nearest = 1e9f;
    bool inside = false;
    for (int i = 0, j = 9; i < 10; j = i++) {
        glm::vec2 a = corners[j], b = corners[i];
        glm::vec2 ab = b - a;
        // Projects p onto the edge; the clamp keeps the nearest point between the two corners. The
        // division needs edges of non-zero length, so r must be greater than 0.
        float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(p - (a + ab * t)));
        // Even-odd rule: each edge crossed on the way from p towards +x flips the flag. The first
        // test skips horizontal edges, so b.y - a.y is never zero in the division, and it counts a
        // corner level with p consistently for the two edges that meet there.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * ab.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
}
}  // namespace

std::shared_ptr<engine::Texture> ParticleEffects::StarTexture() {
    // The static local is initialised once, on the first call. All callers share the same texture,
    // so changing its pixels would change every effect that uses it.
    static auto texture = [] {
        constexpr int n = 64;
        auto t = std::make_shared<engine::Texture>(n, n);
        t->name = "ParticleStar";
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Takes the pixel centre relative to the middle of the picture and flips y, so row
                // 0 has p.y = 31.5 and the star's upper tip lies towards row 0.
                glm::vec2 p{x + 0.5f - n / 2.0f, n / 2.0f - (y + 0.5f)};
                // The radius is 30.08 of the 32 pixels available, which leaves room for the
                // softened edge. The colour is white throughout; only alpha carries the shape.
                t->SetPixel(x, y, {255, 255, 255, Coverage(StarDistance(p, n * 0.47f))});
            }
        return t;
    }();
    return texture;
}

std::shared_ptr<engine::Texture> ParticleEffects::TwinkleTexture() {
    // A four-pointed glint with a soft glow round its centre.
    static auto texture = [] {
        constexpr int n = 64;
        auto t = std::make_shared<engine::Texture>(n, n);
        t->name = "ParticleTwinkle";
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Distances from the centre as fractions of the half width, from about 0.016
                // beside the middle to 0.984 at the border.
                float dx = std::abs((x + 0.5f) / n * 2 - 1), dy = std::abs((y + 0.5f) / n * 2 - 1);
                // Square roots make the value fall off slowly along the axes and fast on the
                // diagonals: at dx 0.5 and dy 0.016 about 0.08 is left, while dx = dy = 0.25
                // already gives 0.
                float rays = std::max(0.0f, 1.0f - (std::sqrt(dx) + std::sqrt(dy)) * 1.1f);  // astroid
                // The round glow ends at 1 / 2.2, about 0.45 of the half width.
                float glow = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) * 2.2f);
                // The sum passes 1 near the centre, where the rays alone reach about 1.8, so
                // without the clamp the conversion to a byte would overflow.
                float a = std::clamp(rays * 2.5f + glow * glow, 0.0f, 1.0f);
                t->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(255 * a))});
            }
        return t;
    }();
    return texture;
}

std::shared_ptr<engine::Texture> ParticleEffects::ConfettiTexture() {
    // A handful of small coloured paper strips, so one particle reads as a sprinkle of confetti.
    static auto texture = [] {
        constexpr int n = 64;
        auto t = std::make_shared<engine::Texture>(n, n);
        t->name = "ParticleConfetti";
        // The loop below reads alpha back and writes only where a strip covers more, so the
        // picture has to start fully transparent.
        t->Fill({0, 0, 0, 0});
        struct Strip {
            float x, y, w, h, angle;
            engine::Texture::Color32 color;
        };
        const Strip strips[] = {
            {14, 14, 14, 6, 0.5f, {255, 84, 104, 255}},  {44, 16, 12, 6, -0.7f, {255, 206, 64, 255}},
            {30, 34, 14, 6, 1.2f, {80, 190, 255, 255}},  {12, 48, 12, 6, -0.3f, {120, 220, 110, 255}},
            {48, 46, 14, 6, 0.9f, {190, 120, 255, 255}},
        };
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                for (const Strip& s : strips) {
                    float px = x + 0.5f - s.x, py = y + 0.5f - s.y;
                    float c = std::cos(s.angle), sn = std::sin(s.angle);
                    // Turns the offset from the strip's centre into the strip's own axes, u along
                    // its width and v along its height.
                    float u = px * c + py * sn, v = -px * sn + py * c;
                    // Signed distance to the rectangle, negative inside: the centre of a 14 by 6
                    // strip gives max(-7, -3) = -3.
                    float d = std::max(std::abs(u) - s.w / 2, std::abs(v) - s.h / 2);
                    uint8_t a = Coverage(d);
                    // Where strips meet, the one with the greater coverage takes the pixel; on a
                    // tie the earlier strip keeps it. Colours are not blended.
                    if (a > t->GetPixel(x, y).a) t->SetPixel(x, y, {s.color.r, s.color.g, s.color.b, a});
                }
        return t;
    }();
    return texture;
}

ParticleSystem* ParticleEffects::GiftBoxSparkle(engine::GameObject* parent, GiftBoxType type) {
    static const char* names[] = {"GiftBoxOpenEffect_Normal", "GiftBoxOpenEffect_Coin",
                                  "GiftBoxOpenEffect_Christmas"};
    // The enum's numeric value picks the name, so the order of the names must follow the enum. The
    // clamp keeps the index inside the array.
    int index = std::clamp(static_cast<int>(type), 0, 2);
    ParticleSystem* e = NewEffect(parent, names[index]);
    e->duration = 0.6f;
    e->shape = ParticleSystem::Shape::Sphere;
    e->shapeRadius = 0.08f;
    e->startLifetime = {0.6f, 1.1f};
    e->startSpeed = {0.6f, 1.4f};
    e->startSize = {0.06f, 0.15f};
    e->gravityModifier = 0.12f;
    // The second burst comes well within the 0.6 s duration; together they make 54 particles.
    e->bursts = {{0.0f, 36}, {0.15f, 18}};
    e->texture = TwinkleTexture();
    e->colorOverLifetime = true;
    switch (type) {
        case GiftBoxType::Coin:
            e->startColor = Rgb(0xFFC733);
            e->colorOverLifetimeStart = glm::vec4(1.0f);
            e->colorOverLifetimeEnd = glm::vec4(1.0f, 0.7f, 0.3f, 0.0f);
            break;
        case GiftBoxType::Christmas:
            // The start colour stays neutral because the hue change from red to green lies in the
            // lifetime colours; the other two types carry their main hue in startColor.
            e->startColor = glm::vec4(1.0f);
            e->colorOverLifetimeStart = Rgb(0xFF3B3B);
            e->colorOverLifetimeEnd = Rgb(0x2FD15A, 0.0f);
            break;
        case GiftBoxType::Normal:
        default:
            e->startColor = Rgb(0xFFF1A8);
            e->colorOverLifetimeStart = glm::vec4(1.0f);
            e->colorOverLifetimeEnd = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
            break;
    }
    return e;
}

ParticleSystem* ParticleEffects::RubbishDust(engine::GameObject* parent) {
    // No texture is set here, nor in Transition, DisappearPuff and WaterSplash, so these keep
    // whatever the component starts with.
    ParticleSystem* e = NewEffect(parent, "PickRubbishEffect");
    e->duration = 0.4f;
    e->shape = ParticleSystem::Shape::Sphere;
    e->shapeRadius = 0.05f;
    e->startLifetime = {0.45f, 0.8f};
    e->startSpeed = {0.15f, 0.45f};
    e->startSize = {0.08f, 0.18f};
    e->gravityModifier = -0.02f;  // drifts up a little
    e->startColor = Rgb(0xB8A48C, 0.85f);
    e->colorOverLifetime = true;
    e->colorOverLifetimeStart = glm::vec4(1.0f);
    e->colorOverLifetimeEnd = glm::vec4(1.1f, 1.1f, 1.1f, 0.0f);
    e->bursts = {{0.0f, 14}};
    return e;
}

ParticleSystem* ParticleEffects::Transition(engine::GameObject* parent) {
    ParticleSystem* e = NewEffect(parent, "TransitionsEffect");
    e->duration = 1.0f;
    e->shape = ParticleSystem::Shape::Sphere;
    e->shapeRadius = 4.0f;
    e->startLifetime = {0.8f, 1.3f};
    e->startSpeed = {0.5f, 2.0f};
    e->startSize = {0.8f, 2.2f};
    e->startColor = Rgb(0xDDF4FF, 0.9f);
    e->colorOverLifetime = true;
    e->colorOverLifetimeStart = glm::vec4(1.0f);
    e->colorOverLifetimeEnd = Rgb(0x9FDcff, 0.0f);
    e->bursts = {{0.0f, 70}, {0.25f, 40}};
    // The bursts add up to 110 particles, and those of the first live at least 0.8 s, so they are
    // still there when the second comes at 0.25 s. A limit under 110 would cut it short.
    e->maxParticles = 200;
    return e;
}

ParticleSystem* ParticleEffects::DisappearPuff(engine::GameObject* parent) {
    ParticleSystem* e = NewEffect(parent, "DisappearEffect");
    e->duration = 0.5f;
    e->shape = ParticleSystem::Shape::Sphere;
    e->shapeRadius = 0.3f;
    e->startLifetime = {0.4f, 0.7f};
    e->startSpeed = {1.0f, 2.2f};
    e->startSize = {0.25f, 0.55f};
    e->startColor = Rgb(0xFFFFFF, 0.95f);
    e->colorOverLifetime = true;
    e->colorOverLifetimeStart = glm::vec4(1.0f);
    e->colorOverLifetimeEnd = Rgb(0xA8E6FF, 0.0f);
    // With a single burst at the start and no steady rate, the last particle is gone after at most
    // 0.7 s.
    e->bursts = {{0.0f, 24}};
    return e;
}

ParticleSystem* ParticleEffects::WaterSplash(engine::GameObject* parent) {
    ParticleSystem* e = NewEffect(parent, "ClickWaterEffect");
    // The cone opens along +z: turned to open upwards.
    e->transform().SetLocalEulerAngles(glm::vec3(-90.0f, 0.0f, 0.0f));
    e->duration = 0.3f;
    e->shape = ParticleSystem::Shape::Cone;
    e->shapeRadius = 0.15f;
    e->coneAngle = 35.0f;
    e->startLifetime = {0.45f, 0.75f};
    e->startSpeed = {2.5f, 4.5f};
    e->startSize = {0.12f, 0.25f};
    e->gravityModifier = 0.9f;
    e->startColor = Rgb(0x6FD0FF);
    e->colorOverLifetime = true;
    e->colorOverLifetimeStart = glm::vec4(1.0f);
    e->colorOverLifetimeEnd = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    e->bursts = {{0.0f, 30}};
    return e;
}

ParticleSystem* ParticleEffects::PraiseStars(engine::GameObject* parent) {
    ParticleSystem* e = NewEffect(parent, "PraiseEffect");
    e->duration = 0.8f;
    e->shape = ParticleSystem::Shape::Sphere;
    e->shapeRadius = 0.4f;
    e->startLifetime = {0.9f, 1.4f};
    e->startSpeed = {1.5f, 3.0f};
    e->startSize = {0.3f, 0.55f};
    e->gravityModifier = 0.25f;
    e->startColor = Rgb(0xFFD23F);
    e->texture = StarTexture();
    e->colorOverLifetime = true;
    e->colorOverLifetimeStart = glm::vec4(1.0f);
    e->colorOverLifetimeEnd = glm::vec4(1.0f, 0.85f, 0.6f, 0.0f);
    e->bursts = {{0.0f, 14}, {0.2f, 8}};
    return e;
}

ParticleSystem* ParticleEffects::Confetti(engine::GameObject* parent) {
    ParticleSystem* e = NewEffect(parent, "FootBallEffect");
    // The same turn as in WaterSplash: -90 degrees about x carries the cone's +z axis onto +y.
    e->transform().SetLocalEulerAngles(glm::vec3(-90.0f, 0.0f, 0.0f));
    e->duration = 1.2f;
    e->shape = ParticleSystem::Shape::Cone;
    e->shapeRadius = 0.5f;
    e->coneAngle = 40.0f;
    e->startLifetime = {1.6f, 2.4f};
    e->startSpeed = {5.0f, 8.0f};
    e->startSize = {0.35f, 0.6f};
    e->gravityModifier = 0.6f;
    e->startColor = glm::vec4(1.0f);
    e->texture = ConfettiTexture();
    e->colorOverLifetime = true;
    e->colorOverLifetimeStart = glm::vec4(1.0f);
    e->colorOverLifetimeEnd = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    // Replaces the zero rate from NewEffect: 40 per second over 1.2 s adds about 48 particles to
    // the burst of 40, well below the limit of 300.
    e->rateOverTime = 40.0f;
    e->bursts = {{0.0f, 40}};
    e->maxParticles = 300;
    return e;
}

// Clearing between Stop and Play removes particles still alive from the last run, so quick repeats
// do not pile up. A null effect is ignored.
void ParticleEffects::Restart(ParticleSystem* effect) {
    if (!effect) return;
    effect->Stop();
    effect->Clear();
    effect->Play();
}

void ParticleEffects::PlayAt(ParticleSystem* effect, const glm::vec3& position) {
    if (!effect) return;
    // Moved before the restart, so that the burst at time 0 already comes from the new place.
    effect->transform().SetPosition(position);
    Restart(effect);
}
