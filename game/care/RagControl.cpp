/*
 * Tests the check points against this object's rectangle on each update while armed. A point is
 * switched off before its callback runs, so it cannot count twice.
 */
#include "RagControl.h"

#include "EraserCheckItem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void RagControl::Update() {
    if (!armed) return;
    auto corners = engine::RectTransform::Require(*gameObject()).GetWorldCorners();
    glm::vec2 lo = glm::min(glm::vec2(corners[0]), glm::vec2(corners[2]));
    glm::vec2 hi = glm::max(glm::vec2(corners[0]), glm::vec2(corners[2]));
    for (EraserCheckItem* point : checkPoints) {
        if (!armed) return;  // the last wipe may end the step
        // Unlike activeSelf, this also skips points whose parent is switched off.
        if (!point || !point->gameObject()->activeInHierarchy()) continue;
        glm::vec2 at = point->transform().position();
        if (at.x < lo.x || at.x > hi.x || at.y < lo.y || at.y > hi.y) continue;
        point->gameObject()->SetActive(false);
        if (onColliderAct) onColliderAct();
    }
}
