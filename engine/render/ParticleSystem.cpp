/*
 * Emits, ages and draws particles as quads that face the camera. Update drives Simulate, which
 * first moves and removes live particles, then emits new ones from the rate and the bursts; Emit
 * caps their number and EmitOne sets each one up. AppendDraws rebuilds quads_ from particles_ for
 * the camera it is given. Particles are stored in world space or in the object's own space
 * according to worldSpace, and bounds and AppendDraws convert the latter on reading.
 */
#include "ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "Camera.h"
#include "RenderQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// A white dot fading out towards its rim.
std::shared_ptr<Texture> SoftDot() {
    static auto dot = [] {
        constexpr int n = 32;
        auto t = std::make_shared<Texture>(n, n);
        t->name = "ParticleDot";
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // d is 0 at the centre and 1 at the rim; the corners lie beyond 1 and clamp to
                // clear. The square root keeps the dot fuller: d = 0.75 gives a = 0.25 and an
                // alpha of 127.5, rounded to 128.
                float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                t->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(255.0f * std::sqrt(a)))});
            }
        return t;
    }();
    return dot;
}

uint32_t NextSeed() {
    static uint32_t counter = 0;
    // The multiplier is odd, so different counter values give different seeds even when the
    // product wraps. Systems created in the same order get the same seeds on each run.
    return 0x9e3779b9u * ++counter;
}
}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) {
    quads_.dynamic = true;
}

float ParticleSystem::Draw(const Range& r) {
    if (r.max <= r.min) return r.min;
    return std::uniform_real_distribution<float>(r.min, r.max)(random_);
}

void ParticleSystem::Play() {
    // A looping system that is already playing carries on undisturbed; a non-looping one starts
    // its clock again and keeps its live particles.
    if (playing_ && loop) return;
    playing_ = true;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
}

