#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"

namespace engine {

// What an interface pass needs to know about a component, found once per component type (the
// per-frame passes would otherwise spend their time in dynamic_cast).
enum UiKind : uint32_t {
    kUiGraphic = 1u << 0,
    kUiCanvas = 1u << 1,
    kUiCanvasGroup = 1u << 2,
    kUiRectMask = 1u << 3,
    kUiLayoutGroup = 1u << 4,
    kUiSizeFitter = 1u << 5,
};

uint32_t UiKindOf(const Component& component);

// The first live, enabled component of `object` of one kind, as T (T must be that kind's class).
template <class T>
T* FindUiComponent(const GameObject& object, UiKind kind) {
    for (auto& c : object.components())
        if ((UiKindOf(*c) & kind) && !c->IsDestroyed() && c->enabled()) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace engine
