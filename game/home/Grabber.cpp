/*
 * Moves a tagged object by clicks rather than by holding: one press picks it up, it follows the
 * pointer, and another press drops it. Update keeps the state in selectedObject.
 */
#include "Grabber.h"

#include "PointerOnFloor.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void Grabber::Update() {
    using engine::Input;
    if (!selectedObject) {
        if (!Input::GetMouseButtonDown(0)) return;
        selectedObject = PointerOnFloor::PickTagged(selectTag);
        if (selectedObject) groundY_ = selectedObject->transform().position().y;
        // Leaving here keeps the press that picked the object from also putting it down in the
        // same frame.
        return;
    }
    engine::Transform& t = selectedObject->transform();
    if (Input::GetMouseButtonDown(0)) {  // the next press puts it down
        glm::vec3 p = t.position();
        t.SetPosition({p.x, groundY_, p.z});
        selectedObject = nullptr;
        return;
    }
    if (Input::GetMouseButtonDown(1)) {
        glm::vec3 e = t.localEulerAngles();
        t.SetLocalEulerAngles({e.x, e.y + 90.0f, e.z});
    }
    // With the pointer off the plane the object stays where it was; groundY_ excludes the lift, so
    // the height does not creep up.
    if (auto at = PointerOnFloor::OnPlane(groundY_)) t.SetPosition({at->x, groundY_ + kLift, at->z});
}

void Grabber::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadString(f, "selectTag", selectTag);
}
