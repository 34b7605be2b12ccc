/*
 * Runs dress-up for one hatched cat at a time. Initialize sorts the dress table into three strips
 * of entries and connects the buttons; ShowDressPanel then picks the cat and brings up the room. A
 * tapped entry goes to OnSelectDressItem, which remembers it for its slot, shows it on the cat and
 * saves it if owned. Purchases from a slot's label or from the tip meet in BuyByCoin and
 * BuyByVideo, and both finish in Unlock. OnSureBtnClick lets the player go only when no chosen
 * piece is locked, and Leave hands the cat back to the house.
 */
#include "UIDressPanel.h"

#include <algorithm>

#include "DressItem.h"
#include "DressLabelItem.h"
#include "DressManager.h"
#include "DressScrollItem.h"
#include "UIManager.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/CatDressExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/DressUnlockType.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/platform/SDKManager.h"
#include "game/ui/ShowPart.h"

using engine::Tweens;

namespace {
// The order in which OnSureBtnClick checks the slots: with a locked hat and a locked backpack
// chosen, the tip is for the hat.
constexpr std::array<DressType, 3> kSlots{DressType::Hat, DressType::Glasses, DressType::Backpack};
// The strips start 0.3, 0.6 and 0.9 seconds after opening and take one second each, so the last
// one rests at 1.9.
constexpr float kEntranceDelay = 0.3f;
constexpr float kEntranceStep = 0.3f;
constexpr float kEntranceTime = 1.0f;
constexpr float kTipGrowTime = 0.3f;

size_t SlotIndex(DressType type) {
    // labels and entries_ are indexed by this. The clamp keeps an odd value inside the three
    // slots: 5 becomes 2.
    return static_cast<size_t>(std::clamp(static_cast<int>(type), 0, 2));
}

void OnClick(engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}


DressManager* Room() {
    return DressManager::getInstance();
}

UmengPoint VideoPoint(DressType type) {
    switch (type) {
        case DressType::Hat:
            return UmengPoint::看视频获帽子数;
        case DressType::Glasses:
            return UmengPoint::看视频获取眼镜数;
        // Backpack and any value without a case of its own end here, so a point is always
        // returned.
        default:
            return UmengPoint::看视频获背包数;
    }
}

UmengPoint CoinPoint(DressType type) {
    switch (type) {
        case DressType::Hat:
            return UmengPoint::金币购买获得帽子数;
        case DressType::Glasses:
            return UmengPoint::金币购买获得眼镜数;
        default:
            return UmengPoint::金币购买获得背包数;
    }
}

std::vector<int32_t> HatchedCats() {
    UIManager* ui = UIManager::getInstance();
    // Without a manager the list is empty, which callers treat as no cat to dress. currentCatIndex
    // is a position in this list.
    return ui ? ui->house.HatchedCatIds() : std::vector<int32_t>{};
}
}  // namespace

// ---------------------------------------------------------------- set-up

void UIDressPanel::Initialize() {
    // The listeners and entries below are added, not replaced, so a second run would double them.
    if (initialized_) return;
    initialized_ = true;
    dressInfo_ = DataAssetManager::LoadAsset<CatDressExcelData>();
    std::array<std::vector<const CatDressExcelItem*>, 3> rows;
    if (dressInfo_)
        for (const auto& row : dressInfo_->items) {
            // The type is used as an index into rows just below, so a row outside 0 to 2 has to be
            // dropped first.
            if (row.DressType < 0 || row.DressType > 2) {
                engine::Log::Error("dress " + std::to_string(row.Id) + " has no slot (DressType " +
                                   std::to_string(row.DressType) + "); it is left out of dress-up");
                continue;
            }
            // These pointers lead into dressInfo_'s items, and the entries receive them as their
            // rows, so the table must stay loaded and unchanged.
            rows[static_cast<size_t>(row.DressType)].push_back(&row);
        }
    GenerateDressItem(dressScrolls_hat, DressType::Hat, rows[0]);
    GenerateDressItem(dressScrolls_glasses, DressType::Glasses, rows[1]);
    GenerateDressItem(dressScrolls_backpack, DressType::Backpack, rows[2]);

    for (DressLabelItem* label : labels)
        if (label)
            label->Initialize([this](DressItem* item) { BuyByVideo(item); },
                              [this](DressItem* item) { BuyByCoin(item); });
    OnClick(lastCatBtn, [this] { ChangeCat(-1); });
    OnClick(nextCatBtn, [this] { ChangeCat(+1); });
    OnClick(sureBtn, [this] { OnSureBtnClick(); });
    OnClick(unDressBtn, [this] { UnDress(); });
    OnClick(coinBuyBtn, [this] { UnlockDressByCoin(); });
    OnClick(ADBuyBtn, [this] { UnlockDressByAD(); });
    OnClick(closeBtn, [this] { OnBtnClick_Close(); });
    SwitchTip(false);
}

