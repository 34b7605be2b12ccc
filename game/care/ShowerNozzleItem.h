#pragma once
#include <functional>

#include "BathTool.h"

namespace engine {
class GameObject;
}

// The shower head of steps 1 and 3. It drops in from above; held over the cat (anchored x below
// `overCatX`) it gathers showering time and reports the share of `totalShowerTime` done; at the full
// time it rises out of view. Let go early, it goes back to `targetPos` and keeps the time gathered.
class ShowerNozzleItem : public BathTool {
public:
    static constexpr float kShownY = 470.0f;  // anchored from the panel's bottom edge
    static constexpr float kAwayY = 950.0f;   // above the top edge
    static constexpr float kOverCatX = 180.0f;
    static constexpr glm::vec2 kHeldY{300.0f, 650.0f};

    engine::GameObject* dripEffect = nullptr;  // the water, on while held
    glm::vec2 startPos{420.0f, kAwayY};
    glm::vec2 targetPos{400.0f, kShownY};
    float totalShowerTime = 3.0f;
    float accumulateTime = 0.0f;
    float persent = 0.0f;
    std::function<void(float)> showerAct;

    void InitItem(std::function<void(float)> act);
    void ResetItem() override;
    void StartShower();
    void EndShower();
    void SwitchDragState(bool drag) { canDrag = drag; }

    void Update() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

protected:
    void OnBegin() override;
    void OnDragging() override;
    void OnEnd() override;
};
