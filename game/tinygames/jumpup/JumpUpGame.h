#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/UpJumpModel.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine
class JumpUpPlayer;
class Stage;
class TinyGameEndUI;
class TinyGameReviveUI;
class UISparkleEffect;

// Jump-up: the pet climbs a tower of floors, each a row of boxes. A tap makes it jump one floor up and
// half a box towards the tapped side of the screen; anything but a solid box under it (or staying too
// long on ice) makes it fall, with a revive for a video each time. Levels 1 to 6 end at their top floor
// with a gift; level 7 repeats its floors for ever. Only the floors from four below the pet upwards
// exist: lower boxes go back to a pool for the floors built above.
class JumpUpGame : public engine::Component {
public:
    static constexpr int kGameId = 1;
    static constexpr float kMusicVolume = 0.5f;
    static constexpr float kReferenceAspect = 1.7786666f;
    static constexpr int kProgressMax = 120;
    static constexpr float kProgressHeight = 490.0f, kProgressBottom = -220.0f;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kCrackSeconds = 0.35f;        // cracking ice shows its cracks and gives way
    static constexpr float kCrackingFailSeconds = 1.0f;  // the time to jump on from cracking ice
    static constexpr float kBrokenFailSeconds = 0.65f;   // and from broken ice
    static constexpr float kPanelDelay = 1.0f;
    static constexpr int kFloorsBelowKept = 4;
    // The floors around the pet's that can be on the screen while the tower scrolls.
    static constexpr int kFloorsInViewBelow = 2, kFloorsInView = 3;
    static constexpr int kBackgroundFloors = 20;  // the background scrolls this far, then its ground goes
    static constexpr int kWinCoins = 15;
    static constexpr float kPetStandOffset = -15.0f;  // the pet's feet below a floor's line
    static constexpr glm::vec2 kPetStart{0.0f, -215.0f};
    static constexpr float kGiftAbove = 60.0f;
    static constexpr float kWinEffectAbove = 100.0f;

    // Set in the scene.
    TinyGameReviveUI* reviveUI = nullptr;
    TinyGameEndUI* winUI = nullptr;
    TinyGameEndUI* failUI = nullptr;
    std::string stagePrefab;     // a box
    std::string badStagePrefab;  // the debris of ice giving way
    std::string flyCoinPrefab;   // the coin flying to the counter
    engine::Transform* stageParent = nullptr;
    JumpUpPlayer* jumpPet = nullptr;
    engine::Transform* gameRoot = nullptr;
    engine::Transform* uiRoot = nullptr;
    engine::Transform* fixedNode = nullptr;
    engine::GameObject* bgNode = nullptr;
    engine::GameObject* winGift = nullptr;
    UISparkleEffect* winEffect = nullptr;
    engine::GameObject* startTip = nullptr;
    engine::Slider* progressSlider = nullptr;
    engine::Image* progressFill = nullptr;  // a vertically filled picture showing the slider's value
    engine::Image* handleImage = nullptr;   // rides on the top of the fill
    std::vector<glm::vec4> handleSprites;   // the handle's tint: 0 climbing, 1 after a win
    engine::Transform* giftSignRect = nullptr;
    engine::Text* diamondTxt = nullptr;
    engine::Text* scoreTxt = nullptr;  // floors climbed
    engine::Text* levelTxt = nullptr;
    engine::Button* exitBtn = nullptr;
    int baseCreateCount = 20;

    // State.
    int gameLevel = 1;  // the level played (the stored one, held to the authored levels)
    std::vector<UpJumpModel> levels;
    int createIndex = 0;
    int jumpIndex = -1;
    int currSatgeIndex = -1;
    std::vector<Stage*> unuseSatge;
    std::vector<std::vector<Stage*>> levelStageDic;
    bool gameOver = false;
    glm::ivec3 halfScreen{0};
    int getDiamond = 0;
    float BGChangeScale = 0.0f;
    bool canJump = true;
    std::string dealyFailName;
    Stage* dropStage = nullptr;

    void Start() override;

    bool Endless() const { return gameLevel >= UpJumpModel::kEndlessLevel; }
    void CreateStage();
    // A tap at `tapX` (reference screen units), from the tap area.
    void PlayerJump(float tapX);
    void GenerateBadStage(Stage& box);
    void Fail();
    void Win();
    void Revive();
    void Replay();
    void CheckCreateNewStage();
    Stage* CheckDropStage(int dir);
    void ClickExitBtn();
    // The box at `slot` of floor `floor`, when that floor is built.
    Stage* StageAt(int floor, int slot) const;
    // The floors the pet has stood on in this run (shown, and the end panel's score).
    int Score() const;
    // Boxes made so far (in the tower and in the pool).
    int BoxCount() const { return boxesMade_; }

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void Land(int dir);
    void ScrollTo(int floor);
    void ShowRevive();
    void GiveUp();
    void ShowWinPanel();
    void PlayNextLevel();
    void FlyCoin(Stage& box);
    void ShowCoins();
    void ShowScore();
    void ShowProgress(float value);
    void CancelDelayedFail();
    void Recycle(size_t floor);
    void ShowFloorsInView();
    glm::vec3 gameRootStart_{0.0f}, fixedNodeStart_{0.0f};
    bool fallen_ = false;
    size_t recycledFloors_ = 0;  // floors below this one went back to the pool
    int boxesMade_ = 0;
};
