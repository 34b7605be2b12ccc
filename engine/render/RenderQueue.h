#pragma once
#include <vector>

#include "DrawItem.h"

namespace engine {

// The draw items of one camera for one frame, in drawing order once sorted.
class RenderQueue {
public:
    std::vector<DrawItem> items;

    void Clear() { items.clear(); }
    void Add(const DrawItem& item) { items.push_back(item); }
    // Opaque items grouped by material, outlines, then transparent items back to front.
    void Sort();
};

}  // namespace engine
