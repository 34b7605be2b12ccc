/*
 * Tracks enabled renderers, answers whether one is visible, and hands out per-renderer material
 * copies. OnEnable and OnDisable maintain one list of handles, from which activeRenderers() builds
 * raw pointers. Visibility compares a renderer's own frame number with the shared last frame.
 */
#include "Renderer.h"

#include <algorithm>

#include "RenderSystem.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::vector<Handle<Renderer>>& EnabledRenderers() {
    static std::vector<Handle<Renderer>> list;
    return list;
}
}  // namespace

void Renderer::OnEnable() {
    EnabledRenderers().push_back(Handle<Renderer>(this));
}

void Renderer::OnDisable() {
    auto& list = EnabledRenderers();
    // Handles whose renderer is gone are swept out in the same pass.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Handle<Renderer>& h) { return !h || h.Get() == this; }),
               list.end());
}

bool Renderer::isVisible() const {
    // After a planned frame the first call asks the cameras and stores the answer; later calls for
    // that frame reuse it, even if things have moved since.
    if (lastFramePlanned_ && checkedFrame_ != lastRenderedFrame_) {
        checkedFrame_ = lastRenderedFrame_;
        bool seen = isActiveAndEnabled() && RenderSystem::SeenByACamera(*this);
        visibleFrame_ = seen ? lastRenderedFrame_ : -1;
    }
    return visibleFrame_ >= 0 && visibleFrame_ == lastRenderedFrame_;
}

std::vector<Renderer*> Renderer::activeRenderers() {
    std::vector<Renderer*> out;
    auto& list = EnabledRenderers();
    out.reserve(list.size());
    for (const auto& h : list)
        if (Renderer* r = h.Get(); r && r->isActiveAndEnabled()) out.push_back(r);
    return out;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials[0] = std::move(material);
}

Material* Renderer::OwnCopy(size_t index) {
    if (ownCopies_.size() < sharedMaterials.size()) ownCopies_.resize(sharedMaterials.size());
    auto& slot = sharedMaterials[index];
    if (!slot) slot = std::make_shared<Material>(ShaderKind::Lit, "Default");
    // The weak pointer matches only while the slot still holds our copy. Once
    // sharedMaterials[index] is replaced, the next call clones the replacement, and pointers
    // handed out earlier may dangle.
    if (ownCopies_[index].lock() != slot) {
        // Not ours yet (or replaced since): copy it.
        std::string name = slot->name;
        slot = slot->Clone();
        slot->name = name + " (Instance)";
        ownCopies_[index] = slot;
    }
    return slot.get();
}

Material* Renderer::material() {
    // The empty slot gives OwnCopy(0) something to fill with the default material.
    if (sharedMaterials.empty()) sharedMaterials.push_back(nullptr);
    return OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (size_t i = 0; i < sharedMaterials.size(); ++i) out.push_back(OwnCopy(i));
    return out;
}

}  // namespace engine
