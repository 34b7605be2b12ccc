/*
 * Turns the mesh held by the object's MeshFilter into one draw item per call. AppendDraws measures
 * the mesh's depth from the camera, lets the private MeshFor choose between the full and the
 * coarse version, and queues the result with the first material. The public MeshFor works out
 * matrix and depth itself, for callers such as Outline that need only the mesh.
 */
#include "MeshRenderer.h"

#include "Camera.h"
#include "MeshFilter.h"
#include "RenderQueue.h"
#include "engine/core/GameObject.h"

namespace engine {

Mesh* MeshRenderer::mesh() const {
    MeshFilter* filter = filter_.Get();
    if (!filter) {
        // Looked up again whenever the cached handle gives nothing, so a MeshFilter added after
        // this renderer is still found.
        filter = GetComponent<MeshFilter>();
        filter_ = filter;
    }
    return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    Mesh* m = mesh();
    if (!m) return {transform().position(), glm::vec3(0.0f)};
    return m->bounds.Transformed(transform().localToWorldMatrix());
}

const Mesh* MeshRenderer::MeshFor(const Camera& camera) const {
    glm::mat4 model = transform().localToWorldMatrix();
    Mesh* m = mesh();
    float depth =
        m ? glm::dot(glm::vec3(model * glm::vec4(m->bounds.center, 1.0f)) - camera.transform().position(),
                     camera.transform().forward())
          : 0.0f;
    return MeshFor(camera, model, depth);
}

const Mesh* MeshRenderer::MeshFor(const Camera& camera, const glm::mat4& model, float depth) const {
    Mesh* m = mesh();
    if (!m || !m->coarse) return m;
    Bounds world = m->bounds.Transformed(model);
    // The size is the diagonal of the world box: extents of 0.5 on each axis give about 1.73
    // units. With the default limit, 79 pixels takes the coarse mesh and 80 keeps the full one.
    float across = camera.PixelsAcross(2.0f * glm::length(world.extents), depth);
    return across < m->coarseBelowPixels ? m->coarse.get() : m;
}

void MeshRenderer::AppendDraws(const Camera& camera, RenderQueue& queue) {
    glm::mat4 model = transform().localToWorldMatrix();
    Mesh* full = mesh();
    if (!full) return;
    float depth = queue.DepthOf(glm::vec3(model * glm::vec4(full->bounds.center, 1.0f)));
    const Mesh* m = MeshFor(camera, model, depth);
    if (m->indices.empty()) return;
    if (sharedMaterials.empty() || !sharedMaterials[0]) material();  // a default white one
    const Material* mat = sharedMaterials[0].get();
    DrawItem item;
    item.mesh = m;
    item.material = mat;
    item.model = model;
    item.sortingOrder = sortingOrder;
    item.pass = mat->isTransparent() ? DrawItem::Pass::Transparent : DrawItem::Pass::Opaque;
    item.viewDepth = depth;
    queue.Add(item);
}

// A MeshFilter already on the object is reused and its mesh replaced, while the renderer and its
// material are new on each call.
MeshRenderer* MeshRenderer::AddTo(GameObject* object, std::shared_ptr<Mesh> mesh, const glm::vec4& color,
                                  ShaderKind shader) {
    auto* filter = object->GetComponent<MeshFilter>();
    if (!filter) filter = object->AddComponent<MeshFilter>();
    filter->mesh = std::move(mesh);
    auto* renderer = object->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>(shader, object->name);
    material->SetColor(color);
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

}  // namespace engine
