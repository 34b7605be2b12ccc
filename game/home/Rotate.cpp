/*
 * Advances a y angle by frame time and writes it back, leaving the other two angles as read.
 */
#include "Rotate.h"

#include <cmath>

#include "engine/assets/FieldContext.h"
#include "engine/core/Time.h"

void Rotate::Awake() {
    angle = transform().localEulerAngles().y;
}

void Rotate::Update() {
    // Wrapping keeps the value small: 359 plus 2 degrees (0.02 s) becomes 1.
    angle = std::fmod(angle + kDegreesPerSecond * engine::Time::deltaTime(), 360.0f);
    glm::vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, angle, e.z});
}

void Rotate::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadFloat(f, "angle", angle);
}
