#pragma once
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Moves its object over the nav mesh towards a destination, turning to face where it goes. The path
// is found in the agent's next update after SetDestination (pathPending until then).
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 360.0f;  // degrees per second
    float acceleration = 20.0f;
    float stoppingDistance = 0.0f;
    bool updateRotation = true;
    bool isStopped = false;

    bool SetDestination(const glm::vec3& target);
    glm::vec3 destination() const { return destination_; }
    bool hasPath() const { return corners_.size() > 1; }
    bool pathPending() const { return pathPending_; }
    // Along the path from where the agent stands to its end; infinity while unknown.
    float remainingDistance() const { return remainingDistance_; }
    glm::vec3 velocity() const { return velocity_; }
    void SetVelocity(const glm::vec3& v) { velocity_ = v; }
    void ResetPath();
    // Puts the agent on the nav mesh at `position` at once.
    bool Warp(const glm::vec3& position);
    bool isOnNavMesh() const;
    const std::vector<glm::vec3>& corners() const { return corners_; }

    void OnEnable() override;
    void Update() override;

private:
    void RecomputeRemaining();
    glm::vec3 destination_{0.0f};
    std::vector<glm::vec3> corners_;
    size_t nextCorner_ = 0;
    bool pathPending_ = false;
    float remainingDistance_ = std::numeric_limits<float>::infinity();
    glm::vec3 velocity_{0.0f};
};

// A box the walkable area goes round (centre and size in the object's local space).
class NavMeshObstacle : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool carving = true;

    void OnEnable() override { NavMesh_MarkDirty(); }
    void OnDisable() override { NavMesh_MarkDirty(); }
    // World-space corners of the box's footprint and its vertical extent.
    void GetWorldBox(std::vector<glm::vec3>& footprint, float& minY, float& maxY) const;
    static const std::vector<NavMeshObstacle*>& All();

    NavMeshObstacle();
    ~NavMeshObstacle() override;

private:
    static void NavMesh_MarkDirty();
};

}  // namespace engine
