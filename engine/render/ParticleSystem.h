#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <random>
#include <vector>

#include "Mesh.h"
#include "Renderer.h"

namespace engine {

// Particles simulated on the CPU and drawn as camera-facing squares. A system plays for `duration`
// seconds (again and again when looping), emitting `rateOverTime` per second plus its bursts; each
// particle starts at the emitter's shape with a speed, size and colour drawn from the start ranges and
// lives `startLifetime` seconds under gravity. In world simulation (the default) particles stay where
// they were emitted when the object moves, so moving the object and then playing starts from the new
// place. Frame time drives it (it stands still while the game is paused); its own random numbers
// leave the game's random sequence alone. Drawn with its own unlit transparent material showing
// `texture`; `sharedMaterials` are not used.
class ParticleSystem : public Renderer {
public:
    enum class Shape { Point, Sphere, Cone };
    struct Range {
        float min, max;
    };
    struct Burst {
        float time;  // seconds into each cycle
        int count;
    };
    struct Particle {
        glm::vec3 position, velocity;
        glm::vec4 startColor, color;
        float size, age, lifetime;
    };

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;  // plays whenever the object becomes active
    Range startLifetime{5.0f, 5.0f};
    Range startSpeed{5.0f, 5.0f};
    Range startSize{1.0f, 1.0f};
    glm::vec4 startColor{1.0f};
    float gravityModifier = 0.0f;  // × 9.81 m/s² downwards
    int maxParticles = 1000;
    bool worldSpace = true;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    // Point: from the centre in every direction. Sphere: from inside `shapeRadius`, outwards. Cone: from
    // a disc of `shapeRadius` across the object's +z axis, spreading up to `coneAngle` degrees from it.
    Shape shape = Shape::Cone;
    float shapeRadius = 1.0f;
    float coneAngle = 25.0f;
    // Multiplies the start colour from `colorOverLifetimeStart` at birth to `...End` at death.
    bool colorOverLifetime = false;
    glm::vec4 colorOverLifetimeStart{1.0f};
    glm::vec4 colorOverLifetimeEnd{1.0f, 1.0f, 1.0f, 0.0f};
    std::shared_ptr<Texture> texture;  // nullptr: a soft round dot

    ParticleSystem();

    // Starts emitting from the beginning of a cycle (bursts fire again); a looping system that is already
    // playing carries on. Particles alive stay.
    void Play();
    // Stops emitting; particles alive live out their lifetime.
    void Stop();
    // Removes every particle.
    void Clear();
    // Emits `count` particles now.
    void Emit(int count);
    // Advances by `seconds` (Update does this with the frame time).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (loop || time_ < duration); }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    // Particle positions are world points in world simulation, else points of the object's space.
    const std::vector<Particle>& particles() const { return particles_; }

    Bounds bounds() const override;
    void AppendDraws(const Camera& camera, RenderQueue& queue) override;

    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Draw(const Range& r);
    void EmitOne();
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::mt19937 random_;
    Mesh quads_;
    Material material_{ShaderKind::UnlitTransparent, "Particles"};
};

}  // namespace engine
