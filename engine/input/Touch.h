#pragma once
#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in reference screen coordinates (see Input).
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Ended;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
};

}  // namespace engine
