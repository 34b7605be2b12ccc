/*
 * Builds a ray from the main camera through the pointer, then either tests the object it hits for
 * a tag or intersects it with a level plane. Without a main camera both give an empty result.
 */
#include "PointerOnFloor.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace PointerOnFloor {
namespace {
std::optional<engine::Ray> PointerRay() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->ScreenPointToRay(engine::Canvas::ReferenceToScreen(engine::Input::mousePosition()));
}
}  // namespace

engine::GameObject* PickTagged(const std::string& tag) {
    auto ray = PointerRay();
    engine::RaycastHit hit;
    if (!ray || !engine::Physics::Raycast(*ray, hit) || !hit.gameObject()) return nullptr;
    // Only the one reported hit is tested; a tagged object elsewhere along the ray is not searched
    // for.
    return hit.gameObject()->tag == tag ? hit.gameObject() : nullptr;
}

std::optional<glm::vec3> OnPlane(float y) {
    auto ray = PointerRay();
    // A nearly level ray would divide by almost zero below.
    if (!ray || std::abs(ray->direction.y) < 1e-6f) return std::nullopt;
    // With the origin at height 3, direction y of -0.5 and the plane at 0, t is 6; a negative t
    // would lie behind the ray's start.
    float t = (y - ray->origin.y) / ray->direction.y;
    if (t < 0.0f) return std::nullopt;
    return ray->origin + ray->direction * t;
}

}  // namespace PointerOnFloor
