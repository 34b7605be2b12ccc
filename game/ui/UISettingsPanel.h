#pragma once
#include <nlohmann/json_fwd.hpp>

#include "UIBase.h"

namespace engine {
class FieldContext;
class Toggle;
}  // namespace engine

// The house's settings, opened from the main panel: music and sound effects on or off (the same
// saved settings as the title screen's switches).
class UISettingsPanel : public UIBase {
public:
    engine::Toggle* musicToggle = nullptr;  // on: the music plays
    engine::Toggle* soundToggle = nullptr;  // on: the sound effects play
    engine::Button* closeBtn = nullptr;
    engine::Button* CloseButton() override { return closeBtn; }

    void Awake() override;
    void OnEnable() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
