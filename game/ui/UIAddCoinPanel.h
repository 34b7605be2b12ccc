#pragma once
#include <nlohmann/json_fwd.hpp>

#include "UIBase.h"

namespace engine {
class Button;
class FieldContext;
}  // namespace engine

// Coins for a video: its video button asks for a rewarded video worth kVideoCoins.
class UIAddCoinPanel : public UIBase {
public:
    static constexpr int kVideoCoins = 30;
    engine::Button* adBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* CloseButton() override { return closeBtn; }

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
