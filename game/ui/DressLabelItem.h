#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Text;
}  // namespace engine
class DressItem;

// The badge above one dress strip: what the entry chosen there costs (video, coins, or locked until
// the daily reward gives it), with its buy buttons.
class DressLabelItem : public engine::Component {
public:
    engine::Button* adBtn = nullptr;
    engine::Button* coinBtn = nullptr;
    engine::GameObject* label_AD = nullptr;
    engine::GameObject* label_Coin = nullptr;
    engine::GameObject* label_lock = nullptr;
    engine::Text* coinText = nullptr;
    DressItem* item = nullptr;  // the entry it shows

    // The buttons buy the shown entry through these.
    void Initialize(std::function<void(DressItem*)> buyByVideo, std::function<void(DressItem*)> buyByCoin);
    // No entry, the empty entry or an owned accessory hides every badge.
    void ShowLabel(DressItem* entry);
    void HideLabel();
    bool anyBadgeShown() const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
