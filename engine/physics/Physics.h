#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ray.h"

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    GameObject* gameObject() const;
};

// What touched what: handed to OnCollisionEnter/Exit.
class Collision {
public:
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    glm::vec3 point{0.0f};
};

// 3D queries and world settings. The world steps in the frame loop's fixed steps; contact and
// trigger callbacks are delivered after each step, never inside it.
class Physics {
public:
    static constexpr unsigned kAllLayers = 0xffffffffu;
    static bool queriesHitTriggers;

    // Nearest hit along the ray within maxDistance among colliders whose object's layer bit is in
    // layerMask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e6f,
                        unsigned layerMask = kAllLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e6f,
                                              unsigned layerMask = kAllLayers);
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                unsigned layerMask = kAllLayers);
    static void SetGravity(const glm::vec3& g);
    // Runs one step at once (tests); the frame loop steps by itself otherwise.
    static void Simulate(float seconds);
};

}  // namespace engine
