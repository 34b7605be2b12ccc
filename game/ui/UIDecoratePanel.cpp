/*
 * Builds the floating labels, fills the list of looks and handles previewing, choosing and buying
 * them. Initialize has to run first, as it loads the table and connects the look buttons. A chosen
 * label leads to OnLabelSelect, which sets currentId, fills the buttons and switches on the look
 * in use; that toggle leads on to OnSelectItemTexture. A purchase asked for by a label goes
 * through OnUnlockSkin to UnlockDecorateItem. The lookups and the purchase steps share currentId
 * and currentIindex instead of taking the thing as a parameter.
 */
#include "UIDecoratePanel.h"

#include <algorithm>

#include "DecorateLabelItem.h"
#include "DecorateScrollRect.h"
#include "UIDecorateItem.h"
#include "UIManager.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/AssetManager.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/DecorateItemInfoExcelData.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/platform/SDKManager.h"

namespace {
// Unlock kinds as ItemUnlockTypeArr holds them. OnUnlockSkin acts on the first two only, so a look
// of kind 3 cannot be bought there.
constexpr int kCoin = 1;
constexpr int kVideo = 2;
constexpr int kLocked = 3;
constexpr int kPagedLooks = 3;  // more looks than this need the page buttons
}  // namespace

void UIDecoratePanel::Initialize() {
    // A second run would add another listener to each look button, and one tap would then be
    // handled twice.
    if (initialized_) return;
    initialized_ = true;
    decorateInfo_ = DataAssetManager::LoadAsset<DecorateItemInfoExcelData>();
    for (UIDecorateItem* button : decorateItems)
        if (button) button->Initialize([this](int index) { OnSelectItemTexture(index); });
    RefreshLabels();
}

DecorateLabelItem* UIDecoratePanel::LabelOf(int32_t decorateId) const {
    for (DecorateLabelItem* label : labels)
        if (label && label->info && label->info->Id == decorateId) return label;
    return nullptr;
}

void UIDecoratePanel::RefreshLabels() {
    UIManager* ui = UIManager::getInstance();
    if (!ui || !ui->house.decoratables) return;
    for (const auto& thing : ui->house.decoratables())
        if (!LabelOf(thing.decorateId)) GenerateLabel(thing.decorateId, thing.thing);
}

DecorateLabelItem* UIDecoratePanel::GenerateLabel(int32_t decorateId, engine::Transform* thing) {
    const DecorateItemInfoExcelItem* row = decorateInfo_ ? decorateInfo_->GetExcelItem(decorateId) : nullptr;
    // Checked before the prefab is instantiated, so a refused id leaves no stray object under
    // labelParent.
    if (!row || !thing || !labelParent || LabelOf(decorateId)) return nullptr;
    auto prefab = engine::Prefab::Load(decorateLabelPrefab);
    engine::GameObject* object = prefab ? prefab->Instantiate(labelParent->gameObject()) : nullptr;
    auto* label = object ? object->GetComponent<DecorateLabelItem>() : nullptr;
    if (!label) return nullptr;
    object->name = row->DecorateName;
    // Sharing extraToggle's group makes the labels and extraToggle exclude one another: choosing
    // one releases the rest.
    if (label->chooseToggle && extraToggle) label->chooseToggle->SetGroup(extraToggle->group());
    label->Initialize(
        GetCanvas(), thing, *row,
        [this](DecorateLabelItem* chosen, const DecorateItemInfoExcelItem& info) {
            OnLabelSelect(chosen, info);
        },
        [this](int type) { OnUnlockSkin(type); });
    labels.push_back(label);
    return label;
}

void UIDecoratePanel::DefaultSelectItem() {
    RefreshLabels();
    // extraToggle goes on first and stays the choice when fewer than two labels exist; otherwise
    // the second label made takes over.
    if (extraToggle) extraToggle->SetIsOn(true);
    if (labels.size() < 2 || !labels[1] || !labels[1]->chooseToggle) return;
    labels[1]->chooseToggle->SetIsOn(true);
}

// ---------------------------------------------------------------- the chosen decoration

DecorateSave* UIDecoratePanel::Saved() const {
    // The result points into the player data itself, so callers change the save through it and
    // then call PlayerDataManager::Save to store it.
    auto& all = PlayerDataManager::playerData().decorateData;
    auto it = all.find(currentId);
    return it == all.end() ? nullptr : &it->second;
}

const DecorateItemInfoExcelItem* UIDecoratePanel::Row() const {
    return decorateInfo_ ? decorateInfo_->GetExcelItem(currentId) : nullptr;
}

int UIDecoratePanel::LookCount() const {
    DecorateSave* save = Saved();
    size_t looks = save && save->lockState ? save->lockState->size() : 0;
    // Limited by both sides so that an index below the count fits lockState and decorateItems
    // alike: 6 saved looks with 5 buttons give 5.
    return static_cast<int>(std::min(looks, decorateItems.size()));
}

bool UIDecoratePanel::IsLocked(int index) const {
    DecorateSave* save = Saved();
    if (!save || !save->lockState || index < 0 || static_cast<size_t>(index) >= save->lockState->size())
        return true;
    return (*save->lockState)[static_cast<size_t>(index)];
}

int UIDecoratePanel::UnlockTypeOf(int index) const {
    const auto* row = Row();
    if (!row || index < 0 || static_cast<size_t>(index) >= row->ItemUnlockTypeArr.size()) return kLocked;
    return row->ItemUnlockTypeArr[static_cast<size_t>(index)];
}

int UIDecoratePanel::CostOf(int index) const {
    const auto* row = Row();
    if (!row || index < 0 || static_cast<size_t>(index) >= row->CostCoinArr.size()) return 0;
    // A negative price counts as 0, otherwise paying it would add coins.
    return std::max(row->CostCoinArr[static_cast<size_t>(index)], 0);
}

