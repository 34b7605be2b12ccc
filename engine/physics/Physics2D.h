#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// Friction and bounciness of a 2D surface.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

// A 2D shape in the object's xy plane (z ignored), following the object's transform. Without a
// Rigidbody2D on it or a parent it is static.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;
    bool isTrigger = false;
    glm::vec2 offset{0.0f};
    std::shared_ptr<PhysicsMaterial2D> sharedMaterial;
    float density = 1.0f;

    Rigidbody2D* attachedRigidbody() const;
    bool OverlapPoint(const glm::vec2& worldPoint) const;
    // Call after changing the shape fields of a live collider.
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Internal.
    b2Fixture* fixture() const { return fixtures_.empty() ? nullptr : fixtures_.front(); }
    void CreateFixture();
    void DestroyFixture();

protected:
    // Adds this collider's fixtures to `body`, shapes in body-local metres.
    virtual std::vector<b2Fixture*> AddTo(b2Body& body, const glm::mat3& toBody, float unitsToMetres) = 0;

private:
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;
    std::vector<b2Fixture*> fixtures_;
    b2Body* ownBody_ = nullptr;  // static body made for a collider without a rigidbody
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    std::vector<b2Fixture*> AddTo(b2Body& body, const glm::mat3& toBody, float unitsToMetres) override;
};

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1.0f};

protected:
    std::vector<b2Fixture*> AddTo(b2Body& body, const glm::mat3& toBody, float unitsToMetres) override;
};

// A convex polygon of up to 8 points (local space, either winding).
class PolygonCollider2D : public Collider2D {
public:
    std::vector<glm::vec2> points;

protected:
    std::vector<b2Fixture*> AddTo(b2Body& body, const glm::mat3& toBody, float unitsToMetres) override;
};

// Segments through the points (open, or closed with `loop`), solid from both sides: walls, pool edges.
class EdgeCollider2D : public Collider2D {
public:
    std::vector<glm::vec2> points;
    bool loop = false;

protected:
    std::vector<b2Fixture*> AddTo(b2Body& body, const glm::mat3& toBody, float unitsToMetres) override;
};

class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };
    Rigidbody2D();
    ~Rigidbody2D() override;

    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1.0f;
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool bullet = false;

    glm::vec2 velocity() const;
    void SetVelocity(const glm::vec2& v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(const glm::vec2& force);
    void AddImpulse(const glm::vec2& impulse);
    // Moves the body at once (and its object).
    void MovePosition(const glm::vec2& position);
    void SetBodyType(BodyType type);
    float mass() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    b2Body* body() const { return body_; }
    void CreateBody();
    void DestroyBody();

private:
    friend class PhysicsWorld2D;
    friend class Collider2D;
    b2Body* body_ = nullptr;
};

struct ContactPoint2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
};

// What touched what: handed to OnCollisionEnter2D/Exit2D of the components of both objects.
class Collision2D {
public:
    Collider2D* collider = nullptr;       // the other one
    Collider2D* otherCollider = nullptr;  // this object's own
    GameObject* gameObject = nullptr;     // the other object
    Rigidbody2D* rigidbody = nullptr;     // the other's body, if any
    glm::vec2 relativeVelocity{0.0f};
    std::vector<ContactPoint2D> contacts;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
    explicit operator bool() const { return collider != nullptr; }
};

// 2D queries and settings. The world steps in the frame loop's fixed steps; contact callbacks are
// collected during the step and delivered after it.
class Physics2D {
public:
    static void SetGravity(const glm::vec2& g);
    static glm::vec2 gravity();
    // World units per Box2D metre (a game laid out in pixels sets e.g. 100).
    static void SetUnitsPerMetre(float units);
    static float unitsPerMetre();

    static RaycastHit2D Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance = 1e6f,
                                unsigned layerMask = 0xffffffffu);
    static Collider2D* OverlapPoint(const glm::vec2& point, unsigned layerMask = 0xffffffffu);
    static std::vector<Collider2D*> OverlapCircleAll(const glm::vec2& center, float radius,
                                                     unsigned layerMask = 0xffffffffu);
    static void Simulate(float seconds);
};

}  // namespace engine
