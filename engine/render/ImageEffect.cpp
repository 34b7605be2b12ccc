/*
 * Collects an object's effects that are active, enabled and not destroyed, as plain pointers that
 * the object's components still own.
 */
#include "ImageEffect.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<ImageEffect*> ImageEffect::On(const GameObject& object) {
    std::vector<ImageEffect*> effects;
    for (const auto& c : object.components())
        if (auto* e = dynamic_cast<ImageEffect*>(c.get()); e && e->isActiveAndEnabled() && !e->IsDestroyed())
            effects.push_back(e);
    return effects;
}

}  // namespace engine
