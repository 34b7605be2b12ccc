/*
 * Lets the primary button drag a tagged object over the floor. Update runs as a two-state machine
 * on selectedObject: null waits for a press, set follows the pointer until the release.
 */
#include "DragManager.h"

#include "PointerOnFloor.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void DragManager::Update() {
    using engine::Input;
    if (!selectedObject) {
        if (!Input::GetMouseButtonDown(0)) return;
        selectedObject = PointerOnFloor::PickTagged(selectTag);
        // Taken before any lift, because the same height serves as the drag plane and as the
        // resting height on release: an object from 0.5 is carried at 0.6 and set down at 0.5.
        if (selectedObject) YOffset = selectedObject->transform().position().y;
        return;
    }
    engine::Transform& t = selectedObject->transform();
    if (Input::GetMouseButtonUp(0)) {
        glm::vec3 p = t.position();
        t.SetPosition({p.x, YOffset, p.z});
        selectedObject = nullptr;
        return;
    }
    if (auto at = PointerOnFloor::OnPlane(YOffset)) t.SetPosition({at->x, YOffset + kLift, at->z});
}

void DragManager::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadString(f, "selectTag", selectTag);
}
