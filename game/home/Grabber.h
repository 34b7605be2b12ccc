#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class GameObject;
}  // namespace engine

// A developer's tool, never placed in the shipped scenes: a press picks up an object tagged
// `selectTag`, which then hovers 0.25 over the floor under the pointer; the secondary button turns it
// a quarter round; the next press puts it down.
class Grabber : public engine::Component {
public:
    std::string selectTag;
    engine::GameObject* selectedObject = nullptr;

    static constexpr float kLift = 0.25f;

    void Update() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    float groundY_ = 0.0f;
};
