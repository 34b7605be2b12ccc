#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class BoxCollider2D;
class FieldContext;
}  // namespace engine
class FlyStage;

// The landing surface of a platform (a box in its object's plane). Only its first contact counts:
// the platform squashes like jelly and stops moving; when the pet leaves, it wobbles back.
class FlyStageCollider : public engine::Component {
public:
    FlyStage* root = nullptr;
    bool isTriggerEnter = false;
    glm::vec2 size{1.0f, 0.4f};
    engine::BoxCollider2D* box = nullptr;

    void Awake() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnCollisionExit2D(engine::Collision2D& collision) override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
