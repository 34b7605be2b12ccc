#pragma once
#include <nlohmann/json_fwd.hpp>

#include "UIBase.h"

namespace engine {
class Button;
class FieldContext;
class Text;
}  // namespace engine
class UISparkleEffect;

// A care activity was won: the prize, and the ways back (home, close) or to play again.
class UISuccessPanel : public UIBase {
public:
    engine::Text* goldText = nullptr;
    engine::Button* homeBtn = nullptr;
    engine::Button* restartBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* CloseButton() override { return closeBtn; }
    UISparkleEffect* effect = nullptr;

    void ShowSuccessPanel(int gold);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
