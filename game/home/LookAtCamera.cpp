/*
 * Turns the object towards the main camera in the late update, skipping frames without a camera or
 * with both at one point.
 */
#include "LookAtCamera.h"

#include "engine/render/Camera.h"

void LookAtCamera::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    glm::vec3 eye = camera->transform().position();
    if (glm::distance(eye, transform().position()) < 1e-4f) return;
    transform().LookAt(eye, {0.0f, 1.0f, 0.0f});
}
