#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class GameObject;
class LineRenderer;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine
class FlyStage;

// The fly game's pet: a 2D skeletal figure on a round body. A press shows the predicted path of a
// launch; the launch sets the body's velocity opposite to the pull; the first contact with another
// object after a launch is a landing, reported with the platform landed on.
class FlyPlayer : public engine::Component {
public:
    // Set in the scene.
    engine::SkeletonAnimation* jumpCurve = nullptr;  // the figure
    engine::LineRenderer* flyLine = nullptr;
    engine::ParticleSystem* dropLandEffect = nullptr;
    engine::ParticleSystem* penqi = nullptr;        // the puff trail of a flight
    engine::ParticleSystem* penqijieshu = nullptr;  // the puff of a launch
    engine::Rigidbody2D* mRigid = nullptr;
    float radius = 26.0f;       // of the round body, its lowest point at the object's origin
    float gravityScale = 1.0f;  // of the body
    float powerRate = 0.1f;
    float baseSpeed = 20.0f;
    float minSpeed = 20.0f;
    float maxSpeed = 100.0f;
    float deltaTime = 1.0f;  // seconds between the points of the path preview
    glm::vec2 deltaPos{50.0f, 50.0f};
    float flyRate = 1.0f;  // world units per second of launch velocity per unit of speed

    static constexpr int kPathPoints = 10;

    // State.
    bool isFly = true;  // in the air; the pet drops onto its first platform at the start
    std::function<void()> onColliderAct;
    std::function<void(FlyStage&)> dropOK;
    engine::GameObject* dropId = nullptr;  // the last object landed on
    float speedX = 0.0f, speedY = 0.0f;
    glm::vec2 startPos{0.0f};

    // Still, standing, the last landing forgotten.
    void OnGameReady();
    void OnWin();
    void OnFail();
    void _OnMosueDown(glm::vec2 _startPos);
    // Aims at `point2` (a screen point): the speed grows with its distance from the press, the direction
    // is from it towards the press; nothing while flying or for a point right of or above the press.
    void SetFlyDir(glm::vec2 point2);
    void DoFly(glm::vec2 point2, std::function<void(FlyStage&)> _dropOk);
    // Where the preview puts point i, relative to the pet, for the current aim.
    glm::vec2 PathPoint(int i) const;
    // The velocity a launch gives for the current aim, in world units per second.
    glm::vec2 LaunchVelocity() const { return glm::vec2(speedX, speedY) * flyRate; }
    float PathGravity() const;

    void Awake() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    bool Aim(glm::vec2 point2);
    void ShowPath();
    void Play(const char* animation, int times);
};
