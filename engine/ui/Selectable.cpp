/*
 * Shows a control as normal, pressed or disabled by tinting its graphic or scaling the object. The
 * pointer handlers just record the press, and Update moves the look toward the matching state.
 * Interactability is looked up afresh there, so a change in a CanvasGroup needs no notification.
 */
#include "Selectable.h"

#include <algorithm>

#include "CanvasGroup.h"
#include "UiComponentKind.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
template <class V>
V MoveTowards(V from, V to, float step) {
    V d = to - from;
    float len = glm::length(d);
    // Landing exactly on the target lets callers compare for equality, and the length test avoids
    // dividing by zero.
    return len <= step || len < 1e-6f ? to : from + d / len * step;
}
}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* g = gameObject(); g; g = g->parent())
        if (auto* group = FindUiComponent<CanvasGroup>(*g, kUiCanvasGroup)) {
            if (!group->interactable) return false;
            // Checked after the group's own switch, so a group that ignores its parents can still
            // disable the control.
            if (group->ignoreParentGroups) break;
        }
    return true;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    restScale_ = transform().localScale;
}

glm::vec4 Selectable::TargetColor() const {
    const glm::vec4& c = !IsInteractable() ? colors.disabledColor
                         : pressed_        ? colors.pressedColor
                                           : colors.normalColor;
    return c * colors.colorMultiplier;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    // While a scale animation runs, localScale is an in-between value and must not be taken as the
    // resting scale.
    if (transition == Transition::Scale && !scaled_) restScale_ = transform().localScale;
    pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Selectable::Update() {
    float dt = Time::unscaledDeltaTime();
    float duration = std::max(colors.fadeDuration, 0.0f);
    if (transition == Transition::ColorTint) {
        if (Graphic* g = targetGraphic.Get()) {
            glm::vec4 target = TargetColor();
            // Two colours with channels from 0 to 1 are at most 2 apart, so such a fade ends
            // within the duration.
            g->crossFadeColor =
                duration <= 0 ? target : MoveTowards(g->crossFadeColor, target, dt / duration * 2.0f);
        }
    } else if (transition == Transition::Scale) {
        bool down = pressed_ && IsInteractable();
        if (down || scaled_) {
            glm::vec3 target = down ? restScale_ * pressedScale : restScale_;
            float distance = glm::length(restScale_ * (1.0f - pressedScale));
            glm::vec3& s = transform().localScale;
            s = duration <= 0 ? target : MoveTowards(s, target, distance * dt / duration);
            // Stays set after release until the resting scale is reached, which keeps the return
            // animation running.
            scaled_ = down || s != restScale_;
        }
    }
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Restores the scale at once instead of leaving the return to Update.
    if (scaled_) transform().localScale = restScale_;
    scaled_ = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint)
        g->crossFadeColor = TargetColor();
}

}  // namespace engine
