/*
 * Keeps a process-wide list of lights in the order they were enabled and picks the one for the
 * frame from it.
 */
#include "Light.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::vector<Handle<Light>>& EnabledLights() {
    static std::vector<Handle<Light>> list;
    return list;
}
}  // namespace

glm::vec3 Light::direction() const {
    return transform().forward();
}

void Light::OnEnable() {
    EnabledLights().push_back(Handle<Light>(this));
}

void Light::OnDisable() {
    auto& list = EnabledLights();
    // Handles whose light is already gone are swept out together with this one.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Handle<Light>& h) { return !h || h.Get() == this; }),
               list.end());
}

Light* Light::main() {
    Light* best = nullptr;
    // The strict comparison keeps the earlier light on a tie: priorities 0, 5, 5 give the second.
    for (const auto& h : EnabledLights())
        if (Light* l = h.Get(); l && l->isActiveAndEnabled() && (!best || l->priority > best->priority))
            best = l;
    return best;
}

}  // namespace engine