void UIDecoratePanel::OnLabelSelect(DecorateLabelItem* label, const DecorateItemInfoExcelItem& info) {
    item = label;
    // Set before the lookups below: LookCount, IsLocked and Saved go by currentId and would
    // otherwise answer for the previous thing.
    currentId = info.Id;
    // The previous thing may have had more looks, so every button is hidden before the needed ones
    // are shown again.
    for (UIDecorateItem* button : decorateItems)
        if (button) button->gameObject()->SetActive(false);
    int looks = LookCount();
    for (int i = 0; i < looks; ++i) {
        UIDecorateItem* button = decorateItems[static_cast<size_t>(i)];
        if (!button) continue;
        auto icon = static_cast<size_t>(i) < info.ItemIconNameArr.size()
                        ? AssetManager::LoadDecorateIconTexture(info.ItemIconNameArr[static_cast<size_t>(i)])
                        : nullptr;
        button->RefreshItem(icon, IsLocked(i));
        button->gameObject()->SetActive(true);
    }
    if (gridlayoutRect && layoutGroup)
        gridlayoutRect->sizeDelta = {
            // Height for one row per look: a cell height of 100 with spacing 10 and 4 looks gives
            // 440.
            kListWidth, (layoutGroup->cellSize.y + layoutGroup->spacing.y) * static_cast<float>(looks)};
    if (decorateScrollRect) decorateScrollRect->ResetScrollRect(looks > kPagedLooks);
    // The count is also 0 when there are no buttons at all, and then decorateItems must not be
    // indexed below.
    if (looks == 0) return;
    DecorateSave* save = Saved();
    int saved = save ? save->decorateIndex : 0;
    if (saved < 0 || saved >= looks) saved = 0;  // a look that is gone shows the first one
    // Cleared silently, so the saved look's toggle really goes from off to on and its listener
    // runs OnSelectItemTexture, even if it was on for the previous thing.
    for (UIDecorateItem* button : decorateItems)
        if (button && button->selectToggle) button->selectToggle->SetIsOnWithoutNotify(false);
    if (UIDecorateItem* button = decorateItems[static_cast<size_t>(saved)]; button && button->selectToggle)
        button->selectToggle->SetIsOn(true);
}

void UIDecoratePanel::OnSelectItemTexture(int index) {
    if (index < 0 || index >= LookCount()) return;
    currentIindex = index;
    // The look is shown on the thing before the lock is checked, so a locked one can be previewed;
    // only an owned one is written to the save.
    if (UIManager* ui = UIManager::getInstance(); ui && ui->house.swtichItemSkin)
        ui->house.swtichItemSkin(currentId, index);
    bool locked = IsLocked(index);
    if (!locked) {
        if (DecorateSave* save = Saved()) save->decorateIndex = index;
        PlayerDataManager::Save();
    }
    if (item) item->SwitchPayLabel(locked, locked ? UnlockTypeOf(index) : -1, CostOf(index));
}

// ---------------------------------------------------------------- buying

void UIDecoratePanel::OnUnlockSkin(int type) {
    // The request must match the look chosen now: an owned look is not paid for again, and a coin
    // request cannot unlock a video look.
    if (!IsLocked(currentIindex) || UnlockTypeOf(currentIindex) != type) return;
    UIManager* ui = UIManager::getInstance();
    if (type == kCoin) {
        if (!ui) return;
        int price = CostOf(currentIindex);
        if (ui->Coin() < price) {
            ui->ShowAddCoinPanel();
            return;
        }
        ui->SetCoin(ui->Coin() - price);
        UnlockDecorateItem();
    } else if (type == kVideo) {
        // The choice at the time of asking. UnlockDecorateItem works on the current choice, so the
        // callback compares the two and unlocks only if both values still match.
        int32_t id = currentId;
        int look = currentIindex;
        SDKManager::showVideo(
            [this, id, look] {
                // Watched to the end: the look it was asked for, even if the player looked on since.
                if (id != currentId || look != currentIindex) return;
                UnlockDecorateItem();
            },
            UmengPoint::NONE, this);
    }
}

void UIDecoratePanel::UnlockDecorateItem() {
    DecorateSave* save = Saved();
    if (!save || !save->lockState || currentIindex < 0 ||
        static_cast<size_t>(currentIindex) >= save->lockState->size())
        return;
    if (item) item->SwitchPayLabel(false, -1, 0);
    if (static_cast<size_t>(currentIindex) < decorateItems.size() &&
        decorateItems[static_cast<size_t>(currentIindex)])
        decorateItems[static_cast<size_t>(currentIindex)]->SwitchLockState(false);
    // A bought look is put in use at once; the index and the lock flag both change before the
    // single Save, so they are stored together.
    save->decorateIndex = currentIindex;
    (*save->lockState)[static_cast<size_t>(currentIindex)] = false;
    PlayerDataManager::Save();
}

void UIDecoratePanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "closeBtn", closeBtn);
    ctx.ReadRef(f, "extraToggle", extraToggle);
    ctx.ReadRef(f, "scrollRect", scrollRect);
    ctx.ReadRef(f, "gridlayoutRect", gridlayoutRect);
    ctx.ReadRef(f, "layoutGroup", layoutGroup);
    ctx.ReadRef(f, "decorateScrollRect", decorateScrollRect);
    // List position i shows look i, while a tap reports the button's own selectIndex, so the two
    // numbers have to agree for each button.
    ctx.ReadList(f, "decorateItems", decorateItems);
    ctx.ReadString(f, "decorateLabelPrefab", decorateLabelPrefab);
    ctx.ReadRef(f, "labelParent", labelParent);
}
