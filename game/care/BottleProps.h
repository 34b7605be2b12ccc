#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class Transform;
}  // namespace engine

// The bottle the caught insects go into. Its lid opens once when an insect is picked and closes when
// the last one is in; ClearInsects takes the caught insects out.
class BottleProps : public engine::Component {
public:
    engine::Transform* insectNode = nullptr;
    engine::Transform* cover = nullptr;
    glm::vec3 targetPos{0.0f, 0.25f, -0.25f};  // the open lid, local
    glm::vec3 targetAngle{-70.0f, 0.0f, 0.0f};
    glm::vec3 startPos{0.0f};
    glm::vec3 startAngle{0.0f};
    bool hasOpen = false;

    void Init();
    void OpenCover();
    void ResetCover();
    void ClearInsects();

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    bool initialised_ = false;
};
