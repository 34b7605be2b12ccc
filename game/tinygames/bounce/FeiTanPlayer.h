#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class GameObject;
class SkeletonAnimation;
}  // namespace engine
class FeiTanGame;

// The pet on its flying carpet. While playing it moves right at `startSpeedX` and falls under
// gravity; each tap sets its vertical speed to `clickPower` (any fall is cancelled first, so every
// tap gives the same push) and tilts it up 10°, the tilt easing back at 15° a second. Its motion is
// stepped by the game, which also tests what it touches.
class FeiTanPlayer : public engine::Component {
public:
    static constexpr float kGravity = 980.0f;  // pixels per second², times gravityScale
    static constexpr float kTapTilt = 10.0f;
    static constexpr float kTiltBackPerSecond = 15.0f;

    // Set in the scene.
    float clickPower = 430.0f;  // vertical speed a tap gives, pixels per second
    float startSpeedX = 250.0f;
    float gravityScale = 1.2f;
    float hitRadius = 34.0f;  // the pet's touching circle
    engine::GameObject* boomEffect = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;

    FeiTanGame* feitanGame = nullptr;
    bool isPlay = false;  // physics running
    bool calaulateAngle = true;
    glm::vec2 velocity{0.0f};
    float tilt = 0.0f;

    void Start() override;
    // One physics step: gravity, motion, tilt. Nothing while not playing.
    void Step(float dt);

    void _OnMosueDown();
    void OnWin();
    void OnFail();
    void PlayStandAnimation();

    glm::vec2 LocalPosition() const;
    void SetLocalPosition(const glm::vec2& p);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void Stop();
    void Tilt(float degrees);
};
