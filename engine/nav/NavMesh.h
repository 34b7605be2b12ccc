#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// The walkable floor of the running scene, built with Recast from floor triangles, with every
// enabled carving NavMeshObstacle cut out of it. It rebuilds itself (before the next agent update)
// whenever the floor or a carving obstacle changes.
class NavMesh {
public:
    struct Settings {
        float cellSize = 0.05f;
        float cellHeight = 0.02f;
        float agentRadius = 0.15f;
        float agentHeight = 0.5f;
        float agentMaxClimb = 0.1f;
        float agentMaxSlope = 45.0f;
    };

    // Floor as triangles (world space; indices in threes, counter-clockwise seen from above).
    static void SetFloor(std::vector<glm::vec3> vertices, std::vector<int> indices, const Settings& settings);
    // Floor as one simple polygon in the xz plane at height y (the outline of the walkable area).
    static void SetFloorPolygon(const std::vector<glm::vec2>& outlineXZ, float y, const Settings& settings);
    static void Clear();
    static bool HasFloor();

    // Rebuilds now if anything changed; agents call this before they move.
    static bool EnsureBuilt();
    static void MarkDirty();
    static int BuildCount();  // how many builds so far (for tests and benchmarks)

    // The nearest point of the walkable area within maxDistance (horizontal and vertical).
    static bool SamplePosition(const glm::vec3& position, glm::vec3& hit, float maxDistance);
    // Corner points of the shortest walkable path, start and end included. False when no path.
    // When the target is not reachable the path ends at the nearest reachable point.
    static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners);
};

}  // namespace engine
