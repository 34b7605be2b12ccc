#include "Collider.h"

#include <btBulletDynamicsCommon.h>

#include <cstring>
#include <unordered_set>

#include "PhysicsWorld.h"
#include "Rigidbody.h"
#include "engine/core/GameObject.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() {
    DestroyBody();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!gameObject()) return nullptr;
    uint64_t hierarchy = GameObject::hierarchyVersion(), presence = Rigidbody::presenceVersion();
    if (rigidbodyFound_ && rigidbodyHierarchy_ == hierarchy && rigidbodyPresence_ == presence) return rigidbody_;
    Rigidbody* rb = gameObject()->GetComponentInParent<Rigidbody>();
    rigidbody_ = rb && rb->isActiveAndEnabled() ? rb : nullptr;
    rigidbodyHierarchy_ = hierarchy;
    rigidbodyPresence_ = presence;
    rigidbodyFound_ = true;
    return rigidbody_;
}

void Collider::OnEnable() {
    // The body is made at the next physics sync, so fields set right after AddComponent count.
    PhysicsWorld::Get().Add(this);
}
void Collider::OnDisable() {
    DestroyBody();
}
void Collider::OnDestroy() {
    DestroyBody();
}

void Collider::RebuildShape() {
    // Without a body there is nothing stale: CreateBody will read the current fields.
    if (!object_) return;
    DestroyBody();
    // DestroyBody also removed the collider from the world's list, so it has to register again to
    // get a new body.
    PhysicsWorld::Get().Add(this);
}

void Collider::CreateBody() {
    if (object_) return;
    shape_ = MakeShape();
    auto compound = std::make_unique<btCompoundShape>();
    btTransform offset;
    offset.setIdentity();
    offset.setOrigin(ToBt(center));
    compound->addChildShape(offset, shape_.get());
    compound_ = std::move(compound);

    Rigidbody* rb = attachedRigidbody();
    if (rb && !rb->isKinematic && rb->gameObject() == gameObject()) {
        btVector3 inertia(0, 0, 0);
        float mass = rb->mass > 0 ? rb->mass : 1.0f;
        compound_->calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, compound_.get(), inertia);
        if (!rb->useGravity) body->setGravity(btVector3(0, 0, 0));
        if (rb->freezeRotation) body->setAngularFactor(btVector3(0, 0, 0));
        body->setActivationState(DISABLE_DEACTIVATION);
        object_ = std::move(body);
    } else {
        auto body = std::make_unique<btRigidBody>(0.0f, nullptr, compound_.get());
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
        object_ = std::move(body);
    }
    if (isTrigger)
        object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    object_->setUserPointer(this);
    appliedScale_ = glm::vec3(0.0f);
    hasApplied_ = false;
    SyncToPhysics();
    auto& world = PhysicsWorld::Get();
    if (auto* body = btRigidBody::upcast(object_.get()))
        world.world().addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (!rb || rb->isKinematic) {
        // Static and kinematic shapes still meet each other in the broadphase.
        object_->getBroadphaseHandle()->m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter;
    }
}

void Collider::DestroyBody() {
    if (!PhysicsWorld::Exists()) return;
    auto& world = PhysicsWorld::Get();
    // Done before the object_ test, because a collider can be registered while its body has not
    // been made yet.
    world.Remove(this);
    if (!object_) return;
    if (auto* body = btRigidBody::upcast(object_.get()))
        world.world().removeRigidBody(body);
    else
        world.world().removeCollisionObject(object_.get());
    // Freed from the outside in: the body points at the compound, and the compound at the shape.
    object_.reset();
    compound_.reset();
    shape_.reset();
}

void Collider::SyncToPhysics() {
    SyncToPhysics(attachedRigidbody());
}

