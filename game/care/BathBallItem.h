#pragma once
#include <functional>

#include "BathTool.h"

namespace engine {
class GameObject;
}

// The bath ball of step 2: once the body wash is on it, dragging it over the cat rubs foam on;
// `dragSwitchAct` hears when it is taken and let go.
class BathBallItem : public BathTool {
public:
    engine::GameObject* effect = nullptr;  // the foam on the ball
    std::function<void(bool)> dragSwitchAct;

    void ResetItem() override;
    void PlayEffect();
    void SwitchDragState(bool drag) { canDrag = drag; }
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

protected:
    void OnBegin() override;
    void OnEnd() override;
};
