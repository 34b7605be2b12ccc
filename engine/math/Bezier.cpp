/*
 * Computes points on quadratic and cubic Bezier curves from their Bernstein weights, singly or as
 * a list evenly spaced in t, which is generally not evenly spaced in distance.
 */
#include "Bezier.h"

namespace engine {

glm::vec3 Bezier::Bezier2(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t) {
    float u = 1.0f - t;
    // The weights sum to 1; at t = 0.5 they are 0.25, 0.5 and 0.25. t is not clamped, so values
    // outside 0 to 1 extrapolate.
    return u * u * p0 + 2.0f * t * u * p1 + t * t * p2;
}

glm::vec3 Bezier::Bezier3(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                          float t) {
    float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * t * u * u * p1 + 3.0f * t * t * u * p2 + t * t * t * p3;
}

std::vector<glm::vec3> Bezier::Bezier2Path(const glm::vec3& start, const glm::vec3& control,
                                           const glm::vec3& end, int count) {
    std::vector<glm::vec3> points;
    if (count <= 0) return points;
    points.reserve(count);
    // Starting at 1 leaves out the start point: a count of 4 gives t = 0.25, 0.5, 0.75 and 1, the
    // last being end.
    for (int i = 1; i <= count; ++i)
        points.push_back(Bezier2(start, control, end, static_cast<float>(i) / count));
    return points;
}

std::vector<glm::vec3> Bezier::Bezier3Path(const glm::vec3& start, const glm::vec3& control1,
                                           const glm::vec3& control2, const glm::vec3& end, int count) {
    std::vector<glm::vec3> points;
    // Guards reserve too, where a negative count would turn into a huge size.
    if (count <= 0) return points;
    points.reserve(count);
    for (int i = 1; i <= count; ++i)
        points.push_back(Bezier3(start, control1, control2, end, static_cast<float>(i) / count));
    return points;
}

}  // namespace engine
