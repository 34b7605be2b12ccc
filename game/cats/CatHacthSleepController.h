#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/assets/FieldContext.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Button;
class Image;
class MeshRenderer;
class Text;
class Transform;
}  // namespace engine
struct CatSave;
struct CatBaseInfoExcelItem;
class CatNumRuleExcelData;

// The nest and the sleep panel of one cat: a small world-space panel floating above the cat. A
// hatching cat sits in its nest with the hatch button over it (and a pointing hand for the very first
// cat); a sleeping cat shows the sleep left as a countdown text and a filling bar, with a button that
// wakes it (after a rewarded video). Times are measured against the wall clock from the record's
// start times, so they also run while the game is closed. The end is reported to the cat.
//
// The panel is the child object `panel` (built in code when the model names none); it is shown
// exactly while the cat hatches or sleeps.
class CatHacthSleepController : public engine::Component {
public:
    glm::vec3 dialogOffset{0.0f, 0.95f, 0.0f};  // x, z from the cat's root bone; y is absolute
    engine::GameObject* nestObj = nullptr;      // the nest model, shown only while hatching
    engine::Animator* animator = nullptr;       // the nest's machine
    engine::MeshRenderer* nestMesh = nullptr;   // textured per cat
    engine::Transform* catBody = nullptr;       // the root bone followed (the cat when none)
    engine::GameObject* panel = nullptr;
    engine::Text* countDownText = nullptr;
    engine::Image* progress = nullptr;
    engine::Button* levelUpBtn = nullptr;
    engine::Button* wakeUpBtn = nullptr;
    engine::GameObject* ADObj = nullptr;
    engine::GameObject* LevelUpObj = nullptr;
    engine::GameObject* guideHandObj = nullptr;
    engine::GameObject* WakeUpObj = nullptr;

    const CatNumRuleExcelData* catNumRule = nullptr;
    CatSave* cat = nullptr;
    int allTime = 0;   // full length of the current hatch or sleep, seconds
    int lastTime = 0;  // seconds remaining

    void Initialize(const CatNumRuleExcelData* catNumRule, std::function<void()> completeCallBack);
    // Shows the panel for the record's state and starts the sleep countdown.
    void SwitchHatchOrSleepState(CatSave& cat, const CatBaseInfoExcelItem& catBase);
    void HatchCompleted();
    void SleepCompleted();
    // The hatch button: the cat leaves its nest.
    void OnBtnClick_Levelup();
    // The wake-up button: a rewarded video, then the sleep ends.
    void OnBtnClick_WakeUp();
    // Seconds of the record's sleep still to run, in [0, sleepTime] whatever the clock did since it
    // began; 0 when its start is not a time.
    static int SleepSecondsLeft(const CatSave& record);
    bool IsCounting() const { return static_cast<bool>(_countDown); }
    // Sets the countdown text, its size and the bar for `lastTime`.
    void RefreshCountDown();

    void LateUpdate() override;
    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);

private:
    engine::Routine CountDown();
    void StopCountDown();
    void BuildDefaultPanel();
    void FollowCat();

    std::function<void()> completeCallBack_;
    engine::RoutineHandle _countDown;
};
