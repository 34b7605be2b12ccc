#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/foundation/SoundName.h"
#include "game/ui/UICarePanel.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
class BaseToothWorkThing;
class BrushDrag;
class GermsController;
class RagControl;
class ToothMove;
class ToothPaste;
class UISparkleEffect;
class WaterStatinsController;

// Care activity 2, teeth brushing, on a drawn picture of the chosen cat. After 1.5 s the picture
// zooms onto the open, smelly mouth and four tools slide in one after the other:
//   RushTooth   sweep the ten germs out of the mouth
//   BrushTooth  squeeze the toothpaste onto the brush, then brush for 2.5 s (only a pasted brush
//               counts)
//   DrinkWater  drink from the cup for 2.5 s; the cat rinses and spits onto the screen
//   WipeWater   wipe the spit off with the rag (8 of the 10 check points)
//   End         the success panel with 10 coins 1.2 s later.
// Time counts only while the finger holds the tool. The bar fills a quarter a step. Leaving at any
// step cancels every pending call of the play; the next start begins at Idle with everything reset.
class BrushToothController : public UICarePanel {
public:
    enum BrushToothState { Idle = 0, RushTooth = 1, BrushTooth = 2, DrinkWater = 3, WipeWater = 4, End = 5 };
    static constexpr float kIdleSeconds = 1.5f;
    static constexpr float kFocusSeconds = 0.3f;
    static constexpr float kSpitDelay = 0.6f;
    static constexpr float kSuccessDelay = 1.2f;
    static constexpr int kGerms = 10;

    // The pictures of one cat (CatSpriteData): calm eyes, eyes while brushing, eyes among the germs.
    struct CatSpriteData {
        std::shared_ptr<engine::Sprite> body, tail, eye_a, eye_b, eye_c;
    };
    static CatSpriteData CatSprites(int catId);

    CatSpriteData currentCatData;
    BrushToothState currentState = Idle;
    engine::Image *catBody = nullptr, *catTail = nullptr, *catEye = nullptr;
    engine::RectTransform *catRect = nullptr, *BGRect = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* CloseButton() override { return closeBtn; }
    engine::Image* progress = nullptr;
    BrushDrag* brushDrag = nullptr;
    engine::GameObject *mouthClose = nullptr, *mouthOpen = nullptr, *mouthClose_Ani = nullptr;
    engine::GameObject* extraObj = nullptr;
    std::vector<BaseToothWorkThing*> things;  // by ThingType
    UISparkleEffect* flashEffect = nullptr;
    engine::GameObject *smellEffect = nullptr, *bubbleEffect = nullptr;
    engine::Image* dirtyTooth = nullptr;
    glm::vec2 catFocusPos{0.0f}, catStartPos{0.0f};
    float catFocusScale = 1.8f;
    GermsController* germsController = nullptr;
    ToothMove* toothMove = nullptr;
    float brushTime = 2.5f, drinkTime = 2.5f;
    engine::Image* water = nullptr;
    WaterStatinsController* waterStatinsController = nullptr;
    RagControl* ragControl = nullptr;
    float targetPercentage = 0.8f;
    int maxEraseNum = 0, currentEraseNum = 0;
    float tmpTimeCount = 0.0f;
    bool playBrushToothSound = false, playDrinkSound = false;

    void Initialize();
    void PlayGame(int catId);
    void SwitchGamePanel(bool show);
    void ResetGame();
    void CheckErase();
    void SwitchState();
    void SwitchCatFocus(bool focus);
    void EnterNextState();
    void SwitchToothThing(int type);
    void CheckPress();
    void SwitchPlayBrushToothSound(bool play);
    void SwitchPlayDrinkWaterSound(bool play);
    ToothPaste* brushTool() const;

    void StartActivity(int catId) override;
    void LeaveActivity() override;
    void Start() override;
    void Update() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine SwitchStateLater();
    engine::Routine SpitLater();
    engine::Routine SucceedLater();
    void CancelPending();
    // A looping sound started once and closed once, `playing` telling which it is.
    static void SwitchLoopSound(bool& playing, SoundName sound, bool play);
    bool initialised_ = false;
};
