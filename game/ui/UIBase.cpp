/*
 * Finds the panel's canvas on demand and caches it; a failed lookup is retried next time, and
 * without a canvas the order is 0.
 */
#include "UIBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

engine::Canvas* UIBase::GetCanvas() {
    if (!canvas && gameObject()) canvas = gameObject()->GetComponent<engine::Canvas>();
    return canvas;
}

int UIBase::SortingOrder() {
    engine::Canvas* c = GetCanvas();
    return c ? c->sortingOrder : 0;
}

void UIBase::Awake() {
    GetCanvas();
}