void UIDressPanel::GenerateDressItem(DressScrollItem* strip, DressType type,
                                     const std::vector<const CatDressExcelItem*>& rows) {
    if (!strip || !strip->contentRect) return;
    auto prefab = engine::Prefab::Load(dressItemPrefab);
    if (!prefab) return;
    if (strip->gridLayoutGroup) {
        const auto* grid = strip->gridLayoutGroup;
        // The extra one is for the empty entry. With left padding 10, cells 100 wide, spacing 20
        // and 4 rows the width is 10 + 120 * 5 = 610.
        float width =
            grid->padding.left + (grid->cellSize.x + grid->spacing.x) * static_cast<float>(rows.size() + 1);
        // The content stretches over the strip's height; its width holds the entries.
        strip->contentRect->sizeDelta.x = width;
    }
    auto& list = entries_[SlotIndex(type)];
    auto add = [&](const CatDressExcelItem* row) {
        engine::GameObject* object = prefab->Instantiate(strip->contentRect->gameObject());
        auto* entry = object ? object->GetComponent<DressItem>() : nullptr;
        if (!entry) return;
        object->name = row ? "DressItem[" + std::to_string(row->Id) + "]" : "DressItem[none]";
        entry->Initialize(
            type, [this](DressItem* item) { OnSelectDressItem(item); }, row);
        list.push_back(entry);
    };
    // The entry without a row comes first in each strip; choosing it takes the slot's piece off.
    add(nullptr);
    for (const CatDressExcelItem* row : rows) add(row);
    if (strip->scrollRect) strip->scrollRect->SetHorizontalNormalizedPosition(1.0f);
}

// ---------------------------------------------------------------- opening and cats

bool UIDressPanel::ShowDressPanel(int32_t Id) {
    std::vector<int32_t> hatched = HatchedCats();
    // Also needed for the clamp below, whose upper bound would be -1 with no cats.
    if (hatched.empty()) return false;
    ClearChosen();
    for (DressLabelItem* label : labels)
        if (label) label->HideLabel();
    SwitchTip(false);
    if (Id == -1) {
        // -1 means the cat shown last. The list may differ since then, so the index is fitted to
        // it: 4 with three cats becomes 2.
        currentCatIndex = std::clamp(currentCatIndex, 0, static_cast<int>(hatched.size()) - 1);
        catId = hatched[static_cast<size_t>(currentCatIndex)];
    } else {
        auto at = std::find(hatched.begin(), hatched.end(), Id);
        if (at == hatched.end()) return false;  // a cat still in its nest has nothing to try on
        catId = Id;
        currentCatIndex = static_cast<int>(at - hatched.begin());
    }
    if (DressManager* room = Room()) room->SwitchDressObj(true, catId);
    StripEntrance();
    return true;
}

