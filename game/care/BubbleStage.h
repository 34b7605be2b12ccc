#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class FieldContext;
class GameObject;
class Image;
class ScratchMask;
}  // namespace engine
class BathBallItem;
class BathCup;
class BubbleItem;

// Step 2 of the bath: the body wash goes onto the bath ball, the ball rubs foam onto the cat (the
// foam mask paints it back) and ten bubbles rise to be popped. Everything of a play is reset by
// ResetItem, so a new bath starts the step afresh.
class BubbleStage : public engine::Component {
public:
    static constexpr int kBubbles = 10;
    engine::Image* blackMask = nullptr;
    BathBallItem* bathBall = nullptr;
    BathCup* bathCup = nullptr;
    engine::ScratchMask* foamMask = nullptr;
    engine::GameObject* bubble = nullptr;  // the foam drawn while rubbing
    engine::Image* bubble_fade = nullptr;  // the whole foam, faded by the second shower
    std::vector<BubbleItem*> bubbleItems;
    bool operateCup = false;
    int clickBubbleNum = 0;
    float scribblePersent = 0.15f;
    float distance = 180.0f;  // reference pixels between bottle and ball that make it pour
    std::function<void()> BubbleCompleteAct;

    void InitItem(std::function<void()> completeAct);
    void ResetItem();
    void PlayItem();
    void SetBubbleAlpha(float value);
    void SwitchBlackMask(bool show);
    void ScribbleWasher();
    void BubbleProgress(float value);
    void BubbleClick();
    bool foamDone() const { return foamDone_; }

    void Update() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine IE_TurnShow();
    engine::RoutineHandle _bubbleItemCo;
    bool foamDone_ = false, completed_ = false;
};
