#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class GameObject;
}  // namespace engine

// A developer's tool for laying out a scene, never placed in the shipped ones: press on an object
// tagged `selectTag` to pick it up, move the pointer to carry it over the floor (0.1 above where it
// stood), release to set it down again.
class DragManager : public engine::Component {
public:
    std::string selectTag;
    engine::GameObject* selectedObject = nullptr;
    float YOffset = 0.0f;  // the height the picked object stood at

    static constexpr float kLift = 0.1f;

    void Update() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
