#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class FieldContext;
class Renderer;
}  // namespace engine

// One food model in the bowl, made of pieces that vanish one after another while a cat eats.
class FoodItem : public engine::Component {
public:
    std::vector<engine::Renderer*> fragments;  // the pieces, in eating order
    float eatTime = 5.0f;                      // seconds to eat the whole food
    float fragFadeTime = 0.3f;                 // fade of one piece
    int fragCount = 0;
    float eatPerFragTime = 0.0f;
    int eatFragIndex = 0;  // the next piece to eat

    void Initialize();
    // Shows the food whole (every piece back to full opacity) or hides it.
    void SwitchFood(bool show);
    void StartEatFood();
    // Stops every eating sequence of this food (a refill comes first).
    void StopEatFood();
    bool IsEating() const { return !eating_.empty(); }

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine EatFood();
    void FadePiece(engine::Renderer* piece, float alpha, float seconds);
    std::vector<engine::RoutineHandle> eating_;
};
