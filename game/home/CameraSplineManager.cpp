/*
 * Holds the camera path and answers queries on it by a parameter from 0 to 1: GetPointByPos finds
 * the parameter for a place, and the other getters turn a parameter into a position or
 * orientation. SetPoints, called directly or by ReadFields, replaces the whole spline.
 */
#include "CameraSplineManager.h"

#include <cmath>

#include "engine/core/Transform.h"

void CameraSplineManager::SetPoints(std::vector<glm::vec3> points) {
    spline = engine::CatmullRomPath(std::move(points));
}

float CameraSplineManager::GetPointByPos(const glm::vec3& pos) const {
    // Gives 1000 steps; counting in integers makes the last sample exactly 1, where adding 0.001
    // repeatedly would drift.
    const int steps = static_cast<int>(std::lround(1.0f / kSearchStep));
    float best = 0.0f;
    float bestDistance = INFINITY;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        float d = std::abs(spline.Position(t).x - pos.x);
        // The strict comparison keeps the lowest parameter when several points are equally near.
        if (d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    return best;
}

glm::vec3 CameraSplineManager::GetPosByPoint(float point) const {
    return spline.Position(point);
}

glm::quat CameraSplineManager::GetRotationByPoint(float point) const {
    // As the right-hand factor, frameRotation turns within the path's own frame, not about the
    // world axes.
    return spline.Orientation(point) * engine::Transform::EulerToQuat(frameRotation);
}

glm::vec3 CameraSplineManager::GetAngleByPoint(float point) const {
    return engine::Transform::QuatToEuler(GetRotationByPoint(point));
}

void CameraSplineManager::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    std::vector<glm::vec3> points;
    if (ctx.ReadList(f, "points", points)) {
        // A list that is too short is reported and the previous spline stays.
        if (points.size() < 2)
            ctx.Fail("points", "the camera path needs at least two points");
        else
            SetPoints(std::move(points));
    }
    ctx.ReadVec3(f, "frameRotation", frameRotation);
}
