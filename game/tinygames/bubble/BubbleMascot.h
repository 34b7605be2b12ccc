#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace OrbVolley {

// The cat beside the shooter ("Hand/Mascot", its picture the child "Cat"): it breathes while idle,
// hops when a bubble is shot, jumps for joy with sparkles when a level is won and droops, greyed,
// with a tear when it is lost. `playing` names what it shows: "Idle", "Shoot", "Happy" or "Sad".
class BubbleMascot : public engine::Component {
public:
    std::string playing = "Idle";

    void Start() override;
    void PlayShoot();
    void PlayHappy();
    void PlaySad();
    // Back to idle (a restart, a continue).
    void PlayIdle();

private:
    engine::GameObject* Cat() const;
    void StopAll();
    // Stops what plays and names the new animation; the cat's rectangle, or nullptr without a cat.
    engine::RectTransform* Begin(const char* animation);
};

}  // namespace OrbVolley
