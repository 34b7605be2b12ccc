/*
 * Fills a bowl by showing one food at a time. Start prepares and hides the foods and sets a timer
 * for the first ShowFood; each ShowFood clears the bowl and picks again, and PlayEatFood hands
 * eating to the food at selectIndex.
 */
#include "FoodController.h"

#include "FoodItem.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/ExtendTools.h"

void FoodController::Start() {
    for (FoodItem* food : foods) {
        if (!food) continue;
        // Needed before any eating, since it works out the piece count and the time per piece.
        food->Initialize();
        food->SwitchFood(false);
    }
    ExtendTools::SetTimeOut(this, TIMER_METHOD(this, FoodController, ShowFood), kFirstFillDelay);
}

void FoodController::ShowFood() {
    // Drops a first fill still pending, so an early refill is not followed by a second random
    // pick.
    ExtendTools::UnsetTimeOut(this, "ShowFood");
    transform().SetLocalEulerAngles({0.0f, ExtendTools::RandomFloat(0.0f, 360.0f), 0.0f});
    for (FoodItem* food : foods) {
        if (!food) continue;
        // Stopped before the new pick, or an old sequence could fade and hide the food just shown.
        food->StopEatFood();
        food->SwitchFood(false);
    }
    if (foods.empty()) return;
    // The result indexes foods unchecked, so this relies on an exclusive upper bound: 3 foods give
    // 0 to 2.
    selectIndex = ExtendTools::RandomInt(0, static_cast<int>(foods.size()));
    if (FoodItem* food = foods[static_cast<size_t>(selectIndex)]) {
        food->SwitchFood(true);
        engine::Log::Debug("food bowl refilled with " + food->gameObject()->name);
    }
}

void FoodController::PlayEatFood() {
    if (FoodItem* food = ShownFood()) food->StartEatFood();
}

FoodItem* FoodController::ShownFood() const {
    // With no foods, index 0 fails the upper test and gives nullptr; a null entry in the list is
    // returned as it is.
    if (selectIndex < 0 || selectIndex >= static_cast<int>(foods.size())) return nullptr;
    return foods[static_cast<size_t>(selectIndex)];
}

void FoodController::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadList(f, "foods", foods);
}