void UIDressPanel::StripEntrance() {
    int i = 0;
    for (DressScrollItem* strip : {dressScrolls_hat, dressScrolls_glasses, dressScrolls_backpack}) {
        // The count goes up before the null check, so a missing strip still uses its turn and the
        // others keep their start times.
        float delay = kEntranceDelay + kEntranceStep * static_cast<float>(i++);
        if (!strip || !strip->scrollRect) continue;
        engine::ScrollRect* scroll = strip->scrollRect;
        // A panel reopened during the entrance would otherwise have two tweens moving the same
        // strip.
        Tweens::Kill(scroll);
        scroll->SetHorizontalNormalizedPosition(1.0f);
        Tweens::DOFloat(
            scroll, [scroll] { return scroll->horizontalNormalizedPosition(); },
            [scroll](float x) { scroll->SetHorizontalNormalizedPosition(x); }, 0.0f, kEntranceTime)
            .SetDelay(delay);
    }
}

void UIDressPanel::ChangeCat(int change) {
    std::vector<int32_t> hatched = HatchedCats();
    if (hatched.empty()) return;
    // The ends do not wrap. On the last of three cats, +1 gives index 2 again, the id is
    // unchanged, and the early return below keeps the pieces being tried on.
    int index = std::clamp(currentCatIndex + change, 0, static_cast<int>(hatched.size()) - 1);
    currentCatIndex = index;
    int32_t next = hatched[static_cast<size_t>(index)];
    if (next == catId) return;
    catId = next;
    // What was picked for the previous cat is not this cat's choice.
    ClearChosen();
    SwitchTip(false);
    if (DressManager* room = Room()) room->SwitchCatSkin(catId);
    for (DressLabelItem* label : labels)
        if (label) label->HideLabel();
}

// ---------------------------------------------------------------- trying on

CatSave* UIDressPanel::Cat() const {
    auto& cats = PlayerDataManager::playerData().catData;
    auto it = cats.find(catId);
    return it == cats.end() ? nullptr : &it->second;
}

void UIDressPanel::SetSavedId(DressType type, int32_t id) {
    CatSave* cat = Cat();
    if (!cat) return;
    switch (type) {
        case DressType::Hat:
            // Changes only the data in memory; storing it is left to the caller. An id of -1
            // stands for an empty slot.
            cat->hatId = id;
            break;
        case DressType::Glasses:
            cat->glassesId = id;
            break;
        case DressType::Backpack:
            cat->backpackId = id;
            break;
    }
}

// Returns a reference to the slot's pointer, so callers can assign the choice as well as read it.
DressItem*& UIDressPanel::Chosen(DressType type) {
    switch (type) {
        case DressType::Glasses:
            return glassesItem;
        case DressType::Backpack:
            return backpackItem;
        default:
            return hatItem;
    }
}

DressItem* UIDressPanel::ChosenItem(DressType type) const {
    // The cast only lets the switch in Chosen be reused; the pointer is copied out and nothing is
    // changed.
    return const_cast<UIDressPanel*>(this)->Chosen(type);
}

void UIDressPanel::ClearChosen() {
    hatItem = glassesItem = backpackItem = nullptr;
}

void UIDressPanel::OnSelectDressItem(DressItem* item) {
    if (!item) return;
    bool unlocked = item->IsUnlocked();
    // A locked piece is remembered here and shown on the cat, but the saved id keeps its earlier
    // value until the piece is owned.
    Chosen(item->dressType) = item;
    if (!item->info) SetSavedId(item->dressType, -1);
    if (unlocked) SetSavedId(item->dressType, item->info->Id);
    PlayerDataManager::Save();
    if (DressManager* room = Room())
        room->SwitchDress(item->dressType, item->info ? item->info->DressName : std::string(),
                          item->info != nullptr);
    if (DressLabelItem* label = labels[SlotIndex(item->dressType)]) label->ShowLabel(item);
}

// ---------------------------------------------------------------- buying

