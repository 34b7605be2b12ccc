#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Bounds.h"
#include "Material.h"
#include "engine/core/Component.h"

namespace engine {

class Camera;
class RenderQueue;

// Base of everything drawn in the 3D world. Holds the materials: `sharedMaterials` may be shared by
// many renderers; material() / materials() give this renderer its own copies on first access (later
// changes affect only this renderer), as game code expects when it tints one object.
class Renderer : public Component {
public:
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    // Transparent items with a higher order draw later (over lower ones), whatever their depth.
    int sortingOrder = 0;

    std::shared_ptr<Material> sharedMaterial() const {
        return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
    }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its first material (a lit white one when it has none).
    Material* material();
    // Own copies of every material.
    std::vector<Material*> materials();

    // World-space box around what is drawn, for culling.
    virtual Bounds bounds() const = 0;
    // Adds what this renderer draws for `camera` (already culled by layer and bounds).
    virtual void AppendDraws(const Camera& camera, RenderQueue& queue) = 0;
    // Whether any camera drew it in the last frame (one only planned: whether a camera sees it now; the
    // question is answered when asked, so frames nobody draws cull nothing).
    bool isVisible() const;

    // Every enabled renderer in an active object. Valid until objects change.
    static std::vector<Renderer*> activeRenderers();

    // Used by the renderer each frame.
    void MarkVisible(int64_t frame) { visibleFrame_ = frame; }
    static void SetLastRenderedFrame(int64_t frame, bool onlyPlanned = false) {
        lastRenderedFrame_ = frame;
        lastFramePlanned_ = onlyPlanned;
    }

protected:
    // Subclasses overriding these must call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    Material* OwnCopy(size_t index);
    std::vector<std::weak_ptr<Material>> ownCopies_;
    mutable int64_t visibleFrame_ = -1;
    mutable int64_t checkedFrame_ = -1;  // the planned frame whose question was answered
    static inline int64_t lastRenderedFrame_ = 0;
    static inline bool lastFramePlanned_ = false;
};

}  // namespace engine
