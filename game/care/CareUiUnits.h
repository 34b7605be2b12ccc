#pragma once
#include <glm/glm.hpp>

namespace engine {
class Component;
}

// Distances on a care panel in reference pixels (the 1334 x 750 layout), whatever the window size:
// the world distance of two points divided by the scale of the canvas `on` belongs to.
float ReferenceDistance(const engine::Component& on, glm::vec3 a, glm::vec3 b);
