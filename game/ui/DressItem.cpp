#include "DressItem.h"

#include <algorithm>

#include "UIIcons.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/AssetManager.h"
#include "game/foundation/CatDressExcelData.h"
#include "game/foundation/DressUnlockType.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/ui/ShowPart.h"

bool DressItem::IsUnlocked() const {
    if (!info) return false;
    const auto& dresses = PlayerDataManager::playerData().dressData;
    auto it = dresses.find(info->Id);
    return it != dresses.end() && it->second.unlock;
}

void DressItem::Initialize(DressType type, std::function<void(DressItem*)> onClickAct,
                           const CatDressExcelItem* row) {
    dressType = type;
    info = row;
    if (selectBtn && onClickAct)
        selectBtn->onClick.AddListener([this, act = std::move(onClickAct)] { act(this); });
    SetUnlock();
    if (!info) {
        // The empty entry: a cross, the slot left bare.
        if (dressIcon) {
            dressIcon->sprite = UIIcons::Get("close");
            dressIcon->color = glm::vec4(0.55f, 0.5f, 0.6f, 1.0f);
        }
        return;
    }
    if (dressIcon) {
        dressIcon->sprite = AssetManager::LoadDressIconSprite(info->DressSprite);
        glm::vec2 size = sizeDelta[static_cast<size_t>(std::clamp(static_cast<int>(type), 0, 2))];
        // Hats and glasses keep their picture's shape; backpacks fill their box.
        dressIcon->preserveAspect = type != DressType::Backpack;
        if (auto* rect = dressIcon->GetComponent<engine::RectTransform>()) rect->sizeDelta = size;
    }
    if (IsUnlocked()) return;
    auto unlock = static_cast<DressUnlockType>(info->DressUnlockType);
    Show(adLabel, unlock == DressUnlockType::AD);
    Show(coinLabel, unlock == DressUnlockType::Coin);
    Show(lockLabel, unlock == DressUnlockType::DailyReward);
    if (unlock == DressUnlockType::Coin && costText) costText->text = std::to_string(info->CostCoin);
}

void DressItem::SetUnlock() {
    Show(adLabel, false);
    Show(coinLabel, false);
    Show(lockLabel, false);
}

void DressItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "selectBtn", selectBtn);
    ctx.ReadRef(f, "dressIcon", dressIcon);
    ctx.ReadRef(f, "adLabel", adLabel);
    ctx.ReadRef(f, "coinLabel", coinLabel);
    ctx.ReadRef(f, "lockLabel", lockLabel);
    ctx.ReadRef(f, "costText", costText);
    std::vector<glm::vec2> sizes;
    if (ctx.ReadList(f, "sizeDelta", sizes))
        for (size_t i = 0; i < sizes.size() && i < sizeDelta.size(); ++i) sizeDelta[i] = sizes[i];
}
