#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Camera;
class FieldContext;
class GameObject;
class ParticleSystem;
class Renderer;
class Rigidbody;
class Text;
class Transform;
}  // namespace engine
class TinyGameEndUI;
class TinyGameReviveUI;

// Jump-jump: the cat stands on a block; holding the pointer charges (the block squashes), letting go
// jumps along the current direction, further the longer the hold. Landing on the next block scores 1,
// a landing dead centre doubles the last reward; touching the ground ends the run, with a revive for a
// video each time. Diamonds on some blocks pay a coin each. It runs on the player cat's body.
class JumpJumpGame : public engine::Component {
public:
    // Set in the scene.
    int gameId = 3;
    engine::ParticleSystem* dropEffect = nullptr;
    float Factor = 3.0f;   // horizontal impulse per second of holding
    float upPower = 6.0f;  // vertical impulse of every jump
    float MaxDistance = 5.0f;
    engine::GameObject* Stage = nullptr;    // the starting block
    std::string StageTemplate;              // its prefab, the block made when BoxTemplates is empty
    std::vector<std::string> BoxTemplates;  // block prefabs, each with an inactive child "钻石"
    engine::Text* HighScoreText = nullptr;
    engine::Text* TotalScoreText = nullptr;
    std::string SingleScoreText;             // prefab of the floating "+N"
    engine::GameObject* Particle = nullptr;  // shown while charging
    engine::ParticleSystem* perfectEffect = nullptr;
    engine::Camera* gameCamera = nullptr;
    engine::Transform* uiRoot = nullptr;  // where the floating texts go
    engine::Transform* flyDiamond = nullptr;
    engine::Text* diamondTxt = nullptr;
    engine::Transform* player = nullptr;  // the cat's model, squashed with the block
    engine::Transform* gameRoot = nullptr;
    engine::Transform* ground = nullptr;  // follows the cat so there is always ground below
    engine::Animator* animator = nullptr;
    TinyGameReviveUI* reviveUI = nullptr;
    TinyGameEndUI* overUI = nullptr;
    engine::GameObject* Hint = nullptr;
    engine::Renderer* backMaterial = nullptr;
    std::vector<glm::vec4> backColor;

    static constexpr float kCentreRadius = 0.1f;
    static constexpr float kMinDistance = 1.5f;
    static constexpr float kSquashPerSecond = 0.15f;
    static constexpr float kSquashFloor = 0.3f;
    static constexpr float kLaunchHeight = 0.6f;
    static constexpr int kDiamondPercent = 30;
    static constexpr int kLandingsPerColour = 10;
    static constexpr float kRestingSpeed = 0.5f;  // slower than this the cat stands on its block

    // State.
    engine::Rigidbody* _rigidbody = nullptr;
    float _startTime = 0.0f;
    engine::GameObject* _currentStage = nullptr;
    glm::vec3 _cameraRelativePosition{0.0f};
    int _score = 0;
    int _lastReward = 1;
    glm::vec3 _direction{1.0f, 0.0f, 0.0f};
    bool _enableInput = true;
    bool gameOver = false;
    int getDiamond = 0;
    int jumpCount = 0;
    int backIndex = 0;
    bool isClickUi = false;
    bool charging = false;                    // a press (not on the interface) is held
    std::vector<engine::GameObject*> blocks;  // every block made, the starting one first

    void Start() override;
    void Update() override;
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnCollisionExit(engine::Collision& collision) override;

    // The input of one frame, as the frame loop's pointer reports it.
    void PressDown(bool onInterface);
    void Hold(float deltaTime);
    void PressUp();

    bool IsClickUI() const;
    void UpdateDiamond();
    void OnJump(float elapse);
    engine::GameObject* SpawnStage();
    void RandomDirection();
    void MoveCamera();
    void AddScore(const glm::vec3& contact);
    void ShowScoreAnimation();
    void FlyDiamond(const glm::vec3& pos);
    void OnGameOver();
    void Revive();
    void Replay();
    void ExitGame();

    // The height of the top of a block (where the cat stands), in the game root's space.
    static float TopOf(const engine::GameObject& block);
    static engine::GameObject* DiamondOf(const engine::GameObject& block);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine ShowReviveLater();
    void Land(engine::GameObject& block, const glm::vec3& contact);
    glm::vec3 LocalPosition() const;
    void SetLocalPosition(const glm::vec3& p);
    void ShowScore();
    bool started_ = false;
};
