#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/ui/UICarePanel.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Image;
class RectTransform;
class ScratchMask;
class Transform;
}  // namespace engine
class BatheRubbishItem;
class BubbleStage;
class CatAniItem;
class Drips;
class DryerItem;
class RagItem;
class RazorItem;
class ShowerNozzleItem;
class UISparkleEffect;

// Care activity 3, the bath: a drawn picture of the chosen cat, dirty, and seven steps in a fixed
// order, each with its tool:
//   0 pick the rubbish off (into the bin)   1 shower the mud off (3 s)   2 body wash, foam, 10 bubbles
//   3 shower the foam off (3 s)             4 wipe every drop             5 blow dry (3 s)
//   6 shave (90 % of the long fur)          7 done: the success panel with 10 coins 1.2 s later.
// The bar shows stage / 7. Every start resets every step; leaving at any stage keeps nothing.
class BathPanel : public UICarePanel {
public:
    static constexpr int kStages = 7;
    static constexpr float kAshcanShownY = -250.0f, kAshcanHiddenY = -620.0f;
    static constexpr float kRubbishFlight = 0.8f;
    static constexpr float kRubbishArc = 160.0f;  // reference pixels
    static constexpr float kShaved = 0.9f;
    static constexpr float kSuccessDelay = 1.2f;

    int stage = 0;
    engine::Button* closeBtn = nullptr;
    engine::Button* CloseButton() override { return closeBtn; }
    engine::Image* progress = nullptr;
    engine::GameObject* catAnimation = nullptr;
    engine::GameObject* catStatic = nullptr;
    std::vector<CatAniItem*> catBodys;
    int currentAnimationIndex = 0;
    engine::Image *catBody = nullptr, *catLeftEye = nullptr, *catRightEye = nullptr, *catHair = nullptr,
                  *catTail = nullptr;
    UISparkleEffect* completeEffect = nullptr;
    glm::vec2 eyeLimitMin{-30.0f, -15.0f}, eyeLimitMax{25.0f, 15.0f};
    engine::RectTransform *leftEyeRect = nullptr, *rightEyeRect = nullptr;
    engine::Transform* catTsf = nullptr;
    engine::RectTransform* ashcanTsf = nullptr;
    engine::Transform* rubbishPoint = nullptr;
    engine::Transform* rubbishParent = nullptr;
    std::vector<BatheRubbishItem*> rubbishItems;
    int pickRubbishCount = 0;
    ShowerNozzleItem* showerNozzle = nullptr;
    std::vector<Drips*> drips;
    std::vector<engine::Image*> mudImages;
    BubbleStage* bubbleStage = nullptr;
    RagItem* ragItem = nullptr;
    int wipeNum = 0;
    engine::Image* hairImage = nullptr;
    DryerItem* dryerItem = nullptr;
    RazorItem* razorItem = nullptr;
    engine::ScratchMask* hairMask = nullptr;
    engine::Image* lineImage = nullptr;
    int catId = 0;

    void Initialize();
    void StartBath(int catId);
    void SwitchBath(bool play);

    // Step callbacks.
    void RubbishItemClick(BatheRubbishItem* item);
    void Shower(float persent);
    void WipeDrip();
    void DryerCat(float value);
    void CutHairProgress(float progress);
    void SwitchScratchHiar(bool show);

    void PlayProgressAni(int newStage, bool useTween);
    void SetCatSprite(int id);
    void SwitchCatPic(bool showAnimation, const std::string& animationName);
    void EyeFllowMouse(bool fllow);
    void ResetBath();
    void SwitchAshcanShow(bool show, bool useTween);
    void SetShowerImageAlpha(float value);
    void SetWashImageAlpha(float value);
    void SwitchFlashLine(bool flash);
    static glm::vec3 Parabola(glm::vec3 start, glm::vec3 end, float height, float t);

    void StartActivity(int catId) override;
    void LeaveActivity() override;
    void Start() override;
    void Update() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine SucceedLater();
    void AfterRubbish();
    void AfterBubbles();
    CatAniItem* CurrentAnimation() const;
    bool initialised_ = false;
    bool eyesHeld_ = false;
};
