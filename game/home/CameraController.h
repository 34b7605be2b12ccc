#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/assets/FieldContext.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

// The house camera: slides along the camera path as the player drags sideways, glides on after the
// finger lifts, and glides to points of interest.
class CameraController : public engine::Component {
public:
    static constexpr float kMoveToTargetSeconds = 0.5f;
    static constexpr float kGlideStopSpeed = 0.01f;

    bool isControlCamera = true;
    glm::vec3 deltaPos{0.0f};
    float moveSpeed = -0.01f;
    float clampSpeed = 1.5f;
    float dragMoveSpeed = 1.0f;
    float petMoveSpeed = 1.0f;
    bool canMove = false;
    float totalLen = 0.0f;
    float startPos = 0.0f;
    float lastPos = 0.0f;
    float totalDeltaX = 0.0f;
    float sign = 0.0f;
    bool isClickUi = false;
    bool moveByMouse = true;

    float passTime() const { return passTime_; }
    // Clamped to [0, 1].
    void SetPassTime(float t);

    // Glides to the path point nearest `pos` in x over 0.5 s, then runs `act`.
    void MoveToTarget(const glm::vec3& pos, std::function<void()> act = {});
    // Edge-scrolling while a cat is dragged.
    void MoveCameraWithDrag(float dir);
    // Puts the camera on the path at passTime (done every frame while isControlCamera).
    void PlaceCamera();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    float passTime_ = 0.5f;
    float lastFrameDeltaX_ = 0.0f;  // finger movement of the latest frame while panning
    engine::Tween glide_;           // the running glide to a target
    int glideSerial_ = 0;           // counts glides: only the latest one reports its end
};
