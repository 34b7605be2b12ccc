#pragma once
#include <functional>

#include "BathTool.h"

namespace engine {
class GameObject;
}

// The hair dryer of step 5: held anywhere it blows hot air; after `totalShowerTime` seconds of
// holding it leaves. `dryerAct` hears the share done.
class DryerItem : public BathTool {
public:
    engine::GameObject* effect = nullptr;  // hot air
    float totalShowerTime = 3.0f;
    float accumulateTime = 0.0f;
    float persent = 0.0f;
    std::function<void(float)> dryerAct;

    void InitItem(std::function<void(float)> act);
    void ResetItem() override;
    void Show();
    void Update() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

protected:
    void OnBegin() override;
    void OnEnd() override;
};
