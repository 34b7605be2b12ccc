#pragma once
#include <memory>

#include "Mesh.h"
#include "MeshFilter.h"
#include "Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object with its materials: one material for the whole mesh
// (the first), the object's transform placing it.
class MeshRenderer : public Renderer {
public:
    // The MeshFilter's mesh; nullptr when there is none.
    Mesh* mesh() const;

    // The mesh drawn for `camera`: its coarse version while it looks small.
    const Mesh* MeshFor(const Camera& camera) const;

    Bounds bounds() const override;
    void AppendDraws(const Camera& camera, RenderQueue& queue) override;

    // Convenience for code-built objects: a MeshFilter with `mesh` and a MeshRenderer with a material of
    // `color` and `shader` on `object`.
    static MeshRenderer* AddTo(GameObject* object, std::shared_ptr<Mesh> mesh, const glm::vec4& color,
                               ShaderKind shader = ShaderKind::Lit);

private:
    const Mesh* MeshFor(const Camera& camera, const glm::mat4& model, float depth) const;
    mutable Handle<MeshFilter> filter_;
};

}  // namespace engine
