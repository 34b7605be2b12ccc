#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/PetFlyModel.h"

namespace engine {
class Button;
class Camera;
class FieldContext;
class GameObject;
class Image;
class ParticleSystem;
class Prefab;
class Slider;
class Text;
class Transform;
}  // namespace engine
class FlyPlayer;
class FlyStage;
class FlyTouchArea;
class TinyGameEndUI;
class TinyGameReviveUI;

// The fly game (tiny game 0): the pet sits on a jelly platform; a press and a pull down and to the left
// aims, the release launches it the other way along the previewed arc. Platforms stand 6 apart to the
// right at the heights of the level; landing on the next advances, falling below the screen fails
// (revive for a video, or give up). A finite level is won on its last platform, which carries the
// level's gift (15 coins or a home item); the endless level repeats its platforms.
class FlyGame : public engine::Component {
public:
    static constexpr int kGameId = 0;
    static constexpr float kStageSpacing = 6.0f;
    static constexpr float kFailHeight = -500.0f;
    static constexpr int kWinCoins = 15;
    static constexpr float kMusicVolume = 0.5f;
    static constexpr float kPanelDelay = 1.0f;
    static constexpr float kReviveDrop = 1.0f;  // a revived pet drops from this high above the coin

    // Set in the scene.
    TinyGameReviveUI* reviveUI = nullptr;
    TinyGameEndUI* winUI = nullptr;
    TinyGameEndUI* failUI = nullptr;
    engine::Transform* stageParent = nullptr;
    std::vector<std::string> stagePrefabs;  // platform templates, by template index
    FlyTouchArea* bgImage = nullptr;        // the touch area
    FlyPlayer* flyPet = nullptr;
    engine::Camera* mCamera = nullptr;
    engine::Transform* flyDiamond = nullptr;  // the flying coin picture
    engine::Transform* winGift = nullptr;
    engine::ParticleSystem* winEffect = nullptr;
    engine::GameObject* startTip = nullptr;
    engine::Slider* progressSlider = nullptr;
    engine::Image* handleImage = nullptr;
    std::vector<std::string> handleSprites;  // interface icons: 0 normal, 1 after a win
    engine::Text* diamondTxt = nullptr;
    engine::Text* levelTxt = nullptr;
    engine::GameObject* scorePill = nullptr;  // the endless level's count of platforms, instead of progress
    engine::Text* scoreTxt = nullptr;
    engine::Button* exitBtn = nullptr;

    // State.
    int gameLevel = 1;
    std::vector<PetFlyModel> levels;
    const PetFlyModel* levelData = nullptr;
    int jumpIndex = 0;
    bool gameOver = false;
    int getDiamond = 0;
    std::vector<FlyStage*> stages;
    float lastPosX = 0.0f;
    float deltaXPetToCamera = 0.0f;
    int createIndex = 0;
    glm::vec2 startPos{0.0f};
    bool touchOn = false;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SwitchStartOperate(bool operate);
    FlyStage* CreateStage(int index);
    int GetRealIndex(int index) const;
    // The template of a platform code: 0..7 themselves, 8 -> 6 and 9 -> 7 (sped up), 11 -> 1..3,
    // 12 -> 2..4, 13 -> 3..5, 10 and above -> 4, 5 or 1.
    static int TemplateOfCode(int code);
    void MouseDown(glm::vec2 point);
    void MouseDrag(glm::vec2 point);
    void MouseUp(glm::vec2 point);
    void FlyOver(FlyStage& stage);
    void CheckDiamond(FlyStage& dropStage);
    void CheckCreateNewStage();
    void Fail();
    void Win();
    void Revive();
    void Replay();
    void ClickExitBtn();
    // The platform count of the level (0 without one).
    int PlatformCount() const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine LaunchNextFrame(glm::vec2 point);
    engine::Routine ShowReviveLater();
    engine::Routine ShowWinLater();
    void LoadLevel();
    void BuildLevel();
    void ShowCoins();
    void ShowProgress();
    void ParkGift();
    glm::vec2 AimPoint(glm::vec2 touch) const;
    std::vector<std::shared_ptr<engine::Prefab>> templates_;
    bool pressed_ = false;
};
