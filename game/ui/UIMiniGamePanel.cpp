/*
 * Lets the player step through the hatched cats and keeps currentCatId and the head picture in
 * line with the selected index. The cat list is not stored: each refresh or click asks the house
 * for it again through UIManager, so the index is checked against the current list before use.
 * RefreshMiniGamePanel starts over at the first cat, and the arrow buttons lead through
 * OnClickNextOrLastCatBtn to the same RefreshCatIcon.
 */
#include "UIMiniGamePanel.h"

#include <algorithm>

#include "UIManager.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {
std::vector<int32_t> HatchedCats() {
    UIManager* ui = UIManager::getInstance();
    // Without a manager the list is empty, which the callers treat as no cat hatched.
    return ui ? ui->house.HatchedCatIds() : std::vector<int32_t>{};
}
}  // namespace

void UIMiniGamePanel::Initialize() {
    if (lastCatBtn) lastCatBtn->onClick.AddListener([this] { OnClickNextOrLastCatBtn(-1); });
    if (nextCatBtn) nextCatBtn->onClick.AddListener([this] { OnClickNextOrLastCatBtn(1); });
}

void UIMiniGamePanel::RefreshMiniGamePanel() {
    currentCatIndex = 0;
    RefreshCatIcon();
    // With one cat or none there is nothing to step through, so the selector is hidden.
    if (selectPanel) selectPanel->SetActive(HatchedCats().size() > 1);
}

void UIMiniGamePanel::RefreshCatIcon() {
    std::vector<int32_t> cats = HatchedCats();
    if (cats.empty()) {
        currentCatId = -1;
        if (catIcon) catIcon->sprite = nullptr;
        return;
    }
    // The list may be shorter than when the index was set: index 3 with two cats becomes 1. The
    // empty list has to be ruled out first, as the upper bound would be -1.
    currentCatIndex = std::clamp(currentCatIndex, 0, static_cast<int>(cats.size()) - 1);
    currentCatId = cats[static_cast<size_t>(currentCatIndex)];
    UIManager* ui = UIManager::getInstance();
    if (catIcon && ui && ui->house.catHeadSprite) {
        catIcon->sprite = ui->house.catHeadSprite(currentCatId);
        if (catIcon->sprite) catIcon->SetNativeSize();
    }
}

void UIMiniGamePanel::OnClickNextOrLastCatBtn(int change) {
    int count = static_cast<int>(HatchedCats().size());
    if (count == 0) return;
    currentCatIndex += change;
    // Wraps at both ends: with three cats, -1 from index 0 gives 2, and +1 from index 2 gives 0.
    if (currentCatIndex < 0) currentCatIndex = count - 1;
    if (currentCatIndex >= count) currentCatIndex = 0;
    RefreshCatIcon();
}

void UIMiniGamePanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "closeBtn", closeBtn);
    ctx.ReadList(f, "miniGameItems", miniGameItems);
    ctx.ReadRef(f, "selectPanel", selectPanel);
    ctx.ReadRef(f, "catIcon", catIcon);
    ctx.ReadRef(f, "lastCatBtn", lastCatBtn);
    ctx.ReadRef(f, "nextCatBtn", nextCatBtn);
}
