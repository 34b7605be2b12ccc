#include "EscapeButton.h"

#include <algorithm>
#include <vector>

#include "Button.h"
#include "Canvas.h"
#include "EventSystem.h"
#include "RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
std::vector<EscapeButton*>& Marked() {
    static std::vector<EscapeButton*> marked;
    return marked;
}
}  // namespace

void EscapeButton::Awake() {
    Marked().push_back(this);
}

void EscapeButton::OnDestroy() {
    std::erase(Marked(), this);
}

// Also when an object goes without being destroyed first (a scene torn down at exit).
EscapeButton::~EscapeButton() {
    std::erase(Marked(), this);
}

bool EscapeButton::Reachable() const {
    GameObject* self = gameObject();
    auto* button = self->GetComponent<Button>();
    auto* rect = self->GetComponent<RectTransform>();
    if (!button || !rect || !self->activeInHierarchy() || !button->IsInteractable()) return false;
    auto* canvas = self->GetComponentInParent<Canvas>();
    if (!canvas || canvas->isWorldSpace()) return false;
    auto corners = rect->GetWorldCorners();
    glm::vec2 centre = Canvas::ScreenToReference(glm::vec2((corners[0] + corners[2]) * 0.5f));
    auto hits = EventSystem::RaycastAll(centre);
    if (hits.empty()) return false;
    // The topmost thing under the centre is the button itself or a picture on it.
    for (Transform* t = &hits.front().gameObject->transform(); t; t = t->parent())
        if (t->gameObject() == self) return true;
    return false;
}

Button* EscapeButton::Top() {
    for (EscapeButton* marked : Marked())
        if (marked->Reachable()) return marked->gameObject()->GetComponent<Button>();
    return nullptr;
}

bool EscapeButton::PressTop() {
    Button* button = Top();
    if (!button) return false;
    button->Click();
    return true;
}

}  // namespace engine
