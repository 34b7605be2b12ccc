#include "RenderQueue.h"

#include <algorithm>

#include "Material.h"

namespace engine {

void RenderQueue::Sort() {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.pass != b.pass) return a.pass < b.pass;
        if (a.pass == DrawItem::Pass::Transparent) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.viewDepth != b.viewDepth) return a.viewDepth > b.viewDepth;
            return a.material->renderQueue < b.material->renderQueue;
        }
        if (a.material->renderQueue != b.material->renderQueue)
            return a.material->renderQueue < b.material->renderQueue;
        return a.material < b.material;  // fewer state changes
    });
}

}  // namespace engine
