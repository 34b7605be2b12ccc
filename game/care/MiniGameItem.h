#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class FieldContext;
class Image;
class Text;
}  // namespace engine

// One activity button of the care chooser. Whenever it becomes visible it reads its activity's
// cool-down from the save record: while some is left the button is tinted, refuses presses and
// counts the time down once a second ("mm:ss"); at zero it turns playable by itself. A press on a
// playable button starts the activity and then sends its analytics code.
class MiniGameItem : public engine::Component {
public:
    int gameId = 0;
    engine::Button* playBtn = nullptr;
    engine::Image* icon = nullptr;
    glm::vec4 disableColor{0.55f, 0.55f, 0.6f, 1.0f};
    engine::Text* countDownText = nullptr;
    int lastTime = 0;  // seconds of cool-down left

    // Registers the press; UIMiniGamePanel's owner passes UIManager::PlayMiniGame.
    void InitPlayBtn(std::function<void(int gameId)> playMiniGameAct);
    void SwitchPlayInteract(bool playable);
    bool playable() const { return playable_; }
    // Reads the cool-down again and starts or stops the count-down.
    void Refresh();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine IE_CountDown();
    engine::RoutineHandle _countDown;
    bool playable_ = true;
    bool wired_ = false;
};
