#include "DressLabelItem.h"

#include "DressItem.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/CatDressExcelData.h"
#include "game/foundation/DressUnlockType.h"
#include "game/ui/ShowPart.h"

namespace {
bool Shown(engine::GameObject* o) {
    return o && o->activeSelf();
}
}  // namespace

void DressLabelItem::Initialize(std::function<void(DressItem*)> buyByVideo,
                                std::function<void(DressItem*)> buyByCoin) {
    if (adBtn)
        adBtn->onClick.AddListener([this, buy = std::move(buyByVideo)] {
            if (item && buy) buy(item);
        });
    if (coinBtn)
        coinBtn->onClick.AddListener([this, buy = std::move(buyByCoin)] {
            if (item && buy) buy(item);
        });
    HideLabel();
}

void DressLabelItem::HideLabel() {
    item = nullptr;
    Show(label_AD, false);
    Show(label_Coin, false);
    Show(label_lock, false);
}

void DressLabelItem::ShowLabel(DressItem* entry) {
    HideLabel();
    item = entry;
    if (!entry || !entry->info || entry->IsUnlocked()) return;
    auto unlock = static_cast<DressUnlockType>(entry->info->DressUnlockType);
    Show(label_AD, unlock == DressUnlockType::AD);
    Show(label_Coin, unlock == DressUnlockType::Coin);
    Show(label_lock, unlock == DressUnlockType::DailyReward);
    if (coinText) coinText->text = std::to_string(entry->info->CostCoin);
}

bool DressLabelItem::anyBadgeShown() const {
    return Shown(label_AD) || Shown(label_Coin) || Shown(label_lock);
}

void DressLabelItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "adBtn", adBtn);
    ctx.ReadRef(f, "coinBtn", coinBtn);
    ctx.ReadRef(f, "label_AD", label_AD);
    ctx.ReadRef(f, "label_Coin", label_Coin);
    ctx.ReadRef(f, "label_lock", label_lock);
    ctx.ReadRef(f, "coinText", coinText);
}
