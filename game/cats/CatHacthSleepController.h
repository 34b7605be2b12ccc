#pragma once
#include <functional>

#include "engine/assets/FieldContext.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

struct CatSave;
struct CatBaseInfoExcelItem;
class CatNumRuleExcelData;

// The nest and sleep countdown of one cat, measured against the wall clock from the record's start
// times. This is the minimal form: it shows the nest while the cat hatches and reports the end of the
// hatch (startHatchDt + HatchTime reached) and of the sleep (startSleepDt + sleepTime reached) to the
// cat; no panel, no buttons yet.
class CatHacthSleepController : public engine::Component {
public:
    engine::GameObject* nestObj = nullptr;  // the nest model, shown only while hatching
    const CatNumRuleExcelData* catNumRule = nullptr;
    CatSave* cat = nullptr;
    int allTime = 0;   // full length of the current hatch or sleep, seconds
    int lastTime = 0;  // seconds remaining

    void Initialize(const CatNumRuleExcelData* catNumRule, std::function<void()> completeCallBack);
    // Shows the nest for a hatching record and starts watching the clock of a hatch or a sleep.
    void SwitchHatchOrSleepState(CatSave& cat, const CatBaseInfoExcelItem& catBase);
    void HatchCompleted();
    void SleepCompleted();
    // Whether a hatch or sleep is being watched.
    bool IsCounting() const { return static_cast<bool>(countDown_); }

    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);

private:
    engine::Routine CountDown();
    void StopCountDown();
    int RemainingSeconds() const;

    std::function<void()> completeCallBack_;
    engine::RoutineHandle countDown_;
};
