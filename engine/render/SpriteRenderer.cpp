/*
 * Turns a sprite into a four-vertex quad and queues it as one transparent draw item. Asking for
 * bounds and drawing both go through the same cached rebuild, so whichever comes first after a
 * change refreshes the quad. The queued item points at this renderer's own mesh and material, so
 * the renderer must outlive the queue's use of them.
 */
#include "SpriteRenderer.h"

#include <utility>

#include "Camera.h"
#include "RenderQueue.h"
#include "engine/core/GameObject.h"

namespace engine {

void SpriteRenderer::RebuildQuadIfChanged() const {
    if (!sprite) return;
    glm::vec4 key{sprite->rect.z, sprite->rect.w, sprite->pivot.x, sprite->pivot.y};
    glm::vec4 uv = sprite->uvRect();
    // Flipping swaps texture coordinates and leaves the corners alone, so it never shifts the
    // bounds. Doing it before the comparison below makes a toggled flip trigger a rebuild.
    if (flipX) std::swap(uv.x, uv.z);
    if (flipY) std::swap(uv.y, uv.w);
    if (key == builtKey_ && uv == builtUv_ && sprite->pixelsPerUnit == builtPixelsPerUnit_) return;
    builtKey_ = key;
    builtUv_ = uv;
    builtPixelsPerUnit_ = sprite->pixelsPerUnit;
    float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
    float w = sprite->rect.z / ppu, h = sprite->rect.w / ppu;
    // The pivot lands on the local origin: a 200 by 100 rect at 100 pixels per unit with pivot
    // (0.5, 0.5) spans x -1 to 1 and y -0.5 to 0.5.
    float x0 = -sprite->pivot.x * w, y0 = -sprite->pivot.y * h, x1 = x0 + w, y1 = y0 + h;
    quad_.positions = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    quad_.normals.assign(4, {0, 0, -1});
    quad_.uvs = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    quad_.indices = {0, 2, 1, 0, 3, 2};
    quad_.name = "Sprite " + sprite->name;
    quad_.RecalculateBounds();
    quad_.MarkChanged();
}

Bounds SpriteRenderer::bounds() const {
    RebuildQuadIfChanged();
    if (!sprite) return {transform().position(), glm::vec3(0.0f)};
    return quad_.bounds.Transformed(transform().localToWorldMatrix());
}

void SpriteRenderer::AppendDraws(const Camera& camera, RenderQueue& queue) {
    if (!sprite) return;
    RebuildQuadIfChanged();
    material_.SetMainTexture(sprite->PaintedTexture());
    material_.SetColor(color);
    DrawItem item;
    item.mesh = &quad_;
    item.material = &material_;
    item.model = transform().localToWorldMatrix();
    item.pass = DrawItem::Pass::Transparent;
    item.sortingOrder = sortingOrder;
    item.doubleSided = true;
    item.repeatTexture = false;
    item.viewDepth = queue.DepthOf(transform().position());
    queue.Add(item);
}

}  // namespace engine
