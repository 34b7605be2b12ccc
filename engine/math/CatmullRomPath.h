#pragma once
#include "Path.h"

namespace engine {

// A smooth curve through every point (uniform Catmull-Rom). Each segment between points i and i + 1
// is shaped by points i − 1 and i + 2; an open path mirrors its end points to shape the first and
// last segment. `samplesPerSegment` sets the resolution of the length table.
class CatmullRomPath : public Path {
public:
    CatmullRomPath() : CatmullRomPath({}, false) {}
    explicit CatmullRomPath(std::vector<glm::vec3> points, bool closed = false, int samplesPerSegment = 10);

protected:
    glm::vec3 SegmentPoint(int segment, float u) const override;
    glm::vec3 SegmentDerivative(int segment, float u) const override;
};

}  // namespace engine
