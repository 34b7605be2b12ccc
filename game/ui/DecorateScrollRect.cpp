#include "DecorateScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

void DecorateScrollRect::Awake() {
    if (wired_) return;
    wired_ = true;
    if (lastDecorateBtn) lastDecorateBtn->onClick.AddListener([this] { ChangePage(currentIndex - 1); });
    if (nextDecorateBtn) nextDecorateBtn->onClick.AddListener([this] { ChangePage(currentIndex + 1); });
    if (scrollRect) scrollRect->onEndDrag.AddListener([this] { OnEndDrag(); });
}

void DecorateScrollRect::ResetScrollRect(bool needScroll) {
    Awake();
    currentIndex = 0;
    if (scrollRect) {
        engine::Tweens::Kill(scrollRect);
        scrollRect->SetVerticalNormalizedPosition(normalizeValues[0]);
    }
    for (engine::Button* b : {lastDecorateBtn, nextDecorateBtn})
        if (b) b->gameObject()->SetActive(needScroll);
    RefreshButtons();
}

void DecorateScrollRect::RefreshButtons() {
    if (lastDecorateBtn) lastDecorateBtn->interactable = currentIndex == 1;
    if (nextDecorateBtn) nextDecorateBtn->interactable = currentIndex == 0;
}

void DecorateScrollRect::ChangePage(int page) {
    currentIndex = std::clamp(page, 0, static_cast<int>(normalizeValues.size()) - 1);
    RefreshButtons();
    if (!scrollRect) return;
    engine::ScrollRect* scroll = scrollRect;
    engine::Tweens::Kill(scroll);
    engine::Tweens::DOFloat(
        scroll, [scroll] { return scroll->verticalNormalizedPosition(); },
        [scroll](float y) { scroll->SetVerticalNormalizedPosition(y); },
        normalizeValues[static_cast<size_t>(currentIndex)], kPageTime);
}

void DecorateScrollRect::OnEndDrag() {
    if (!scrollRect) return;
    float at = scrollRect->verticalNormalizedPosition();
    list.clear();
    for (float v : normalizeValues) list.push_back(std::fabs(v - at));
    ChangePage(static_cast<int>(std::min_element(list.begin(), list.end()) - list.begin()));
}

void DecorateScrollRect::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "scrollRect", scrollRect);
    ctx.ReadRef(f, "lastDecorateBtn", lastDecorateBtn);
    ctx.ReadRef(f, "nextDecorateBtn", nextDecorateBtn);
}
