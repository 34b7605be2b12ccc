#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ears of the scene; the camera carries it. 3D sources are heard from the most recently enabled
// listener that is still enabled. `volume` scales every sound of the process.
class AudioListener : public Component {
public:
    static AudioListener* current();
    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
