#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

// A curve through a list of points, walked either by parameter (each segment an equal share of
// t in [0, 1]) or by distance along the curve (arc length, from a table sampled when built).
// The kinds differ only in how a segment is drawn between two points.
class Path {
public:
    virtual ~Path() = default;

    const std::vector<glm::vec3>& points() const { return points_; }
    bool closed() const { return closed_; }
    // Open: points − 1; closed: one more, back to the first point. 0 for fewer than two points.
    int SegmentCount() const;

    // By parameter t in [0, 1] (clamped).
    glm::vec3 Position(float t) const;
    // Unit direction of travel at t; zero where the curve does not move.
    glm::vec3 Tangent(float t) const;
    // A rotation whose +z points along the tangent, `up` kept as near as possible.
    glm::quat Orientation(float t, const glm::vec3& up = {0, 1, 0}) const;

    float Length() const { return distances_.empty() ? 0.0f : distances_.back(); }
    // The parameter at `distance` from the start (clamped to [0, Length()]).
    float ParameterAtDistance(float distance) const;
    glm::vec3 PointAtDistance(float distance) const { return Position(ParameterAtDistance(distance)); }
    glm::vec3 TangentAtDistance(float distance) const { return Tangent(ParameterAtDistance(distance)); }

protected:
    Path(std::vector<glm::vec3> points, bool closed);
    // Samples the length table; call once from the constructor of the kind.
    void BuildLengthTable(int samplesPerSegment);
    // Point i of the list; indices past either end wrap on a closed path. Open paths extend the
    // first and last segment straight on, as if mirrored there.
    glm::vec3 PointAt(int index) const;
    virtual glm::vec3 SegmentPoint(int segment, float u) const = 0;       // u in [0, 1]
    virtual glm::vec3 SegmentDerivative(int segment, float u) const = 0;  // d/du

private:
    void Locate(float t, int& segment, float& u) const;

    std::vector<glm::vec3> points_;
    bool closed_ = false;
    std::vector<float> params_;     // t of each sample
    std::vector<float> distances_;  // arc length from the start to each sample
};

}  // namespace engine
