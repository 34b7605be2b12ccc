#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class Rigidbody;
}  // namespace engine

// A coconut of the palm tree: hanging (kinematic, no gravity) until the tree lets it fall; on its
// first landing on the ground it thuds, may leave a coin and hides until the tree puts it back.
class CoconutItem : public engine::Component {
public:
    engine::Rigidbody* body = nullptr;
    glm::vec3 pos{0.0f};    // start local position
    glm::vec3 angle{0.0f};  // start local angles
    bool isFall = false;

    static constexpr float kLandDelay = 0.5f;

    void Awake() override;
    bool HasItem() const { return !isFall; }
    void SetFall();
    void ResetItem();
    void OnCollisionEnter(engine::Collision& collision) override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void SetPhysics(bool falling);
    void Landed();
    bool landed_ = false;  // the fall has already reached the ground
};
