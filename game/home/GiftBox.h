#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "OnMouseDO.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

// The box an item waits in until it is opened. It shakes every few seconds; opening plays the open
// animation and sound, and half a second later runs the box's own callback, then the callers', and
// removes the box. A box opens once: a second tap, or a cat reaching it while it opens, adds no
// second opening (a cat's callback still runs, after the box's own).
class GiftBox : public OnMouseDO {
public:
    static constexpr float kShakeInterval = 6.0f;
    static constexpr float kOpenSeconds = 0.5f;

    engine::Animator* animator = nullptr;
    engine::ParticleSystem* effect = nullptr;  // switched off at set-up
    std::function<void()> clickAct;
    bool opened = false;  // opening has begun

    // Places the box at `pos`, dresses it with the gift texture, remembers what opening does and
    // starts the shaking.
    void RefreshGiftBox(const glm::vec3& pos, const std::string& textureName, std::function<void()> clickAct);
    void OpenGiftBox(std::function<void()> callBack = {});
    // The end of the open animation: the shaking stops.
    void OnOpenGiftBoxEnd();
    bool IsShaking() const { return static_cast<bool>(_coShakeCorotine); }

    void OnMouseUpAsButtonHandler() override { OpenGiftBox(); }

private:
    engine::Routine ShakeLoop();
    engine::Routine OpenLater();

    engine::RoutineHandle _coShakeCorotine;
    std::vector<std::function<void()>> callBacks_;
};
