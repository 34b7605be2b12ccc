#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine
struct DailyItemData;
struct DailyRewardSave;

// One day slot of the daily reward panel: its day number, the reward it gives, and its state
// (waiting behind its mask, claimable and breathing, or claimed with its mark).
class DailyItem : public engine::Component {
public:
    engine::Button* clickBtn = nullptr;
    engine::Text* dayText = nullptr;
    engine::GameObject* mask = nullptr;      // shown while the day is not yet available
    engine::GameObject* received = nullptr;  // the claimed mark
    engine::Image* receiveImage = nullptr;
    std::vector<engine::GameObject*> rewardTypes;  // one per DailyRewardType, only the matching one shown
    engine::Text* coinText = nullptr;
    engine::Image* dressImage = nullptr;
    engine::Image* decorateImage = nullptr;
    engine::Image* catImage = nullptr;
    float tweenTime = 0.2f;

    static constexpr float kBreathScale = 1.1f;
    static constexpr float kBreathSeconds = 1.2f;
    static constexpr float kRewardDelay = 0.5f;

    // Shows day `index` (0-based) with its reward and its saved state; `picture` is the reward's
    // picture for the days that are not coins.
    void RefreshItem(int index, const DailyItemData& data, const DailyRewardSave& state,
                     std::shared_ptr<engine::Sprite> picture);
    // Steps 1 and 2 of a claim: the slot stops breathing, its button goes unusable and the claimed
    // mark lands.
    void PlayReceivedAnimation();
    // The reward presentation, 0.5 s from now, starting at this slot.
    void ShowRewardPanel(bool isCoin, int coinNum, std::shared_ptr<engine::Sprite> sprite);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
