/*
 * Compares x and y only; without a canvas, or with a scale not above zero, the distance stays
 * undivided.
 */
#include "CareUiUnits.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

float ReferenceDistance(const engine::Component& on, glm::vec3 a, glm::vec3 b) {
    float unit = 1.0f;
    if (engine::Canvas* canvas = on.gameObject()->GetComponentInParent<engine::Canvas>())
        unit = canvas->rootCanvas()->scaleFactor();
    return glm::distance(glm::vec2(a), glm::vec2(b)) / (unit > 0.0f ? unit : 1.0f);
}
