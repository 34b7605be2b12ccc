#pragma once
#include <nlohmann/json_fwd.hpp>

#include "UIBase.h"

namespace engine {
class FieldContext;
}

// Asks before the house is left for the title screen (Esc with no panel open): "leave" goes to the
// title as the main panel's back button does, "stay" (or Esc again) closes the question.
class UILeavePanel : public UIBase {
public:
    engine::Button* leaveBtn = nullptr;
    engine::Button* stayBtn = nullptr;
    engine::Button* CloseButton() override { return stayBtn; }

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
