/*
 * Drives Bullet bodies that belong to colliders, not to this component. Velocity and force calls
 * go to the body of a Collider on the same object, while enabling and disabling rebuild the shapes
 * below it. Each change of presence also raises a counter.
 */
#include "Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "Collider.h"
#include "PhysicsWorld.h"
#include "engine/core/GameObject.h"

namespace engine {

void Rigidbody::Rebuild() {
    if (!gameObject()) return;
    // Children are included because a collider may attach to a rigidbody on a parent.
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>(false)) c->RebuildShape();
}

void Rigidbody::Awake() {
    ++presenceVersion_;
}
void Rigidbody::OnEnable() {
    // Raised before Rebuild, so a rigidbody lookup made during the rebuild does not rest on the
    // old count.
    ++presenceVersion_;
    Rebuild();
}
void Rigidbody::OnDisable() {
    ++presenceVersion_;
    Rebuild();
}
void Rigidbody::OnDestroy() {
    ++presenceVersion_;
}
Rigidbody::~Rigidbody() {
    ++presenceVersion_;
}

glm::vec3 Rigidbody::velocity() const {
    if (auto* c = gameObject()->GetComponent<Collider>())
        if (auto* body = c->body() ? btRigidBody::upcast(c->body()) : nullptr)
            return ToGlm(body->getLinearVelocity());
    return pendingVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    pendingVelocity_ = v;
    // Stays set only while there is no rigid body to take the velocity; velocity() then answers
    // with the pending value.
    hasPendingVelocity_ = true;
    if (auto* c = gameObject()->GetComponent<Collider>())
        if (auto* body = c->body() ? btRigidBody::upcast(c->body()) : nullptr) {
            body->setLinearVelocity(ToBt(v));
            hasPendingVelocity_ = false;
        }
}

// Without a rigid body the force is dropped, not kept for later as SetVelocity does.
void Rigidbody::AddForce(const glm::vec3& force) {
    if (auto* c = gameObject()->GetComponent<Collider>())
        if (auto* body = c->body() ? btRigidBody::upcast(c->body()) : nullptr)
            body->applyCentralForce(ToBt(force));
}

// Changes the velocity at once: an impulse of 6 on a body of mass 2 adds 3.
void Rigidbody::AddImpulse(const glm::vec3& impulse) {
    if (auto* c = gameObject()->GetComponent<Collider>())
        if (auto* body = c->body() ? btRigidBody::upcast(c->body()) : nullptr)
            body->applyCentralImpulse(ToBt(impulse));
}

}  // namespace engine
