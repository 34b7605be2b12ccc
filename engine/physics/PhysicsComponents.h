#pragma once

namespace engine {

// Registers the 3D colliders by name (BoxCollider, SphereCollider, CapsuleCollider) with their fields
// so that scene documents can add them.
void RegisterPhysicsComponents();

}  // namespace engine
