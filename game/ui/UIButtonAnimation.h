#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class FieldContext;
}

// Press feedback for any pointer-sensitive interface element: shrinks to `endScale` while pressed
// (a mirrored element stays mirrored) and plays the common click sound on a click.
class UIButtonAnimation : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler {
public:
    bool useClickSound = true;
    glm::vec3 endScale{0.85f, 0.85f, 0.85f};
    float symbol = 1.0f;  // sign of the x scale when created
    glm::vec3 startVec{1.0f};

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
