#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "GameLogic.h"
#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace OrbVolley {

class BubbleMascot;

// The game scene ("GameScreen"): builds the level chosen on the map, the bubbles in hand with their
// swap and the energy orb, the aim line with its wall bounce, the hand boosters, the level-1 guide,
// and the end of a level (bonus sequence, win with stars and coins, out of bubbles with a video to
// continue, loss). The board and its rules are GameLogic; this shows them: bubbles snapping, bursting
// (BubbleBurst), falling and blinking, the hand's bubbles moving on curves, the mascot (BubbleMascot)
// hopping at a shot, cheering a win and drooping at a loss.
class GameScreen : public engine::Component {
public:
    // Laid out in the scene.
    float tileSize = 44.0f;
    float Speed = 1400.0f;   // flight speed, pixels per second
    float MaxAngle = 12.0f;  // shots flatter than this (degrees from the horizontal) are refused
    float leftWall = 0.0f, rightWall = 1334.0f;  // from the board's width
    static constexpr int DefaultMaxDots = 9;
    static constexpr int SuperAimMaxDots = 17;
    static constexpr float DotGap = 23.0f;  // pixels between aim dots

    GameLogic logic;
    int levelNumber = 1;

    // In hand.
    Bubble primaryBubble, secondaryBubble, currentBubble;
    int NumBubblesLeft = 0;
    bool swappingBubbles = false, spawningNextBubbles = false;
    bool IsSpecialBubbleActive = false;
    float energyOrbFillLevel = 0.0f;
    bool isPlayingEndGameSequence = false;
    bool inputLocked = false;
    bool isSuperAimEnabled = false;
    bool showGuide[3] = {false, false, false};
    bool HasBubblesLeftToShoot() const { return !primaryBubble.empty(); }

    // Aim.
    bool isUserPressing = false, dotsHidden = true, hitDetected = false;
    glm::vec2 shootDir{0.0f, 1.0f};

    void Start() override;
    void Update() override;
    // Quitting the game with a level open costs a life, as losing it would.
    void OnApplicationQuit() override;

    void InitializeLevel();
    bool CanPlayerShoot() const;
    void LockInput() { inputLocked = true; }
    void UnlockInput();

    // The aim, in reference-screen pixels (origin bottom left).
    void HandleTouchDown(glm::vec2 pointer);
    void HandleTouchMove(glm::vec2 pointer);
    void HandleTouchUp();
    void ShootBubble(glm::vec2 dir);
    void SwapBubbles();
    void CreateEnergyBubble();
    void ApplyBooster(int type);
    void OnBoosterButton(int type);
    void FillEnergyOrb();
    void RestartGame();
    void ContinueGame();
    void OnPauseButtonPressed();
    void BackToMap();

    glm::vec2 ShooterPosition() const;
    glm::vec2 SecondaryPosition() const;
    // What a popup shows; empty when none is open.
    bool AnyPopupOpen() const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine PlayEvents(std::vector<BoardEvent> events);
    engine::Routine Fly(engine::GameObject* picture, Flight flight);
    engine::Routine Fall(engine::GameObject* picture);
    engine::Routine ShowGoalsThenStart();
    engine::Routine SpawnNext(float delay);
    engine::Routine EndOfGameSequence();
    engine::Routine OpenWinPopupAsync();
    engine::Routine OpenOutOfBubblesPopupAsync();
    engine::Routine OpenLosePopupAsync();
    engine::Routine CoverPieces(glm::vec2 at, bool ice);

    void BuildBoard();
    void ClearBoard();
    void CreateHand();
    engine::GameObject* PictureOf(const Bubble& b);
    engine::GameObject* MakePicture(const Bubble& b, glm::vec2 at, engine::GameObject* parent);
    void PlaceHandPicture(Bubble& b, glm::vec2 at);
    void DestroyPicture(int id);
    glm::vec2 ViewPosition(int row, int column) const;
    void RefreshTexts();
    void RefreshBoosters();
    void CreateDots(int n);
    void OrientDots();
    void ShowDots(bool show);
    void OpenGuide(int type);
    void CloseGuide(int type);
    void OnWon();
    void OnLost();
    void OpenWinPopup();
    void OpenLosePopup();
    Bubble NewHandBubble();
    void PlaySound(const char* name);
    // The explosion effect of a removed bubble where it was (under `parent`, the board by default).
    void ShowBurst(const Bubble& bubble, glm::vec2 at, engine::GameObject* parent = nullptr);
    // An ice or cloud cover breaks off a bubble picture.
    void BreakCover(engine::GameObject& picture, bool ice);
    // The points a removed bubble scored, floating up from where it was.
    void ShowFloatingScore(glm::vec2 at);
    // The bubbles around a landing are pushed away a little and come back.
    void ShakeAround(int row, int column);

    engine::GameObject* canvas_ = nullptr;
    engine::GameObject* content_ = nullptr;
    engine::GameObject* dotsRoot_ = nullptr;
    engine::GameObject* topLine_ = nullptr;
    BubbleMascot* mascot_ = nullptr;
    std::vector<engine::GameObject*> leafPictures_;
    std::vector<engine::Image*> dots_;
    std::map<int, engine::GameObject*> pictures_;
    std::vector<engine::GameObject*> falling_;  // pictures of fallen bubbles still on their way down
    std::shared_ptr<const LevelInfo> info_;
    bool shapesOn_ = false;
    bool built_ = false;
    int starsLit_ = 0;
    bool lifeTaken_ = false;  // this play already cost its life (the lose popup)
};

}  // namespace OrbVolley
