#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody;

// A 3D collision shape on a game object. It follows the object's world transform (scale included).
// Without a Rigidbody it is static; a trigger reports overlaps instead of pushing.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    bool isTrigger = false;
    glm::vec3 center{0.0f};

    // The enabled rigidbody on this object or the nearest parent that has one; found once, and again
    // only after an object changed parent or a rigidbody came or went.
    Rigidbody* attachedRigidbody() const;
    // World-space axis-aligned bounds.
    void GetBounds(glm::vec3& min, glm::vec3& max) const;
    // Call after changing the shape's size fields.
    void RebuildShape();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Internal.
    btCollisionObject* body() const { return object_.get(); }
    void SyncToPhysics();
    // The same, with the rigidbody the caller already looked up (attachedRigidbody walks the parents).
    void SyncToPhysics(Rigidbody* rb);

protected:
    virtual std::unique_ptr<btCollisionShape> MakeShape() const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    void CreateBody();
    void DestroyBody();
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionShape> compound_;  // wraps shape_ with the centre offset
    std::unique_ptr<btCollisionObject> object_;
    glm::vec3 appliedScale_{0.0f};
    glm::vec3 appliedPosition_{0.0f};
    glm::quat appliedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasApplied_ = false;
    mutable Rigidbody* rigidbody_ = nullptr;
    mutable uint64_t rigidbodyHierarchy_ = 0, rigidbodyPresence_ = 0;
    mutable bool rigidbodyFound_ = false;
};

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

protected:
    std::unique_ptr<btCollisionShape> MakeShape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    std::unique_ptr<btCollisionShape> MakeShape() const override;
};

// Axis: 0 = x, 1 = y, 2 = z. Height is the full length, caps included.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

protected:
    std::unique_ptr<btCollisionShape> MakeShape() const override;
};

// A convex hull of the given points (local space).
class MeshCollider : public Collider {
public:
    std::vector<glm::vec3> points;

protected:
    std::unique_ptr<btCollisionShape> MakeShape() const override;
};

}  // namespace engine
