#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/FeiTanModel.h"

namespace engine {
class FieldContext;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine
class FeiTanPlayer;
class FeiTanStage;
class TinyGameEndUI;
class TinyGameReviveUI;

// The bounce game (tiny game 2): a pet on a flying carpet flies right through gates, one tap at a time.
// Passing a gate's gap scores; touching an obstacle or leaving the band -350..350 fails, with a revive
// for a video. A finite level ends at a gift after its last gate; the endless level builds its set of
// gates again ahead whenever the pet nears the end of the last one. The level is the record's `level`.
//
// Everything lives on an interface canvas in reference pixels: this component's object is the world,
// scrolled left as the camera (`mCamera`, a plain point) follows the pet.
class FeiTanGame : public engine::Component {
public:
    static constexpr int kGameId = 2;
    static constexpr float kBandHalfHeight = 350.0f;
    static constexpr float kTileWidth = 1334.0f;
    static constexpr int kTileCount = 4;
    static constexpr int kWinCoins = 15;
    static constexpr float kReviveAhead = 130.0f;  // a revived pet waits this far past the gate it passed
    static constexpr int kKeptBehind = 1;  // passed gates kept in the scene (the one a revive returns to)
    static constexpr float kMusicVolume = 0.5f;

    // Set in the scene.
    TinyGameReviveUI* reviveUI = nullptr;
    TinyGameEndUI* winUI = nullptr;
    TinyGameEndUI* failUI = nullptr;
    engine::Transform* stageParent = nullptr;
    std::string stagePrefab;
    std::vector<engine::Transform*> bgs;
    FeiTanPlayer* flyPet = nullptr;
    engine::Transform* mCamera = nullptr;
    engine::Transform* uiRoot = nullptr;
    engine::Transform* flyDiamond = nullptr;
    engine::GameObject* winGift = nullptr;
    engine::GameObject* winEffect = nullptr;
    engine::GameObject* startTip = nullptr;
    engine::Slider* progressSlider = nullptr;
    engine::Image* handleImage = nullptr;
    std::vector<std::string> handleSprites;  // interface pictures: 0 while flying, 1 after a win
    engine::Text* diamondTxt = nullptr;
    engine::Text* scoreTxt = nullptr;
    engine::Text* scoreShadow = nullptr;  // the score again, dark, behind it: readable over any gate
    engine::Text* levelTxt = nullptr;

    // State.
    int gameLevel = 1;
    int levelRow = -1;  // the row of the level list being played
    FeiTanModel levelData;
    int jumpIndex = 0;  // gates passed
    bool gameOver = false;
    int getDiamond = 0;                // coins of this run
    std::vector<FeiTanStage*> stages;  // the gates in the scene, in order
    int droppedStages = 0;             // gates passed long ago and removed (stages[0] is gate droppedStages)
    int createdStages = 0;             // gates created so far
    float lastPosX = 0.0f;
    float deltaXPetToCamera = 0.0f;
    glm::vec2 playerStartPos{0.0f};
    int bgIndex = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    FeiTanStage* CreateStage(int index);
    void MouseDown();
    // Whatever the pet touches, by name: "diamond", "gift...", "stage..." or an obstacle.
    void OnTouch(engine::GameObject& other);
    void OnPass();
    void Fail();
    void FlyDiamond(const glm::vec3& pos);
    void Win();
    void Revive();
    void Replay();
    void CheckCreateNewStage();
    void ClickExitBtn();

    // The gate `index` counts from the start of the run, or nullptr when it is not in the scene.
    FeiTanStage* StageAt(int index) const;
    // A gate's x in the world's space.
    float StageX(const FeiTanStage& stage) const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void LoadLevel();
    void BuildLevel();
    void TestTouches();
    void DropPassedStages();
    void MoveBackgrounds();
    void ShowCoins();
    void ShowScore();
    void SetHandle(size_t sprite);
    engine::Routine ShowReviveLater();
    engine::Routine ShowWinLater();
    bool started_ = false;
    int64_t panelTapFrame_ = -1;  // the frame a panel button revived or replayed the game
};
