#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// The scene's directional light: it shines along its object's +z axis. Only the first enabled light
// is used; lit materials get its colour × intensity by the angle to their surface, plus the ambient
// light of RenderSettings.
class Light : public Component {
public:
    glm::vec3 color{1.0f, 0.96f, 0.9f};
    float intensity = 1.0f;
    // Among enabled lights the highest priority lights the frame (a scene opened over another brings
    // its own sun).
    int priority = 0;

    glm::vec3 direction() const;
    // The enabled light (in an active object) of the highest priority, the first enabled among equals;
    // nullptr when none.
    static Light* main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
