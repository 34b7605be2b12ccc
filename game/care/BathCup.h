#pragma once
#include <functional>

#include "BathTool.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The body wash bottle of step 2: dragged near the bath ball it pours onto it by itself (move over
// the ball, tilt, squirt, leave) and ignores the finger from then on.
class BathCup : public BathTool {
public:
    engine::GameObject* effect = nullptr;      // the squirt
    engine::RectTransform* posRect = nullptr;  // where it pours from

    void ResetItem() override;
    // The pour: `act0` when the squirt lands (the ball foams), `act1` when the bottle has left.
    void PlayItem(std::function<void()> act0, std::function<void()> act1);
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine Pour(std::function<void()> act0, std::function<void()> act1);
};
