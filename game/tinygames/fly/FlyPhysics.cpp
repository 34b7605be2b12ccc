/*
 * Swaps the shared 2D world's scale and gravity for the game's own and puts the saved pair back;
 * Restore without an earlier SetUp does nothing.
 */
#include "FlyPhysics.h"

#include <optional>

#include "engine/physics/Physics2D.h"

namespace {
struct Settings {
    float unitsPerMetre;
    glm::vec2 gravity;
};
std::optional<Settings> found;  // what the 2D world was set to before the game
}  // namespace

void FlyPhysics::SetUp() {
    // Only the first call saves, so a repeated SetUp cannot replace the saved settings with the
    // game's own.
    if (!found) found = Settings{engine::Physics2D::unitsPerMetre(), engine::Physics2D::gravity()};
    engine::Physics2D::SetUnitsPerMetre(kUnitsPerMetre);
    engine::Physics2D::SetGravity({0.0f, kGravity});
}

void FlyPhysics::Restore() {
    if (!found) return;
    engine::Physics2D::SetUnitsPerMetre(found->unitsPerMetre);
    engine::Physics2D::SetGravity(found->gravity);
    found.reset();
}

std::shared_ptr<engine::PhysicsMaterial2D> FlyPhysics::JellyMaterial() {
    static auto material = std::make_shared<engine::PhysicsMaterial2D>(engine::PhysicsMaterial2D{1.0f, 0.0f});
    return material;
}
