#pragma once
#include "engine/assets/FieldContext.h"
#include "engine/core/Component.h"
#include "game/foundation/CatEagerState.h"
#include "game/foundation/ToyType.h"

// Data carried by every item model: which need it serves, which toy it is, and the analytics code
// sent when a cat starts using it.
class ItemBase : public engine::Component {
public:
    CatEagerState itemForEager = CatEagerState::NoEager;
    ToyType toyType = ToyType::Ball;
    int umengId = 0;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
