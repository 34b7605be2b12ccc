#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Makes the object's colliders move under physics (or, kinematic, move only by its transform while
// still reporting contacts).
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;  // contacts never turn the body

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    void AddForce(const glm::vec3& force);
    void AddImpulse(const glm::vec3& impulse);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Rigidbody() override;

    // Grows each time a rigidbody is switched on or off or goes (colliders keep the one they found).
    static uint64_t presenceVersion() { return presenceVersion_; }

private:
    static inline uint64_t presenceVersion_ = 0;
    friend class PhysicsWorld;
    friend class Collider;
    void Rebuild();
    glm::vec3 pendingVelocity_{0.0f};
    bool hasPendingVelocity_ = false;
};

}  // namespace engine
