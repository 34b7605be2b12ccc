#pragma once
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

// The process's 3D world (internal to the physics module).
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    static bool Exists();

    btDiscreteDynamicsWorld& world() { return *world_; }
    void Add(Collider* c);
    void Remove(Collider* c);
    // Copies object transforms into the world (static and kinematic bodies, and all shapes' scale), and
    // the broadphase boxes too unless a step that makes them follows at once.
    void SyncTransforms(bool boxes = true);
    void Step(float seconds);
    const std::vector<Collider*>& colliders() const { return colliders_; }

private:
    PhysicsWorld();
    void DeliverContacts();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<Collider*> colliders_;
    // Each collider's rigidbody as the last sync found it, for the rest of that step.
    std::vector<std::pair<Collider*, Rigidbody*>> synced_;
    std::vector<std::pair<int, int>> touching_;  // instance ids, smaller first; sorted
    // The last narrow-phase answer of each pair tested, with where both bodies were: a pair neither of
    // whose bodies moved (or changed shape) since is not tested again.
    struct PairAnswer {
        btTransform a, b;
        const btCollisionShape* shapeA = nullptr;
        const btCollisionShape* shapeB = nullptr;
        btVector3 scaleA, scaleB;
        btVector3 minA, maxA, minB, maxB;
        bool touching = false;
        glm::vec3 point{0.0f};
    };
    using BodyPair = std::pair<const btCollisionObject*, const btCollisionObject*>;
    std::vector<std::pair<BodyPair, PairAnswer>> answers_;  // in the order the pairs came
    // The shapes' own boxes of the last step, by the body's place in Bullet's list: a body resting since
    // (asleep) has the same box.
    struct Box {
        const btCollisionObject* body = nullptr;
        btVector3 min, max;
    };
    std::vector<Box> boxes_;
};

glm::vec3 ToGlm(const btVector3& v);
btVector3 ToBt(const glm::vec3& v);

}  // namespace engine
