/*
 * Shows the daily reward slots and pays out the one that is tapped. Initialize loads the reward
 * table, wires the slots' buttons and draws each slot from its reward and its saved day; the three
 * are matched by the same zero-based index. A tap goes to OnItemClick, which has GiveReward change
 * the player's record and, only if that succeeds, marks the day clicked and stores it.
 * ValidatePictures is a separate check of the table's picture names, and picks the column the same
 * way the slots do.
 */
#include "UIDailyRewardPanel.h"

#include "DailyItem.h"
#include "UIIcons.h"
#include "UIManager.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/foundation/DailyRewardData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/ExcelRowsReader.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/PlayerDataManager.h"

namespace {
PlayerData& Record() {
    return PlayerDataManager::playerData();
}
}  // namespace

void UIDailyRewardPanel::Initialize() {
    // The table is kept once loaded; while it is still null, the next Initialize tries again.
    if (!rewards_) rewards_ = DataAssetManager::LoadAsset<DailyRewardData>(dailyRewardData);
    const auto& days = Record().dailyData;
    for (size_t i = 0; i < dailyItems.size(); ++i) {
        DailyItem* slot = dailyItems[i];
        if (!slot) continue;
        // Initialize can run again to redraw the slots, so listeners are added on the first run
        // only; a second listener would call OnItemClick twice for one tap.
        if (!wired_ && slot->clickBtn)
            slot->clickBtn->onClick.AddListener([this, i] { OnItemClick(static_cast<int>(i)); });
        const DailyItemData* reward = RewardOf(static_cast<int>(i));
        if (!reward) continue;  // a day the asset does not fill stays empty
        // Stands in for a day the record has no entry for. Such a slot is drawn, but OnItemClick
        // turns its tap away.
        DailyRewardSave none;
        slot->RefreshItem(static_cast<int>(i), *reward, i < days.size() ? days[i] : none, PictureOf(*reward));
    }
    wired_ = true;
}

// The pointer leads into the loaded table, so it holds only as long as rewards_ keeps that table.
// Null means no table or no such day.
const DailyItemData* UIDailyRewardPanel::RewardOf(int index) const {
    if (!rewards_ || index < 0 || index >= static_cast<int>(rewards_->list.size())) return nullptr;
    return &rewards_->list[static_cast<size_t>(index)];
}

// Icons are tried before cat sprites, so an icon wins when both know the name. When neither does,
// the miss is logged and the result is null.
std::shared_ptr<engine::Sprite> UIDailyRewardPanel::Picture(const std::string& name) {
    if (auto icon = UIIcons::Get(name)) return icon;
    if (auto cat = UIIcons::CatSprite(name)) return cat;
    engine::Log::Error(name + "丢失");
    return nullptr;
}

namespace {
// The name points into the reward it was taken from, so this must not outlive that reward.
struct DayPicture {
    const char* column = nullptr;  // none for coins
    const std::string* name = nullptr;
};
// The picture column a day of this kind shows, and the name in it.
DayPicture PictureOfDay(const DailyItemData& reward) {
    switch (reward.rewardType) {
        case DailyRewardType::Dress:
            return {"dressSprite", &reward.dressSprite};
        case DailyRewardType::Decorate:
            return {"decorateSprite", &reward.decorateSprite};
        case DailyRewardType::Cat:
            return {"catSprite", &reward.catSprite};
        case DailyRewardType::Coin:
            break;
    }
    return {};
}
}  // namespace

// Checks the table under DailyRewardData::AssetName, whatever name a panel's dailyRewardData field
// holds. A cat day whose name is neither an icon nor a cat sprite gives one problem, on column
// "catSprite"; coin days have no picture and are passed over.
std::vector<DataProblem> UIDailyRewardPanel::ValidatePictures() {
    std::vector<DataProblem> problems;
    DataProblems ignored;  // the table's own faults are the table check's to name
    auto table = DataAssetManager::LoadAsset<DailyRewardData>(DailyRewardData::AssetName, ignored);
    if (!table) return problems;
    for (size_t i = 0; i < table->list.size(); ++i) {
        const DailyItemData& day = table->list[i];
        DayPicture picture = PictureOfDay(day);
        if (!picture.column) continue;
        const std::string& name = *picture.name;
        bool drawn = UIIcons::Has(name) || UIIcons::CatSprite(name);
        if (!drawn)
            problems.push_back({DataAssetManager::FileLabel(std::string(DataAssetManager::Folder) +
                                                            DailyRewardData::AssetName),
                                ExcelRowLabel(i, nullptr), picture.column, "no picture \"" + name + "\""});
    }
    return problems;
}

