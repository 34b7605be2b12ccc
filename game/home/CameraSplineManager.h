#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/assets/FieldContext.h"
#include "engine/core/Singleton.h"
#include "engine/math/CatmullRomPath.h"

// The path the house camera slides along: a smooth spline through the points laid out in the scene.
// Its orientation at a parameter is the spline's own frame (+z along the path) turned by
// `frameRotation` (Euler degrees), which sets where the camera on it looks.
class CameraSplineManager : public engine::Singleton<CameraSplineManager> {
public:
    static constexpr float kSearchStep = 0.001f;

    // The spline; empty until points are set.
    const engine::Path& GetSpline() const { return spline; }
    void SetPoints(std::vector<glm::vec3> points);

    // The first parameter in steps of 0.001 whose path point is nearest to `pos` in x.
    float GetPointByPos(const glm::vec3& pos) const;
    glm::vec3 GetPosByPoint(float point) const;
    glm::quat GetRotationByPoint(float point) const;
    glm::vec3 GetAngleByPoint(float point) const;  // Euler degrees

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

    engine::CatmullRomPath spline;
    glm::vec3 frameRotation{0.0f};
};
