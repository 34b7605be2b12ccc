#include "CatHacthSleepController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/CatNumRuleExcelData.h"
#include "game/foundation/CatSave.h"
#include "game/foundation/PlayerDataManager.h"

namespace {

// Seconds since `text` ("yyyy-MM-dd HH:mm:ss"); an unreadable or empty text counts as now.
int64_t SecondsSince(const std::string& text, const std::string& what) {
    auto start = engine::DateTime::Parse(text);
    if (!start) {
        if (!text.empty()) engine::Log::Warning("cat record: " + what + " \"" + text + "\" is not a time; counting from now");
        return 0;
    }
    return engine::WallClock::Now().SecondsSince(*start);
}

}  // namespace

void CatHacthSleepController::Initialize(const CatNumRuleExcelData* rule, std::function<void()> completeCallBack) {
    catNumRule = rule;
    completeCallBack_ = std::move(completeCallBack);
}

void CatHacthSleepController::SwitchHatchOrSleepState(CatSave& record, const CatBaseInfoExcelItem&) {
    cat = &record;
    StopCountDown();
    if (nestObj) nestObj->SetActive(record.Hatching && !record.Sleeping);
    if (record.Hatching) {
        if (record.HatchTime == 0) {
            const auto* row = catNumRule ? catNumRule->GetExcelItem(PlayerDataManager::playerData().catNum) : nullptr;
            if (row) record.HatchTime = static_cast<int32_t>(std::trunc(row->HatchTime * 3600.0f));
        }
        if (record.startHatchDt.empty()) record.startHatchDt = engine::WallClock::Now().ToString();
        allTime = record.HatchTime;
    } else if (record.Sleeping) {
        allTime = record.sleepTime;
    } else {
        return;
    }
    lastTime = RemainingSeconds();
    if (lastTime <= 0) {
        if (record.Hatching) HatchCompleted(); else SleepCompleted();
        return;
    }
    countDown_ = StartRoutine(CountDown());
}

int CatHacthSleepController::RemainingSeconds() const {
    if (!cat) return 0;
    if (cat->Hatching) return static_cast<int>(cat->HatchTime - SecondsSince(cat->startHatchDt, "startHatchDt"));
    if (cat->Sleeping) return static_cast<int>(cat->sleepTime - SecondsSince(cat->startSleepDt, "startSleepDt"));
    return 0;
}

engine::Routine CatHacthSleepController::CountDown() {
    while (true) {
        lastTime = RemainingSeconds();
        if (lastTime <= 0) break;
        co_await engine::NextFrame{};
    }
    countDown_ = {};
    if (cat && cat->Hatching)
        HatchCompleted();
    else
        SleepCompleted();
}

void CatHacthSleepController::StopCountDown() {
    if (countDown_) StopRoutine(countDown_);
    countDown_ = {};
}

void CatHacthSleepController::HatchCompleted() {
    StopCountDown();
    if (nestObj) nestObj->SetActive(false);
    if (completeCallBack_) completeCallBack_();
}

void CatHacthSleepController::SleepCompleted() {
    StopCountDown();
    if (completeCallBack_) completeCallBack_();
}

void CatHacthSleepController::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    ctx.ReadRef(fields, "nestObj", nestObj);
}