void Collider::SyncToPhysics(Rigidbody* rb) {
    if (!object_ || !gameObject()) return;
    glm::vec3 p, lossy;
    glm::quat q;
    transform().GetWorldPose(p, q, lossy);
    glm::vec3 scale = glm::abs(lossy);
    if (scale != appliedScale_) {
        compound_->setLocalScaling(ToBt(scale));
        appliedScale_ = scale;
        if (!rb) object_->forceActivationState(DISABLE_DEACTIVATION);  // its box changes
    }
    bool dynamic = rb && !rb->isKinematic && rb->gameObject() == gameObject();
    if (dynamic) {
        if (rb->hasPendingVelocity_) {
            btRigidBody::upcast(object_.get())->setLinearVelocity(ToBt(rb->pendingVelocity_));
            rb->hasPendingVelocity_ = false;
        }
        // Positions set by code between steps win over the simulation.
        const btTransform& current = object_->getWorldTransform();
        if (glm::distance(ToGlm(current.getOrigin()), p) < 1e-5f) return;
    }
    // A fixed or kinematic shape that has not moved since the last sync keeps its world transform.
    if (!dynamic && hasApplied_ && p == appliedPosition_ && q == appliedRotation_) return;
    appliedPosition_ = p;
    appliedRotation_ = q;
    hasApplied_ = true;
    // A fixed shape rests between steps it did not move in (see PhysicsWorld::Step); moved, it is awake
    // for the next step, which brings its broadphase box up to date.
    if (!rb) object_->forceActivationState(DISABLE_DEACTIVATION);
    btTransform bt;
    bt.setOrigin(ToBt(p));
    bt.setRotation(btQuaternion(q.x, q.y, q.z, q.w));
    object_->setWorldTransform(bt);
    if (auto* body = btRigidBody::upcast(object_.get())) {
        if (body->getMotionState()) body->getMotionState()->setWorldTransform(bt);
        body->setInterpolationWorldTransform(bt);
    }
}

// Without a body both corners collapse to the object's position, or to the origin when there is no
// object. With one, the sync comes first so the bounds match the current transform; it can also
// hand over a waiting velocity.
void Collider::GetBounds(glm::vec3& min, glm::vec3& max) const {
    if (!object_) {
        min = max = gameObject() ? transform().position() : glm::vec3(0.0f);
        return;
    }
    const_cast<Collider*>(this)->SyncToPhysics();
    btVector3 a, b;
    object_->getCollisionShape()->getAabb(object_->getWorldTransform(), a, b);
    min = ToGlm(a);
    max = ToGlm(b);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape() const {
    // Bullet takes half extents: a size of 1 gives 0.5.
    auto s = std::make_unique<btBoxShape>(ToBt(size * 0.5f));
    s->setMargin(0.0f);
    return s;
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape() const {
    return std::make_unique<btSphereShape>(radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape() const {
    // Bullet's capsule height leaves out the caps. Height 2 with radius 0.5 gives 1; height 0.8
    // would give -0.2, so it is held at 0 and the capsule becomes a sphere.
    float cylinder = std::max(0.0f, height - 2 * radius);
    if (direction == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape() const {
    auto hull = std::make_unique<btConvexHullShape>();
    // Each point once: a model's meshes repeat their corners (a box's for each face, a sphere's along
    // its seam and at its poles), and every contact test visits every point of the hull. A repeat
    // never changes the hull's answers: the farthest point in a direction is the first one found.
    struct Bits {
        size_t operator()(const glm::vec3& p) const {
            uint32_t w[3];
            std::memcpy(w, &p, sizeof w);
            return (size_t{w[0]} * 73856093u) ^ (size_t{w[1]} * 19349663u) ^ (size_t{w[2]} * 83492791u);
        }
    };
    struct Same {
        bool operator()(const glm::vec3& a, const glm::vec3& b) const { return std::memcmp(&a, &b, sizeof a) == 0; }
    };
    std::unordered_set<glm::vec3, Bits, Same> seen;
    for (auto& p : points)
        if (seen.insert(p).second) hull->addPoint(ToBt(p), false);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace engine
