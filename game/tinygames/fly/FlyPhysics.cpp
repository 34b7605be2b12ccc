#include "FlyPhysics.h"

#include "engine/physics/Physics2D.h"

void FlyPhysics::SetUp() {
    engine::Physics2D::SetUnitsPerMetre(kUnitsPerMetre);
    engine::Physics2D::SetGravity({0.0f, kGravity});
}

std::shared_ptr<engine::PhysicsMaterial2D> FlyPhysics::JellyMaterial() {
    static auto material = std::make_shared<engine::PhysicsMaterial2D>(engine::PhysicsMaterial2D{1.0f, 0.0f});
    return material;
}
