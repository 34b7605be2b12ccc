#include "MeshRenderer.h"

#include "Camera.h"
#include "MeshFilter.h"
#include "RenderQueue.h"
#include "engine/core/GameObject.h"

namespace engine {

Mesh* MeshRenderer::mesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    Mesh* m = mesh();
    if (!m) return {transform().position(), glm::vec3(0.0f)};
    return m->bounds.Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::AppendDraws(const Camera& camera, RenderQueue& queue) {
    Mesh* m = mesh();
    if (!m || m->indices.empty()) return;
    if (sharedMaterials.empty() || !sharedMaterials[0]) material();  // a default white one
    const Material* mat = sharedMaterials[0].get();
    DrawItem item;
    item.mesh = m;
    item.material = mat;
    item.model = transform().localToWorldMatrix();
    item.sortingOrder = sortingOrder;
    item.pass = mat->isTransparent() ? DrawItem::Pass::Transparent : DrawItem::Pass::Opaque;
    glm::vec3 centre = glm::vec3(item.model * glm::vec4(m->bounds.center, 1.0f));
    item.viewDepth = glm::dot(centre - camera.transform().position(), camera.transform().forward());
    queue.Add(item);
}

MeshRenderer* MeshRenderer::AddTo(GameObject* object, std::shared_ptr<Mesh> mesh, const glm::vec4& color, ShaderKind shader) {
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
