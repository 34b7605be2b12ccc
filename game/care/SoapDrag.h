#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "game/home/OnMouseDO.h"

namespace engine {
class FieldContext;
class GameObject;
}  // namespace engine

// The soap on the house's bath tub: it floats by the tub while a cat bathes; held, it follows the
// finger (the house camera holds still meanwhile) and the first touch of a bath soaps the cat; taken
// away from the tub, or let go, it floats back.
class SoapDrag : public OnMouseDO {
public:
    static constexpr glm::vec2 kLimitX{5.0f, 10.0f}, kLimitY{0.0f, 3.0f};
    bool canDrag = false;
    glm::vec3 initPos{0.0f};
    std::function<void()> OnPointDownSoap;
    engine::GameObject* bubble = nullptr;  // shown while the soap is not held

    void Init();
    void ShowSoap();
    // Back to its place; `hide`: then shrinks away.
    void CancelDrag(bool hide);

    void OnMouseDownHandler() override;
    void OnMouseDragHandler() override;
    void OnMouseUpHandler() override;
    void OnMouseUpAsButtonHandler() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void Float();
    void SwitchCameraDrag(bool on);
    bool initialised_ = false;
};
