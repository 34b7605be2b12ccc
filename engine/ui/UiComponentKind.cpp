#include "UiComponentKind.h"

#include <array>
#include <cstdint>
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
    // The types met most recently sit in a small table by the address of their type identity (the walks
    // of the interface ask this for every component of every object, every frame); the others in a list.
    struct Seen {
        const std::type_info* type = nullptr;
        uint32_t kind = 0;
    };
    static std::array<Seen, 256> recent;
    static std::vector<std::pair<const std::type_info*, uint32_t>> byType;
    const std::type_info* type = &typeid(c);
    Seen& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 255];
    if (slot.type == type) return slot.kind;
    for (auto& [t, k] : byType)
        if (t == type) {
            slot = {t, k};
            return k;
        }
    uint32_t kind = 0;
    if (dynamic_cast<const Graphic*>(&c)) kind |= kUiGraphic;
    if (dynamic_cast<const Canvas*>(&c)) kind |= kUiCanvas;
    if (dynamic_cast<const CanvasGroup*>(&c)) kind |= kUiCanvasGroup;
    if (dynamic_cast<const RectMask2D*>(&c)) kind |= kUiRectMask;
    if (dynamic_cast<const LayoutGroup*>(&c)) kind |= kUiLayoutGroup;
    if (dynamic_cast<const ContentSizeFitter*>(&c)) kind |= kUiSizeFitter;
    byType.emplace_back(type, kind);
    slot = {type, kind};
    return kind;
}

}  // namespace engine
