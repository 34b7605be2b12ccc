#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "UIBase.h"
#include "game/foundation/DataProblem.h"

namespace engine {
class Button;
class FieldContext;
struct Sprite;
}  // namespace engine
class DailyItem;
class DailyRewardData;
struct DailyItemData;
struct UIHouseLink;

// The daily reward: seven day slots, one more of which opens on each calendar day the game is
// started (the home world manager opens them). A claim gives the day's coins, dress item, decoration
// look or cat at once, marks the day claimed in the same save, and then presents the reward.
class UIDailyRewardPanel : public UIBase {
public:
    std::string dailyRewardData = "DailyRewardData";  // the asset's name under ExcelAsset/
    engine::Button* closeBtn = nullptr;               // wired by the shell
    engine::Button* CloseButton() override { return closeBtn; }
    std::vector<DailyItem*> dailyItems;               // the day slots, in day order

    // Loads the rewards, fills every slot and wires the slot buttons. Run once when the interface
    // starts.
    void Initialize();
    // What a tap on slot `index` does: nothing unless the day is claimable and not yet claimed.
    void OnItemClick(int index);

    // The reward of a day, nullptr when the asset has no entry for it.
    const DailyItemData* RewardOf(int index) const;
    // A reward's picture by name: a drawn interface picture or a cat picture; nullptr (logged as
    // missing) for a name that is neither.
    static std::shared_ptr<engine::Sprite> Picture(const std::string& name);
    // The picture of a day that is not coins (nullptr for coins).
    static std::shared_ptr<engine::Sprite> PictureOf(const DailyItemData& reward);
    // The days of the daily table whose picture does not exist (nothing is drawn).
    static std::vector<DataProblem> ValidatePictures();

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    // Gives what the day holds; false when it could not be given (nothing changed).
    bool GiveReward(const DailyItemData& reward, UIHouseLink& house);
    std::shared_ptr<const DailyRewardData> rewards_;
    bool wired_ = false;
};
