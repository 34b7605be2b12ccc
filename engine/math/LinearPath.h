#pragma once
#include "Path.h"

namespace engine {

// Straight segments between the points; walking by distance moves at constant speed.
class LinearPath : public Path {
public:
    LinearPath() : LinearPath({}, false) {}
    explicit LinearPath(std::vector<glm::vec3> points, bool closed = false);

protected:
    glm::vec3 SegmentPoint(int segment, float u) const override;
    glm::vec3 SegmentDerivative(int segment, float u) const override;
};

}  // namespace engine
