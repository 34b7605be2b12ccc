#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// Quadratic and cubic Bezier curves.
class Bezier {
public:
    // (1 - t)²·p0 + 2t(1 - t)·p1 + t²·p2
    static glm::vec3 Bezier2(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t);
    // (1 - t)³·p0 + 3t(1 - t)²·p1 + 3t²(1 - t)·p2 + t³·p3
    static glm::vec3 Bezier3(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                             const glm::vec3& p3, float t);

    // `count` points of the quadratic curve at t = i / count for i = 1 … count: the start point itself is
    // left out and the last point is `end`. Empty when count ≤ 0.
    static std::vector<glm::vec3> Bezier2Path(const glm::vec3& start, const glm::vec3& control,
                                              const glm::vec3& end, int count);
    // The same sampling for the cubic curve.
    static std::vector<glm::vec3> Bezier3Path(const glm::vec3& start, const glm::vec3& control1,
                                              const glm::vec3& control2, const glm::vec3& end, int count);
};

}  // namespace engine
