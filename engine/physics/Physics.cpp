/*
 * Answers ray and sphere queries against the Bullet world and forwards gravity and manual steps to
 * it. The queries return nothing when no world exists. Otherwise they sync transforms first, so
 * objects moved since the last step are found where they are now, and then turn Bullet objects
 * back into colliders through the user pointer.
 */
#include "Physics.h"

#include <algorithm>

#include "Collider.h"
#include "PhysicsWorld.h"
#include "engine/core/GameObject.h"

namespace engine {

bool Physics::queriesHitTriggers = true;

GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask) {
    std::vector<RaycastHit> hits;
    if (!PhysicsWorld::Exists()) return hits;
    auto& world = PhysicsWorld::Get();
    world.SyncTransforms();
    // Unit length makes maxDistance a world distance. The direction must not be zero, as it has no
    // length to divide by.
    glm::vec3 dir = glm::normalize(ray.direction);
    btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * maxDistance);
    btCollisionWorld::AllHitsRayResultCallback cb(from, to);
    world.world().rayTest(from, to, cb);
    for (int i = 0; i < cb.m_collisionObjects.size(); ++i) {
        auto* c = static_cast<Collider*>(cb.m_collisionObjects[i]->getUserPointer());
        if (!c || !c->isActiveAndEnabled()) continue;
        // Masking with 31 keeps the shift within the 32-bit mask: layer 3 tests bit 3, and layer
        // 35 would wrap to the same bit.
        if (!(layerMask & (1u << (c->gameObject()->layer & 31)))) continue;
        if (c->isTrigger && !queriesHitTriggers) continue;
        RaycastHit h;
        h.collider = c;
        h.point = ToGlm(cb.m_hitPointWorld[i]);
        h.normal = ToGlm(cb.m_hitNormalWorld[i]);
        h.distance = glm::distance(ray.origin, h.point);
        hits.push_back(h);
    }
    // Bullet reports hits in no order of distance, and Raycast relies on the nearest being first.
    std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    // On a miss the caller's hit is left untouched.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask) {
    std::vector<Collider*> out;
    if (!PhysicsWorld::Exists()) return out;
    auto& world = PhysicsWorld::Get();
    world.SyncTransforms();
    btSphereShape sphere(radius);
    // The probe is not added to the world. Its user pointer stays null, which keeps it out of the
    // results below.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    btTransform t;
    t.setIdentity();
    t.setOrigin(ToBt(center));
    probe.setWorldTransform(t);
    struct Result : btCollisionWorld::ContactResultCallback {
        std::vector<Collider*>* out;
        unsigned mask;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            // A positive distance is a gap between the shapes; zero or less means they touch or
            // overlap.
            if (cp.getDistance() > 0) return 0;
            for (auto* w : {a, b}) {
                auto* c = static_cast<Collider*>(w->getCollisionObject()->getUserPointer());
                // One collider can yield several contact points, so it is added just the first
                // time.
                if (c && c->gameObject() && (mask & (1u << (c->gameObject()->layer & 31))) &&
                    std::find(out->begin(), out->end(), c) == out->end())
                    out->push_back(c);
            }
            return 0;
        }
    } result;
    result.out = &out;
    result.mask = layerMask;
    world.world().contactTest(&probe, result);
    return out;
}

void Physics::SetGravity(const glm::vec3& g) {
    PhysicsWorld::Get().world().setGravity(ToBt(g));
}

void Physics::Simulate(float seconds) {
    PhysicsWorld::Get().Step(seconds);
}

}  // namespace engine
