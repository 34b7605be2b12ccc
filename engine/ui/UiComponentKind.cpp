/*
 * Works out which interface roles a component's class has and remembers the answer by type, so the
 * chain of casts runs once per type.
 */
#include "UiComponentKind.h"

#include <typeinfo>
#include <vector>

#include "Canvas.h"
#include "CanvasGroup.h"
#include "ContentSizeFitter.h"
#include "Graphic.h"
#include "LayoutGroup.h"
#include "RectMask2D.h"

namespace engine {

uint32_t UiKindOf(const Component& c) {
    // A handful of component types exist: a flat list searched by type identity is quickest.
    static std::vector<std::pair<const std::type_info*, uint32_t>> byType;
    const std::type_info* type = &typeid(c);
    for (auto& [t, k] : byType)
        if (t == type) return k;
    // Casts match derived classes too, so any class derived from Graphic gets kUiGraphic. A type
    // with no role is stored as 0 and not examined again.
    uint32_t kind = 0;
    if (dynamic_cast<const Graphic*>(&c)) kind |= kUiGraphic;
    if (dynamic_cast<const Canvas*>(&c)) kind |= kUiCanvas;
    if (dynamic_cast<const CanvasGroup*>(&c)) kind |= kUiCanvasGroup;
    if (dynamic_cast<const RectMask2D*>(&c)) kind |= kUiRectMask;
    if (dynamic_cast<const LayoutGroup*>(&c)) kind |= kUiLayoutGroup;
    if (dynamic_cast<const ContentSizeFitter*>(&c)) kind |= kUiSizeFitter;
    byType.emplace_back(type, kind);
    return kind;
}

}  // namespace engine
