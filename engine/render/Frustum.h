#pragma once
#include <glm/glm.hpp>

#include "Bounds.h"

namespace engine {

// The six planes of a view-projection, for culling boxes that lie wholly outside.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection) {
        glm::mat4 m = glm::transpose(viewProjection);  // rows of the matrix
        planes_[0] = m[3] + m[0];
        planes_[1] = m[3] - m[0];
        planes_[2] = m[3] + m[1];
        planes_[3] = m[3] - m[1];
        planes_[4] = m[3] + m[2];
        planes_[5] = m[3] - m[2];
    }

    // False only when the box is certainly outside.
    bool Intersects(const Bounds& b) const {
        for (const glm::vec4& p : planes_) {
            glm::vec3 n{p};
            float reach = glm::dot(glm::abs(n), b.extents);
            if (glm::dot(n, b.center) + p.w + reach < 0.0f) return false;
        }
        return true;
    }

private:
    glm::vec4 planes_[6];
};

}  // namespace engine
