/*
 * Splits a parameter into a segment and a local u, then asks the derived kind for the point or
 * derivative there. Distances take one step more: a table of summed chord lengths turns them into
 * a parameter first. The derived constructor has to fill that table; until then Length() is 0 and
 * every distance maps to t = 0.
 */
#include "Path.h"

#include <algorithm>
#include <cmath>

namespace engine {

Path::Path(std::vector<glm::vec3> points, bool closed) : points_(std::move(points)), closed_(closed) {}

int Path::SegmentCount() const {
    int n = static_cast<int>(points_.size());
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

glm::vec3 Path::PointAt(int index) const {
    int n = static_cast<int>(points_.size());
    if (n == 0) return glm::vec3(0.0f);
    // The second modulo handles negative indices: with n = 4, index -1 gives -1, then 3.
    if (closed_) return points_[((index % n) + n) % n];
    if (index < 0) return n > 1 ? 2.0f * points_[0] - points_[1] : points_[0];
    if (index >= n) return n > 1 ? 2.0f * points_[n - 1] - points_[n - 2] : points_[n - 1];
    return points_[index];
}

void Path::Locate(float t, int& segment, float& u) const {
    int segments = SegmentCount();
    float s = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // At t = 1 with 4 segments s is 4; the cap gives segment 3 with u = 1 instead of a segment
    // past the end.
    segment = std::min(static_cast<int>(std::floor(s)), segments - 1);
    u = s - static_cast<float>(segment);
}

glm::vec3 Path::Position(float t) const {
    if (SegmentCount() == 0) return points_.empty() ? glm::vec3(0.0f) : points_[0];
    int segment;
    float u;
    Locate(t, segment, u);
    return SegmentPoint(segment, u);
}

glm::vec3 Path::Tangent(float t) const {
    if (SegmentCount() == 0) return glm::vec3(0.0f);
    int segment;
    float u;
    Locate(t, segment, u);
    glm::vec3 d = SegmentDerivative(segment, u);
    float len = glm::length(d);
    return len > 1e-6f ? d / len : glm::vec3(0.0f);
}

glm::quat Path::Orientation(float t, const glm::vec3& up) const {
    glm::vec3 dir = Tangent(t);
    if (glm::length(dir) < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 u = up;
    // An `up` almost parallel to the direction leaves the roll undefined, so +z stands in for it.
    if (std::abs(glm::dot(dir, glm::normalize(u))) > 0.9999f) u = {0, 0, 1};
    return glm::quatLookAtLH(dir, u);
}

void Path::BuildLengthTable(int samplesPerSegment) {
    params_.clear();
    distances_.clear();
    int segments = SegmentCount();
    if (segments == 0) return;
    int perSegment = std::max(1, samplesPerSegment);
    int total = segments * perSegment;
    params_.reserve(total + 1);
    distances_.reserve(total + 1);
    glm::vec3 previous = SegmentPoint(0, 0.0f);
    params_.push_back(0.0f);
    distances_.push_back(0.0f);
    for (int i = 1; i <= total; ++i) {
        // Using i - 1 keeps a segment's last sample in that segment: with 10 per segment, i = 10
        // is segment 0 at u = 1.
        int segment = (i - 1) / perSegment;
        float u = static_cast<float>(i - segment * perSegment) / perSegment;
        glm::vec3 p = SegmentPoint(segment, u);
        distances_.push_back(distances_.back() + glm::length(p - previous));
        params_.push_back(static_cast<float>(i) / total);
        previous = p;
    }
}

float Path::ParameterAtDistance(float distance) const {
    if (distances_.size() < 2) return 0.0f;
    float d = std::clamp(distance, 0.0f, Length());
    auto it = std::lower_bound(distances_.begin(), distances_.end(), d);
    // Distance 0 finds entry 0; starting at 1 keeps `lo` from wrapping below zero.
    size_t hi = std::max<size_t>(1, static_cast<size_t>(it - distances_.begin()));
    size_t lo = hi - 1;
    float span = distances_[hi] - distances_[lo];
    // Repeated points give a zero span, which must not be divided by.
    float f = span > 0.0f ? (d - distances_[lo]) / span : 0.0f;
    return params_[lo] + (params_[hi] - params_[lo]) * f;
}

}  // namespace engine
