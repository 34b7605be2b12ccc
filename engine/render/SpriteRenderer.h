#pragma once
#include <memory>

#include "Mesh.h"
#include "Renderer.h"
#include "Sprite.h"

namespace engine {

// A sprite as a flat quad in the world, in the object's xy plane (seen from -z), sized by the sprite's
// pixels per unit and placed by its pivot. Drawn with its own unlit transparent material tinted by
// `color`; `sharedMaterials` are not used.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    glm::vec4 color{1.0f};
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;
    void AppendDraws(const Camera& camera, RenderQueue& queue) override;

private:
    void RebuildQuadIfChanged() const;
    mutable Mesh quad_;
    mutable glm::vec4 builtKey_{-1.0f};  // rect size and pivot the quad was built for
    mutable glm::vec4 builtUv_{-1.0f};
    mutable float builtPixelsPerUnit_ = -1.0f;
    Material material_{ShaderKind::UnlitTransparent, "Sprite"};
};

}  // namespace engine
