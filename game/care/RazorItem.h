#pragma once
#include <functional>

#include "BathTool.h"

namespace engine {
class GameObject;
}

// The razor of step 6: taken, it shows the fur mask (which the finger then erases); shaving bits fly
// while it is over the cat; let go, the mask hides again.
class RazorItem : public BathTool {
public:
    static constexpr float kOverCatFrom = -102.0f, kOverCatTo = 240.0f;  // anchored x, exclusive
    engine::GameObject* effect = nullptr;                                // shaving bits
    std::function<void(bool)> switchRazorAct;

    void InitItem(std::function<void(bool)> act);
    void ResetItem() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

protected:
    void OnBegin() override;
    void OnDragging() override;
    void OnEnd() override;
};
