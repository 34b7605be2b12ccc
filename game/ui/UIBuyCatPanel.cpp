/*
 * Builds the shop's entries from the cat table and keeps them in step with the player's saved
 * record. Initialize has to run first, because both refresh methods walk the list it fills and do
 * nothing while that list is empty. Ownership is read from PlayerDataManager on each pass, so a
 * change in the record shows up at the next refresh.
 */
#include "UIBuyCatPanel.h"

#include "BuyCatItem.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/PlayerDataManager.h"

namespace {
// A cat without a record and one whose record is still locked both count as not owned.
bool Owned(int32_t catId) {
    const auto& cats = PlayerDataManager::playerData().catData;
    auto it = cats.find(catId);
    return it != cats.end() && it->second.unlock;
}
}  // namespace

void UIBuyCatPanel::Initialize(const CatBaseInfoExcelData* table, std::function<void(int32_t)> buyAct) {
    catBaseInfo = table;
    // Old entries go before the table is checked, so a repeated call replaces them and a null
    // table empties the shop. Clearing the list drops the pointers to the destroyed entries.
    for (BuyCatItem* item : buyCatItems) engine::Object::Destroy(item->gameObject());
    buyCatItems.clear();
    if (!table) return;
    auto prefab = engine::Prefab::Load(buyCatItem);
    if (!prefab) {
        engine::Log::Error("the cat shop has no entry document " + buyCatItem + "; the shop stays empty");
        return;
    }
    engine::GameObject* parent = itemParent ? itemParent->gameObject() : gameObject();
    for (const CatBaseInfoExcelItem& row : table->items) {
        engine::GameObject* entry = prefab->Instantiate(parent);
        BuyCatItem* item = entry ? entry->GetComponent<BuyCatItem>() : nullptr;
        if (!item) {
            engine::Log::Error("the cat shop entry document " + buyCatItem + " has no BuyCatItem");
            if (entry) engine::Object::Destroy(entry);
            // Every row uses the same document, so the first failure ends the build instead of
            // logging the same error for each row.
            return;
        }
        entry->name = "BuyCatItem[" + std::to_string(row.Id) + "]";
        bool owned = Owned(row.Id);
        item->InitItem(row, owned);
        // The id is copied so that the click listener does not hold a reference to the table row.
        int32_t id = row.Id;
        if (item->buyBtn)
            item->buyBtn->onClick.AddListener([buyAct, id] {
                if (buyAct) buyAct(id);
            });
        buyCatItems.push_back(item);
        entry->SetActive(row.InSale || owned);
    }
}

void UIBuyCatPanel::RefreshBuyPanel() {
    for (BuyCatItem* item : buyCatItems)
        if (item->info) item->RefreshItem(Owned(item->info->Id));
}

bool UIBuyCatPanel::RefreshBuyCatItemRedWarn(int coin) {
    bool someAffordable = false;
    for (BuyCatItem* item : buyCatItems) {
        if (!item->info) continue;
        bool owned = Owned(item->info->Id);
        // The entry is redrawn only when its ownership has changed since it was last shown; the
        // coin check below runs regardless.
        if (owned != item->unlock) item->RefreshItem(owned);
        // Only a cat the shop offers and the player does not own yet counts.
        bool affordable = !owned && item->info->InSale && coin >= item->info->Cost;
        // Set for affordable and unaffordable entries alike, so a mark that no longer applies is
        // removed. This is also why the loop does not stop at the first affordable cat. A price
        // equal to the coins held counts as affordable.
        item->SwitchRedIcon(affordable);
        someAffordable = someAffordable || affordable;
    }
    return someAffordable;
}

void UIBuyCatPanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "itemParent", itemParent);
    ctx.ReadString(f, "buyCatItem", buyCatItem);
    ctx.ReadRef(f, "closeBtn", closeBtn);
}
