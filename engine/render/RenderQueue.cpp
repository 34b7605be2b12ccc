/*
 * Puts one camera's draw items into drawing order and fills in the items for camera-facing sheets,
 * whose depth is taken from `eye` and `forward` as they stand when the sheet is added.
 */
#include "RenderQueue.h"

#include <algorithm>

#include "Material.h"
#include "Mesh.h"

namespace engine {

void RenderQueue::Sort() {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.pass != b.pass) return a.pass < b.pass;
        if (a.pass == DrawItem::Pass::Transparent) {
            // The sorting order outranks depth: an item with order 1 is drawn after one with order
            // 0 even when it lies farther away.
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.viewDepth != b.viewDepth) return a.viewDepth > b.viewDepth;
            return a.material->renderQueue < b.material->renderQueue;
        }
        if (a.material->renderQueue != b.material->renderQueue)
            return a.material->renderQueue < b.material->renderQueue;
        return a.material < b.material;  // fewer state changes
    });
}

void RenderQueue::AddTransparentSheet(const Mesh& mesh, const Material& material, int sortingOrder) {
    DrawItem item;
    // Only addresses are kept, so mesh and material must outlive the drawing of the queue.
    item.mesh = &mesh;
    item.material = &material;
    item.pass = DrawItem::Pass::Transparent;
    item.sortingOrder = sortingOrder;
    item.doubleSided = true;
    item.repeatTexture = false;
    item.viewDepth = DepthOf(mesh.bounds.center);
    items.push_back(item);
}

}  // namespace engine