void ParticleSystem::Stop() {
    // Live particles still move and age out, because Simulate handles them before it looks at
    // playing_.
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    int room = std::max(0, maxParticles - particleCount());
    for (int i = 0; i < std::min(count, room); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto randomDirection = [&] {
        // A uniform z with a uniform angle spreads directions evenly over the sphere; two uniform
        // angles would crowd the poles.
        float z = unit(random_) * 2.0f - 1.0f, phi = unit(random_) * glm::two_pi<float>();
        float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return glm::vec3(r * std::cos(phi), r * std::sin(phi), z);
    };
    glm::vec3 pos{0.0f}, dir{0, 0, 1};
    switch (shape) {
        case Shape::Point:
            dir = randomDirection();
            break;
        case Shape::Sphere:
            dir = randomDirection();
            // The cube root fills the volume evenly: a draw of 1/8 lands at half the radius, which
            // encloses an eighth of the ball.
            pos = dir * shapeRadius * std::cbrt(unit(random_));
            break;
        case Shape::Cone: {
            float azimuth = unit(random_) * glm::two_pi<float>();
            float share = std::sqrt(unit(random_));  // uniform over the disc
            glm::vec2 radial{std::cos(azimuth), std::sin(azimuth)};
            pos = glm::vec3(radial * shapeRadius * share, 0.0f);
            // The same share sets both offset and lean: with a coneAngle of 30, a share of 0.5
            // starts halfway out and leans 15 degrees, while the middle goes straight along z.
            float tilt = glm::radians(coneAngle) * share;
            dir = glm::vec3(radial * std::sin(tilt), std::cos(tilt));
            break;
        }
    }
    Particle p{};
    if (worldSpace) {
        pos = glm::vec3(transform().localToWorldMatrix() * glm::vec4(pos, 1.0f));
        // Rotation alone, so the object's scale moves the starting point but leaves the speed as
        // drawn.
        dir = transform().rotation() * dir;
    }
    p.position = pos;
    p.velocity = dir * Draw(startSpeed);
    p.size = Draw(startSize);
    p.lifetime = std::max(1e-3f, Draw(startLifetime));
    p.age = 0.0f;
    p.startColor = startColor;
    p.color = colorOverLifetime ? startColor * colorOverLifetimeStart : startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    float fall = 9.81f * gravityModifier * seconds;
    for (auto& p : particles_) {
        p.age += seconds;
        p.velocity.y -= fall;
        p.position += p.velocity * seconds;
        if (colorOverLifetime) {
            float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
            p.color =
                p.startColor * (colorOverLifetimeStart + (colorOverLifetimeEnd - colorOverLifetimeStart) * t);
        }
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (!playing_) return;
    // The floor keeps the wrapping loop below finite when duration is zero.
    float cycle = std::max(duration, 0.01f);
    if (isEmitting()) {
        float emitSeconds = loop ? seconds : std::min(seconds, cycle - time_);
        // The carry holds the fraction between steps: at 10 per second and steps of 0.25, the
        // first gives 2.5, emits 2 and keeps 0.5, and the next reaches 3 and emits 3. Without it,
        // low rates would emit nothing on short frames.
        emitCarry_ += rateOverTime * emitSeconds;
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        // Bursts whose time falls in [from, to) of a cycle, wrapping around for looping systems.
        float from = time_, to = time_ + seconds;
        // With a cycle of 1, time_ at 0.9 and a step of 0.3, the first pass covers 0.9 to 1 and
        // the second 0 to 0.2, which becomes the new time_.
        while (true) {
            float end = std::min(to, cycle);
            for (const Burst& b : bursts)
                if (b.time >= from && b.time < end) Emit(b.count);
            if (!loop || to < cycle) break;
            to -= cycle;
            from = 0.0f;
        }
        time_ = loop ? to : time_ + seconds;
    } else {
        time_ += seconds;
    }
    if (!loop && time_ >= cycle && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) {
        // Play returns early for a looping system marked as playing, so the flag is cleared to
        // force a fresh start.
        playing_ = false;
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return {transform().position(), glm::vec3(0.0f)};
    glm::mat4 m = worldSpace ? glm::mat4(1.0f) : transform().localToWorldMatrix();
    auto world = [&](const glm::vec3& p) { return worldSpace ? p : glm::vec3(m * glm::vec4(p, 1.0f)); };
    Bounds b{world(particles_[0].position), glm::vec3(0.0f)};
    float biggest = 0.0f;
    for (const auto& p : particles_) {
        b.Encapsulate(world(p.position));
        biggest = std::max(biggest, p.size);
    }
    b.extents += glm::vec3(biggest * 0.5f);
    return b;
}

void ParticleSystem::AppendDraws(const Camera& camera, RenderQueue& queue) {
    if (particles_.empty()) return;
    glm::mat4 m = worldSpace ? glm::mat4(1.0f) : transform().localToWorldMatrix();
    glm::vec3 right = camera.transform().right(), up = camera.transform().up(),
              forward = camera.transform().forward();
    quads_.Clear();
    quads_.positions.reserve(particles_.size() * 4);
    for (const auto& p : particles_) {
        glm::vec3 c = worldSpace ? p.position : glm::vec3(m * glm::vec4(p.position, 1.0f));
        glm::vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        uint32_t base = static_cast<uint32_t>(quads_.positions.size());
        quads_.positions.insert(quads_.positions.end(), {c - r - u, c + r - u, c + r + u, c - r + u});
        quads_.uvs.insert(quads_.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        quads_.colors.insert(quads_.colors.end(), {p.color, p.color, p.color, p.color});
        // Same corner order as Mesh::Quad, whose front is -z; here the front is -forward, towards
        // the camera.
        quads_.indices.insert(quads_.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    quads_.normals.assign(quads_.positions.size(), -forward);
    quads_.RecalculateBounds();
    quads_.MarkChanged();

    material_.SetMainTexture(texture ? texture : SoftDot());
    queue.AddTransparentSheet(quads_, material_, sortingOrder);
}

}  // namespace engine
