#pragma once
#include <glm/glm.hpp>

#include "Graphic.h"
#include "PointerEventData.h"
#include "engine/core/Component.h"

namespace engine {

// Base of the controls the pointer presses (button, toggle, slider). It shows its state on its
// target graphic: a colour tint (normal, pressed, disabled), or a scale while pressed.
// A control is interactable when its own flag is set and no CanvasGroup above says otherwise.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint, Scale };
    struct ColorBlock {
        glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;  // seconds of real time to reach a state's colour or scale
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Handle<Graphic> targetGraphic;  // the Graphic on the same object when not set
    float pressedScale = 0.9f;      // Scale transition: scale while pressed, as a share of the rest scale

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    glm::vec4 TargetColor() const;
    bool pressed_ = false;
    bool scaled_ = false;  // away from the rest scale (pressed, or on the way back)
    glm::vec3 restScale_{1.0f};
};

}  // namespace engine
