/*
 * Supplies Path with straight segments: a point is a linear blend of the two ends, and the
 * derivative is their constant, unnormalised difference.
 */
#include "LinearPath.h"

namespace engine {

LinearPath::LinearPath(std::vector<glm::vec3> points, bool closed) : Path(std::move(points), closed) {
    BuildLengthTable(1);  // straight segments: one sample each is exact
}

glm::vec3 LinearPath::SegmentPoint(int segment, float u) const {
    return PointAt(segment) + (PointAt(segment + 1) - PointAt(segment)) * u;
}

glm::vec3 LinearPath::SegmentDerivative(int segment, float) const {
    return PointAt(segment + 1) - PointAt(segment);
}

}  // namespace engine
