#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
}
class FoodItem;

// The content of a food bowl: one of its food models, picked at random and turned to a random angle
// at each refill; a cat's eating takes it away piece by piece.
class FoodController : public engine::Component {
public:
    std::vector<FoodItem*> foods;
    int selectIndex = 0;  // the food shown

    static constexpr float kFirstFillDelay = 0.5f;

    void Start() override;
    // Refills the bowl; an eating still running is stopped first.
    void ShowFood();
    // Starts eating the food shown (the cat's eating clip asks for it).
    void PlayEatFood();
    FoodItem* ShownFood() const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
