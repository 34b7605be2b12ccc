#include "EscapeButton.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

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

bool EscapeButton::Reachable() const {
    engine::GameObject* self = gameObject();
    auto* button = self->GetComponent<engine::Button>();
    auto* rect = self->GetComponent<engine::RectTransform>();
    if (!button || !rect || !self->activeInHierarchy() || !button->IsInteractable()) return false;
    auto* canvas = self->GetComponentInParent<engine::Canvas>();
    if (!canvas || canvas->isWorldSpace()) return false;
    auto corners = rect->GetWorldCorners();
    glm::vec2 centre = engine::Canvas::ScreenToReference(glm::vec2((corners[0] + corners[2]) * 0.5f));
    auto hits = engine::EventSystem::RaycastAll(centre);
    if (hits.empty()) return false;
    // The topmost thing under the centre is the button itself or a picture on it.
    for (engine::Transform* t = &hits.front().gameObject->transform(); t; t = t->parent())
        if (t->gameObject() == self) return true;
    return false;
}

engine::Button* EscapeButton::Top() {
    for (EscapeButton* marked : Marked())
        if (marked->Reachable()) return marked->gameObject()->GetComponent<engine::Button>();
    return nullptr;
}

bool EscapeButton::PressTop() {
    engine::Button* button = Top();
    if (!button) return false;
    button->Click();
    return true;
}