// A coin day gives null here without reaching Picture, which would log a missing name.
std::shared_ptr<engine::Sprite> UIDailyRewardPanel::PictureOf(const DailyItemData& reward) {
    DayPicture picture = PictureOfDay(reward);
    return picture.column ? Picture(*picture.name) : nullptr;
}

void UIDailyRewardPanel::OnItemClick(int index) {
    auto& days = Record().dailyData;
    const DailyItemData* reward = RewardOf(index);
    // The table, the saved days and the slots can differ in length, and the index must fit all
    // three: with 7 rewards and 7 slots but 5 saved days, index 5 is refused.
    if (!reward || index < 0 || index >= static_cast<int>(days.size()) ||
        index >= static_cast<int>(dailyItems.size()) || !dailyItems[static_cast<size_t>(index)])
        return;
    DailyRewardSave& day = days[static_cast<size_t>(index)];
    if (!day.canClick || day.clicked) return;  // a second tap on the same slot gives nothing more
    UIManager* ui = UIManager::getInstance();
    if (!ui) return;
    DailyItem& slot = *dailyItems[static_cast<size_t>(index)];
    // Comes before the mark, so a reward that could not be given leaves the day open to another
    // tap. The reference to the day is used again afterwards, so nothing called from here may
    // resize dailyData.
    if (!GiveReward(*reward, ui->house)) return;
    slot.PlayReceivedAnimation();
    // Must be set before SetCoin or Save below; otherwise the stored record would lack the mark
    // and the day could be claimed again after a restart.
    day.clicked = true;
    if (reward->rewardType == DailyRewardType::Coin) {
        // The balance and the claimed mark are stored by the same save.
        ui->SetCoin(ExtendTools::SaturatingAdd(ui->Coin(), reward->coinNum));
        slot.ShowRewardPanel(true, reward->coinNum, nullptr);
        return;
    }
    PlayerDataManager::Save();
    slot.ShowRewardPanel(false, 0, PictureOf(*reward));
}

// Changes the record in memory only; storing it is left to OnItemClick. False tells the caller to
// leave the day unclaimed.
bool UIDailyRewardPanel::GiveReward(const DailyItemData& reward, UIHouseLink& house) {
    PlayerData& record = Record();
    switch (reward.rewardType) {
        case DailyRewardType::Coin:
            return true;  // paid with the claimed mark
        case DailyRewardType::Dress: {
            auto it = record.dressData.find(reward.dressId);
            if (it == record.dressData.end()) {
                engine::Log::Error("daily reward: dress " + std::to_string(reward.dressId) +
                                   " is not in the dress table; the day stays claimable");
                return false;
            }
            it->second.unlock = true;
            return true;
        }
        case DailyRewardType::Decorate: {
            auto it = record.decorateData.find(reward.decorateId);
            // A missing decoration and one without a lock list both count as 0 looks, so the range
            // check below covers them too. With 3 looks, indices 0 to 2 pass and 3 fails.
            size_t looks =
                it == record.decorateData.end() || !it->second.lockState ? 0 : it->second.lockState->size();
            if (reward.decorateIndex < 0 || static_cast<size_t>(reward.decorateIndex) >= looks) {
                engine::Log::Error("daily reward: decoration " + std::to_string(reward.decorateId) +
                                   " has no look " + std::to_string(reward.decorateIndex) + " (it has " +
                                   std::to_string(looks) + "); the day stays claimable");
                return false;
            }
            (*it->second.lockState)[static_cast<size_t>(reward.decorateIndex)] = false;
            return true;
        }
        case DailyRewardType::Cat: {
            auto it = record.catData.find(reward.catId);
            if (it == record.catData.end()) {
                engine::Log::Error("daily reward: cat " + std::to_string(reward.catId) +
                                   " is not in the cat table; the day stays claimable");
                return false;
            }
            // A cat the player already owns stays as it is: no second nest, no rebuilt cat.
            if (it->second.unlock) return true;
            if (house.generateNewCat) house.generateNewCat(reward.catId);
            // Looked up afresh because the house callback may have changed catData. The cat's
            // unlock flag decides, and it is not set here: a missing callback, or one that leaves
            // the cat locked, ends in failure.
            auto given = record.catData.find(reward.catId);
            if (given == record.catData.end() || !given->second.unlock) {
                engine::Log::Error("daily reward: the house could not give cat " +
                                   std::to_string(reward.catId) + "; the day stays claimable");
                return false;
            }
            return true;
        }
    }
    // Reached by a reward type without a case above, which gives nothing and leaves the day
    // unclaimed.
    return false;
}

void UIDailyRewardPanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadString(f, "dailyRewardData", dailyRewardData);
    ctx.ReadRef(f, "closeBtn", closeBtn);
    // The order of this list matters: a slot's position is the day it shows and claims.
    ctx.ReadList(f, "dailyItems", dailyItems);
}
