#pragma once
#include <glm/glm.hpp>

namespace engine {

// Scene-wide lighting: the ambient light every lit material receives.
struct RenderSettings {
    static inline glm::vec3 ambientLight{0.45f, 0.45f, 0.5f};
    static void Reset() { ambientLight = {0.45f, 0.45f, 0.5f}; }
};

}  // namespace engine
