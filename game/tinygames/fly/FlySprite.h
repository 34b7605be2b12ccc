#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
}

// Puts a drawn picture on the SpriteRenderer of its object, sized in world units: a shape ("circle",
// "pill", "rounded", "triangle", "star", ...) or an interface icon ("coin", "gift", ...), so the fly
// game's world is drawn from shapes like its interface. The size is the object's scale, kept by the
// player's bones (pictures hang on attachment objects, which the skeleton never scales).
class FlySprite : public engine::Component {
public:
    std::string shape;
    glm::vec2 size{1.0f};

    void Awake() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