void UIDressPanel::Unlock(DressItem* item) {
    if (!item || !item->info) return;
    item->SetUnlock();
    auto& dresses = PlayerDataManager::playerData().dressData;
    // Indexing adds a record for a dress that has none yet, which is why the id is written along
    // with the flag.
    DressSave& save = dresses[item->info->Id];
    save.dressId = item->info->Id;
    save.unlock = true;
    PlayerDataManager::Save();
    if (DressLabelItem* label = labels[SlotIndex(item->dressType)])
        if (label->item == item) label->ShowLabel(item);
}

void UIDressPanel::BuyByCoin(DressItem* item) {
    // The ownership check keeps a second tap from charging again for the same piece.
    if (!item || !item->info || item->IsUnlocked()) return;
    if (static_cast<DressUnlockType>(item->info->DressUnlockType) != DressUnlockType::Coin) return;
    UIManager* ui = UIManager::getInstance();
    if (!ui) return;
    // Exactly the price is enough: 50 coins buy a piece that costs 50.
    if (ui->Coin() < item->info->CostCoin) {
        ui->ShowAddCoinPanel();
        return;
    }
    // Paid before unlocking, so the save made in Unlock comes after the coins have gone down.
    ui->SetCoin(ui->Coin() - item->info->CostCoin);
    Unlock(item);
    SDKManager::sendUmengEvent(CoinPoint(item->dressType));
}

void UIDressPanel::BuyByVideo(DressItem* item) {
    if (!item || !item->info || item->IsUnlocked()) return;
    if (static_cast<DressUnlockType>(item->info->DressUnlockType) != DressUnlockType::AD) return;
    // The callback runs later, when the entry may be gone. It therefore asks the handle, and it
    // unlocks the entry the video was started for, whatever is chosen by then.
    engine::Handle<DressItem> entry(item);
    SDKManager::showVideo(
        [this, entry] {
            DressItem* watched = entry.Get();
            if (!watched) return;
            Unlock(watched);
            SDKManager::sendUmengEvent(VideoPoint(watched->dressType));
        },
        UmengPoint::NONE, this);
}

void UIDressPanel::ShowTip(DressItem* item) {
    // The tip's buy and take-off buttons act on this entry, not on whatever is chosen in the
    // strips.
    currentDressItem = item;
    if (!item || !item->info) return;
    if (dressIcon) dressIcon->sprite = item->dressIcon ? item->dressIcon->sprite : nullptr;
    auto unlock = static_cast<DressUnlockType>(item->info->DressUnlockType);
    Show(adObj, unlock == DressUnlockType::AD);
    if (ADBuyBtn) Show(ADBuyBtn->gameObject(), unlock == DressUnlockType::AD);
    Show(coinObj, unlock == DressUnlockType::Coin);
    if (coinBuyBtn) Show(coinBuyBtn->gameObject(), unlock == DressUnlockType::Coin);
    for (engine::Text* text : {coinText, coinText2})
        if (text) text->text = std::to_string(item->info->CostCoin);
    if (tipTsf) {
        // Stops a growth still under way, so that the new one starts from zero with nothing else
        // writing the scale.
        Tweens::Kill(tipTsf);
        tipTsf->localScale = glm::vec3(0.0f);
        Tweens::DOScale(*tipTsf, 1.0f, kTipGrowTime);
    }
}

void UIDressPanel::SwitchTip(bool show) {
    if (!tipTsf) return;
    // Needed when hiding: a growth tween still running would bring the tip back after the scale is
    // set to 0.
    Tweens::Kill(tipTsf);
    tipTsf->localScale = glm::vec3(show ? 1.0f : 0.0f);
}

bool UIDressPanel::tipShown() const {
    // Visibility is read from the scale, so a tip counts as shown from the first step of its
    // growth.
    return tipTsf && tipTsf->localScale.x > 0.0f;
}

void UIDressPanel::UnlockDressByCoin() {
    BuyByCoin(currentDressItem);
    // The tip closes whether or not the purchase went through; the player presses sure again to
    // leave.
    SwitchTip(false);
}

