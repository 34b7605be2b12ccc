/*
 * Joins the input, interface, camera and physics modules through callbacks, and finds where an
 * object appears on the reference screen. A picked point goes from reference space to screen
 * space, then along a camera ray to the first collider's object. LocateOnScreen runs the other
 * way, from object to reference point, so its result can be fed back as a pointer position.
 */
#include "EngineWiring.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void ConnectPointerToInterfaceAndScene() {
    EventSystem::Install();  // after the input hook, so the interface sees this frame's pointer
    EventSystem::SetPointerSource([] {
        return PointerState{Input::mousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                            Input::GetMouseButtonUp(0)};
    });
    Input::SetInterfaceHitTest([](glm::vec2 p) { return EventSystem::IsPointerOverUi(p); });
    Input::SetScenePicker([](glm::vec2 reference) -> GameObject* {
        Camera* camera = Camera::main();
        if (!camera) return nullptr;
        RaycastHit hit;
        if (!Physics::Raycast(camera->ScreenPointToRay(Canvas::ReferenceToScreen(reference)), hit)) return nullptr;
        return hit.gameObject();
    });
}

std::optional<glm::vec2> LocateOnScreen(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    if (!g) return std::nullopt;
    return LocateOnScreen(*g);
}

std::optional<glm::vec2> LocateOnScreen(const GameObject& g) {
    glm::vec3 world = g.transform().position();
    if (auto* rect = g.GetComponent<RectTransform>()) {
        auto corners = rect->GetWorldCorners();
        // Opposite corners average to the centre, whatever point of the element its transform
        // position marks.
        glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
        auto* canvas = g.GetComponentInParent<Canvas>();
        // Without a world-space canvas the corners are already screen positions, so this path
        // needs no main camera.
        if (!canvas || !canvas->isWorldSpace()) return Canvas::ScreenToReference(glm::vec2(centre));
        world = centre;  // an element in the world is seen through the camera like any object
    }
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    if (screen.z <= 0) return std::nullopt;  // behind the camera
    return Canvas::ScreenToReference(glm::vec2(screen));
}
