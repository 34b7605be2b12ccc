/*
 * Shows one shop entry in its owned or unowned look. InitItem() loads both icons and the price,
 * RefreshItem() switches between the looks, and SwitchRedIcon() pulses the buy object while the
 * marker is on and the cat is not owned.
 */
#include "BuyCatItem.h"

#include <string>

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/AssetManager.h"
#include "game/foundation/CatBaseInfoExcelData.h"

using engine::Tweens;

void BuyCatItem::InitItem(const CatBaseInfoExcelItem& row, bool owned) {
    // Only the address is kept, so the row must outlive this entry.
    info = &row;
    sprites[0] = AssetManager::LoadCatIconSprite(row.CatIcon);
    sprites[1] = AssetManager::LoadCatIconSprite(row.CatNestIcon);
    // Must follow the loading of both sprites, as it picks one of them.
    RefreshItem(owned);
    if (costText) costText->text = std::to_string(row.Cost);
}

void BuyCatItem::RefreshItem(bool owned) {
    unlock = owned;
    if (buyBtnImage) {
        buyBtnImage->sprite = sprites[owned ? 0 : 1];
        if (buyBtnImage->sprite) buyBtnImage->SetNativeSize();
    }
    if (alreadyBuyObj) alreadyBuyObj->SetActive(owned);
    if (buyObj) buyObj->SetActive(!owned);
    // Owning the cat reveals the entry; not owning it leaves its visibility as it was.
    if (owned) gameObject()->SetActive(true);
}

void BuyCatItem::SwitchRedIcon(bool show) {
    if (redIcon) redIcon->SetActive(show);
    if (!buyObj) return;
    engine::Transform& t = buyObj->transform();
    if (!show || unlock) {
        Tweens::Kill(&t);
        // Killing the tween can leave the scale partway, so it is reset to 1.
        t.localScale = glm::vec3(1.0f);
        return;
    }
    // Repeated calls let a running pulse go on instead of restarting it.
    if (Tweens::IsTweening(&t)) return;
    t.localScale = glm::vec3(1.0f);
    Tweens::DOScale(t, 1.1f, 1.0f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void BuyCatItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "alreadyBuyObj", alreadyBuyObj);
    ctx.ReadRef(f, "buyObj", buyObj);
    ctx.ReadRef(f, "costText", costText);
    ctx.ReadRef(f, "redIcon", redIcon);
    ctx.ReadRef(f, "buyBtnImage", buyBtnImage);
    ctx.ReadRef(f, "buyBtn", buyBtn);
}
