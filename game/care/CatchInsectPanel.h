#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Routine.h"
#include "game/ui/UICarePanel.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Image;
}  // namespace engine
class UISparkleEffect;

// The interface of insect catching over the close-up: the way home, the button that turns the cat,
// the bar of insects caught and, for its first two seconds, a guide hand.
class CatchInsectPanel : public UICarePanel {
public:
    static constexpr float kHandSeconds = 2.0f;
    engine::Button* closeBtn = nullptr;
    engine::Button* CloseButton() override { return closeBtn; }
    engine::Button* turnBtn = nullptr;
    engine::Image* progress = nullptr;
    std::vector<UISparkleEffect*> flashEffects;
    engine::GameObject* Hands = nullptr;

    void Initialize();
    void SwitchPanel(bool show);
    // The bar fills to 1 - value (the share still to catch) over 0.3 s.
    void RefreshProgress(float value) override;
    void OnRurnBtnClick();
    void PlaySuccessEffect();

    void StartActivity(int catId) override;
    void LeaveActivity() override;
    void Start() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine HideHandLater();
    bool initialised_ = false;
};
