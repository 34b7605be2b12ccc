/*
 * Ties a whole press to the object it began on: Press picks and remembers it, and Drag and Release
 * then address that object wherever the pointer is.
 */
#include "ScenePointerDispatcher.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

GameObject* ScenePointerDispatcher::Pick(glm::vec2 position) const {
    GameObject* hit = picker ? picker(position) : nullptr;
    return hit && !hit->IsDestroyed() && hit->activeInHierarchy() ? hit : nullptr;
}

void ScenePointerDispatcher::Send(GameObject* target, void (Component::*callback)()) {
    if (!target || target->IsDestroyed() || !target->activeInHierarchy()) return;
    // A callback may add or destroy components; walk a copy.
    std::vector<std::shared_ptr<Component>> components = target->components();
    // The copied shared pointers keep components alive through the walk, and each is checked just
    // before its call because an earlier callback may have destroyed or disabled it.
    for (auto& c : components)
        if (!c->IsDestroyed() && c->isActiveAndEnabled()) (c.get()->*callback)();
}

void ScenePointerDispatcher::Press(glm::vec2 position) {
    pressed_.Reset();
    if (interfaceHitTest && interfaceHitTest(position)) return;
    GameObject* hit = Pick(position);
    if (!hit) return;
    pressed_ = hit;
    Send(hit, &Component::OnMouseDown);
}

void ScenePointerDispatcher::Drag() {
    Send(pressed_.Get(), &Component::OnMouseDrag);
}

void ScenePointerDispatcher::Release(glm::vec2 position) {
    Handle<GameObject> pressed = pressed_;
    // Cleared before the callbacks, so they already see no pressed object.
    pressed_.Reset();
    if (!pressed) return;
    Send(pressed.Get(), &Component::OnMouseUp);
    // The handle is tested again since OnMouseUp may destroy the object. Pressing A and releasing
    // over B gives A only OnMouseUp.
    if (pressed && Pick(position) == pressed.Get()) Send(pressed.Get(), &Component::OnMouseUpAsButton);
}

}  // namespace engine
