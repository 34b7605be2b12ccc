#pragma once
#include <glm/vec2.hpp>

#include "Input.h"
#include "engine/core/GameObject.h"

namespace engine {

// Delivers OnMouseDown / OnMouseDrag / OnMouseUp / OnMouseUpAsButton of one press to the components
// of the object under the pointer. Input drives it as it applies the pointer events of a frame.
class ScenePointerDispatcher {
public:
    Input::ScenePicker picker;
    Input::InterfaceHitTest interfaceHitTest;

    void Press(glm::vec2 position);
    void Drag();
    void Release(glm::vec2 position);
    void Clear() { pressed_.Reset(); }

    // The object the current press started on (empty over the interface or empty space).
    GameObject* pressedObject() const { return pressed_.Get(); }

private:
    GameObject* Pick(glm::vec2 position) const;
    static void Send(GameObject* target, void (Component::*callback)());

    Handle<GameObject> pressed_;
};

}  // namespace engine