void UIDressPanel::UnlockDressByAD() {
    BuyByVideo(currentDressItem);
    SwitchTip(false);
}

void UIDressPanel::UnDress() {
    DressItem* item = currentDressItem;
    // Hiding the tip leaves currentDressItem alone, but the entry is copied first, so the steps
    // below do not depend on that.
    SwitchTip(false);
    if (!item) return;
    if (DressManager* room = Room()) room->SwitchDress(item->dressType, std::string(), false);
    if (DressLabelItem* label = labels[SlotIndex(item->dressType)]) label->HideLabel();
    Chosen(item->dressType) = nullptr;
    SetSavedId(item->dressType, -1);
}

// ---------------------------------------------------------------- leaving

void UIDressPanel::OnSureBtnClick() {
    for (DressType slot : kSlots) {
        DressItem* item = Chosen(slot);
        // A slot with no choice, or with the empty entry, needs no purchase and keeps the id
        // already in the save.
        if (!item || !item->info) continue;
        if (!item->IsUnlocked()) {
            // Slots checked earlier have their ids written by now. With an owned hat and locked
            // glasses, the hat id is set, the tip shows the glasses and the panel stays open.
            ShowTip(item);
            return;
        }
        SetSavedId(slot, item->info->Id);
    }
    Leave();
}

void UIDressPanel::OnBtnClick_Close() {
    Leave();
}

void UIDressPanel::Leave() {
    // Both ways out come through here. The ids are stored before the house is given the cat, and
    // the room is put away even when there is no manager.
    PlayerDataManager::Save();
    SwitchTip(false);
    if (DressManager* room = Room()) room->SwitchDressObj(false, catId);
    UIManager* ui = UIManager::getInstance();
    if (!ui) return;
    if (ui->house.setCatDress) ui->house.setCatDress(catId);
    ui->OnDressPanel_BtnClick_Sure();
}

void UIDressPanel::OnDrag(engine::PointerEventData& eventData) {
    // Only sideways movement turns the cat; the vertical part of the drag is ignored.
    if (DressManager* room = Room()) room->RotateCat(eventData.delta.x);
}

const std::vector<DressItem*>& UIDressPanel::Entries(DressType type) const {
    return entries_[SlotIndex(type)];
}

void UIDressPanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "closeBtn", closeBtn);
    ctx.ReadRef(f, "sureBtn", sureBtn);
    ctx.ReadRef(f, "lastCatBtn", lastCatBtn);
    ctx.ReadRef(f, "nextCatBtn", nextCatBtn);
    ctx.ReadRef(f, "unDressBtn", unDressBtn);
    ctx.ReadRef(f, "coinBuyBtn", coinBuyBtn);
    ctx.ReadRef(f, "ADBuyBtn", ADBuyBtn);
    ctx.ReadString(f, "dressItemPrefab", dressItemPrefab);
    ctx.ReadRef(f, "dressScrolls_hat", dressScrolls_hat);
    ctx.ReadRef(f, "dressScrolls_glasses", dressScrolls_glasses);
    ctx.ReadRef(f, "dressScrolls_backpack", dressScrolls_backpack);
    std::vector<DressLabelItem*> list;
    // Copied by position up to the size of labels, so surplus entries are dropped and a short list
    // leaves the rest as they were. The order has to follow SlotIndex, because labels are looked
    // up by slot.
    if (ctx.ReadList(f, "labels", list))
        for (size_t i = 0; i < list.size() && i < labels.size(); ++i) labels[i] = list[i];
    ctx.ReadRef(f, "tipTsf", tipTsf);
    ctx.ReadRef(f, "dressIcon", dressIcon);
    ctx.ReadRef(f, "adObj", adObj);
    ctx.ReadRef(f, "coinObj", coinObj);
    ctx.ReadRef(f, "coinText", coinText);
    ctx.ReadRef(f, "coinText2", coinText2);
}
