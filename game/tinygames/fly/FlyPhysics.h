#pragma once
#include <memory>

namespace engine {
struct PhysicsMaterial2D;
}

// The fly game's 2D world: laid out in pixels (100 to the metre) under a gravity of 9.81 m/s^2, set
// before the first body or shape of the game is made. The 2D world is shared by every game: leaving the
// fly game gives back the settings it found.
class FlyPhysics {
public:
    static constexpr float kUnitsPerMetre = 100.0f;
    static constexpr float kGravity = -981.0f;

    static void SetUp();
    static void Restore();
    // Sticky, dead surfaces: a pet that comes down stays where it landed.
    static std::shared_ptr<engine::PhysicsMaterial2D> JellyMaterial();
};
