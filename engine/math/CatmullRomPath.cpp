/*
 * Supplies Path with cubic segments, each computed from four neighbouring points, and samples them
 * into the length table on construction.
 */
#include "CatmullRomPath.h"

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points, bool closed, int samplesPerSegment)
    : Path(std::move(points), closed) {
    // Must run here, not in Path's constructor, where SegmentPoint is still pure virtual.
    BuildLengthTable(samplesPerSegment);
}

glm::vec3 CatmullRomPath::SegmentPoint(int segment, float u) const {
    glm::vec3 p0 = PointAt(segment - 1), p1 = PointAt(segment), p2 = PointAt(segment + 1),
              p3 = PointAt(segment + 2);
    float u2 = u * u, u3 = u2 * u;
    // At u = 0 this reduces to p1 and at u = 1 to p2, so neighbouring segments meet.
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

glm::vec3 CatmullRomPath::SegmentDerivative(int segment, float u) const {
    glm::vec3 p0 = PointAt(segment - 1), p1 = PointAt(segment), p2 = PointAt(segment + 1),
              p3 = PointAt(segment + 2);
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * u * u);
}

}  // namespace engine
