/*
 * Walks an object along path corners and keeps the list of obstacles the floor is carved with.
 * SetDestination only records a request; Update brings the mesh up to date, searches the path,
 * moves and turns the object, then refreshes the remaining distance. Progress is held by corners_
 * and nextCorner_ together: corners before that index are already passed. Obstacles stay listed
 * for their whole lifetime and mark the mesh dirty when enabled, disabled or destroyed.
 */
#include "NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "NavMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    // A refusal leaves the current destination and path as they were.
    if (!isActiveAndEnabled() || !NavMesh::HasFloor()) return false;
    destination_ = target;
    pathPending_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    nextCorner_ = 0;
    pathPending_ = false;
    remainingDistance_ = std::numeric_limits<float>::infinity();
    velocity_ = glm::vec3(0.0f);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    glm::vec3 onMesh;
    // On failure neither the object nor its path is touched.
    if (!NavMesh::SamplePosition(position, onMesh, 2.0f)) return false;
    transform().SetPosition(onMesh);
    ResetPath();
    return true;
}

bool NavMeshAgent::isOnNavMesh() const {
    glm::vec3 hit;
    return NavMesh::SamplePosition(transform().position(), hit, 0.3f);
}

void NavMeshAgent::OnEnable() {
    // An agent that comes back keeps no stale path.
    corners_.clear();
    nextCorner_ = 0;
    velocity_ = glm::vec3(0.0f);
}

void NavMeshAgent::RecomputeRemaining() {
    if (corners_.empty()) {
        remainingDistance_ = pathPending_ ? std::numeric_limits<float>::infinity() : 0.0f;
        return;
    }
    glm::vec3 p = transform().position();
    float d = 0;
    glm::vec3 from = p;
    for (size_t i = nextCorner_; i < corners_.size(); ++i) {
        // Measured in the xz plane like the steps in Update, so height differences do not count.
        d += glm::distance(glm::vec2(from.x, from.z), glm::vec2(corners_[i].x, corners_[i].z));
        from = corners_[i];
    }
    remainingDistance_ = d;
}

void NavMeshAgent::Update() {
    int builds = NavMesh::BuildCount();
    NavMesh::EnsureBuilt();
    if (NavMesh::BuildCount() != builds && !corners_.empty())
        pathPending_ = true;  // the floor changed: re-path
    if (pathPending_) {
        pathPending_ = false;
        if (NavMesh::CalculatePath(transform().position(), destination_, corners_)) {
            // Corner 0 is the start itself, so walking aims at corner 1 unless it is the only one.
            nextCorner_ = corners_.size() > 1 ? 1 : 0;
        } else {
            corners_.clear();
            nextCorner_ = 0;
        }
    }
    float dt = Time::deltaTime();
    if (isStopped || corners_.empty() || dt <= 0) {
        if (isStopped) velocity_ = glm::vec3(0.0f);
        RecomputeRemaining();
        return;
    }
    glm::vec3 pos = transform().position();
    float step = speed * dt;
    glm::vec3 moved = pos;
    // One frame may pass several corners: with a step of 1 and a corner 0.4 away, 0.6 is left for
    // the next leg.
    while (step > 0 && nextCorner_ < corners_.size()) {
        glm::vec3 target = corners_[nextCorner_];
        glm::vec3 delta = target - moved;
        float len = glm::length(glm::vec2(delta.x, delta.z));
        // Also catches a corner directly above or below, where len is 0, so the division below
        // never sees zero.
        if (len <= step) {
            moved = target;
            step -= len;
            ++nextCorner_;
        } else {
            moved += delta * (step / len);
            step = 0;
        }
    }
    glm::vec3 direction = moved - pos;
    velocity_ = direction / dt;
    transform().SetPosition(moved);
    // Without sideways movement there is no heading to derive, so the old one stays.
    if (updateRotation && glm::length(glm::vec2(direction.x, direction.z)) > 1e-5f) {
        float targetYaw = glm::degrees(std::atan2(direction.x, direction.z));
        glm::vec3 euler = transform().eulerAngles();
        // Gives the shorter way round: from 350 to 10 degrees the raw difference is -340, the
        // remainder 20.
        float diff = std::remainder(targetYaw - euler.y, 360.0f);
        float turn = angularSpeed * dt;
        euler.y += std::clamp(diff, -turn, turn);
        transform().SetEulerAngles({0.0f, euler.y, 0.0f});
    }
    if (nextCorner_ >= corners_.size()) velocity_ = glm::vec3(0.0f);
    RecomputeRemaining();
}

// ---- obstacles ----

namespace {
std::vector<NavMeshObstacle*>& Obstacles() {
    static std::vector<NavMeshObstacle*> all;
    return all;
}
}  // namespace

NavMeshObstacle::NavMeshObstacle() {
    // Listed even while disabled, so users of All() have to check the state themselves.
    Obstacles().push_back(this);
}
NavMeshObstacle::~NavMeshObstacle() {
    auto& all = Obstacles();
    // Must leave the list before destruction ends, since the next build follows these raw
    // pointers.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    NavMesh::MarkDirty();
}
const std::vector<NavMeshObstacle*>& NavMeshObstacle::All() {
    return Obstacles();
}
void NavMeshObstacle::NavMesh_MarkDirty() {
    NavMesh::MarkDirty();
}

void NavMeshObstacle::GetWorldBox(std::vector<glm::vec3>& footprint, float& minY, float& maxY) const {
    glm::vec3 h = size * 0.5f;
    footprint.clear();
    minY = 1e9f;
    maxY = -1e9f;
    const glm::vec3 corners[4] = {{-h.x, 0, -h.z}, {h.x, 0, -h.z}, {h.x, 0, h.z}, {-h.x, 0, h.z}};
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    auto world = [&](const glm::vec3& local) { return glm::vec3(toWorld * glm::vec4(local, 1.0f)); };
    for (auto& c : corners) footprint.push_back(world(center + c));
    // Takes the centres of the bottom and top faces; min and max keep the order right when the box
    // is upside down.
    for (float y : {-h.y, h.y}) {
        float wy = world(center + glm::vec3(0, y, 0)).y;
        minY = std::min(minY, wy);
        maxY = std::max(maxY, wy);
    }
    // Recast wants a convex polygon; a rotated box footprint is one, in either winding.
}

}  // namespace engine
