/*
 * Runs the panel above a cat that is hatching or sleeping. SwitchHatchOrSleepState reads the cat's
 * record and takes one of two paths: hatching goes straight to an arrow button, while sleeping
 * shows a countdown with a wake-up button. Both paths end in the callback given to Initialize,
 * which has to run first because it also prepares the panel and its buttons. The Hatching and
 * Sleeping flags are only read here, never cleared. While the panel is active, LateUpdate keeps it
 * over the cat and turned like the camera.
 */
#include "CatHacthSleepController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "game/foundation/AssetManager.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/CatNumRuleExcelData.h"
#include "game/foundation/CatSave.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/platform/SDKManager.h"

namespace {

constexpr float kPanelPixels = 160.0f;
constexpr float kPanelWorldSize = 0.8f;
constexpr float kCountdownScale = 1.4f;  // the countdown card and the wake-up button

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, glm::vec2 size,
                          glm::vec3 at = glm::vec3(0.0f)) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = size;
    rect->localPosition = at;
    return object;
}

engine::Image* Shape(engine::GameObject* object, const std::string& shape, glm::vec4 color) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = engine::ShapeSprites::Get(shape);
    image->color = color;
    return image;
}

engine::Text* Label(engine::GameObject* parent, const std::string& text, int size, glm::vec2 box) {
    engine::GameObject* object = Child(parent, "Text", box);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = {0.3f, 0.2f, 0.15f, 1.0f};
    label->raycastTarget = false;
    return label;
}

// Accepts null, so callers need not check for parts a cat does not have.
void Show(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

// Fills in only what is still null, so references set earlier win. The panel is built before the
// listeners are added because building it creates the buttons. Each call adds the listeners again,
// so a second call would make one press run its handler twice.
void CatHacthSleepController::Initialize(const CatNumRuleExcelData* rule,
                                         std::function<void()> completeCallBack) {
    catNumRule = rule;
    completeCallBack_ = std::move(completeCallBack);
    if (!panel) BuildDefaultPanel();
    if (!animator && nestObj) animator = nestObj->GetComponent<engine::Animator>();
    if (!nestMesh && nestObj) nestMesh = nestObj->GetComponentInChildren<engine::MeshRenderer>(true);
    if (levelUpBtn) levelUpBtn->onClick.AddListener([this] { OnBtnClick_Levelup(); });
    if (wakeUpBtn) wakeUpBtn->onClick.AddListener([this] { OnBtnClick_WakeUp(); });
    Show(panel, false);
}

void CatHacthSleepController::BuildDefaultPanel() {
    panel = engine::GameObject::Create("HatchSleepPanel", gameObject());
    auto* canvas = panel->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
    // Looks the camera up on each call instead of storing it, so a changed main camera is picked
    // up. Without a camera the matrix is the identity.
    canvas->viewProjection = [] {
        engine::Camera* camera = engine::Camera::main();
        return camera ? camera->viewProjectionMatrix() : glm::mat4(1.0f);
    };
    auto* rootRect = panel->GetComponent<engine::RectTransform>();
    if (!rootRect) rootRect = panel->AddComponent<engine::RectTransform>();
    rootRect->sizeDelta = {kPanelPixels, kPanelPixels};
    glm::vec3 parentScale = transform().lossyScale();
    // Dividing by the parent's scale keeps the world size fixed: 0.8 / 160 gives 0.005 units per
    // pixel, and under a parent scaled by 2 the local scale becomes 0.0025. The lower bound
    // prevents a division by zero.
    rootRect->localScale = glm::vec3(kPanelWorldSize / kPanelPixels / std::max(parentScale.x, 1e-4f));

    // The countdown: a card with the time and a bar, drawn larger than the hatch button so that
    // the time stays readable over a bed at the back of the room.
    ADObj = Child(panel, "ADObj", {150, 44}, {0, 16, 0});
    // At 1.4 the 150 pixel card covers 210 panel pixels, about 1.05 world units, so it is wider
    // than the 160 pixel panel itself.
    ADObj->transform().localScale = glm::vec3(kCountdownScale);
    Shape(ADObj, "rounded", {1.0f, 0.97f, 0.9f, 0.95f})->type = engine::Image::Type::Sliced;
    countDownText = Label(ADObj, "", 18, {150, 26});
    countDownText->transform().localPosition = {0, 6, 0};
    engine::GameObject* barBack = Child(ADObj, "Bar", {130, 10}, {0, -12, 0});
    Shape(barBack, "bar", {0.85f, 0.8f, 0.72f, 1.0f});
    engine::GameObject* fill = Child(barBack, "Fill", {130, 10});
    progress = Shape(fill, "bar", {0.45f, 0.78f, 0.95f, 1.0f});
    progress->type = engine::Image::Type::Filled;
    progress->fillMethod = engine::Image::FillMethod::Horizontal;
    progress->fillAmount = 0.0f;

    // The wake-up button below the countdown: it wakes the cat at once.
    WakeUpObj = Child(panel, "WakeUpObj", {96, 36}, {0, -46, 0});
    WakeUpObj->transform().localScale = glm::vec3(kCountdownScale);
    Shape(WakeUpObj, "pill", {1.0f, 0.72f, 0.25f, 1.0f})->type = engine::Image::Type::Sliced;
    wakeUpBtn = WakeUpObj->AddComponent<engine::Button>();
    wakeUpBtn->transition = engine::Selectable::Transition::Scale;
    Label(WakeUpObj, "叫醒", 18, {80, 30});

    // The hatch button: a round green arrow.
    LevelUpObj = Child(panel, "LevelUpObj", {64, 64}, {0, 0, 0});
    Shape(LevelUpObj, "circle", {0.4f, 0.8f, 0.35f, 1.0f});
    levelUpBtn = LevelUpObj->AddComponent<engine::Button>();
    levelUpBtn->transition = engine::Selectable::Transition::Scale;
    engine::GameObject* arrow = Child(LevelUpObj, "Arrow", {30, 30}, {0, 4, 0});
    Shape(arrow, "triangle", {1, 1, 1, 1})->raycastTarget = false;
    engine::GameObject* stem = Child(LevelUpObj, "Stem", {12, 18}, {0, -14, 0});
    Shape(stem, "rounded", {1, 1, 1, 1})->raycastTarget = false;

    // The guide hand pointing at the hatch button.
    guideHandObj = Child(panel, "guideHandObj", {34, 34}, {36, -34, 0});
    Shape(guideHandObj, "circle", {1.0f, 0.88f, 0.75f, 1.0f})->raycastTarget = false;
    engine::GameObject* finger = Child(guideHandObj, "Finger", {12, 30}, {-10, 16, 0});
    Shape(finger, "pill", {1.0f, 0.88f, 0.75f, 1.0f})->raycastTarget = false;
    finger->transform().localRotation = glm::angleAxis(glm::radians(35.0f), glm::vec3(0, 0, 1));
}

// Call this whenever the record's state may have changed; with neither flag set it just hides the
// panel and the nest. It keeps a pointer to the record, which must outlive its use here. The old
// countdown is stopped first, as two routines would both lower lastTime.
void CatHacthSleepController::SwitchHatchOrSleepState(CatSave& record, const CatBaseInfoExcelItem& catBase) {
    cat = &record;
    StopCountDown();
    Show(panel, record.Hatching || record.Sleeping);
    Show(nestObj, record.Hatching && !record.Sleeping);
    Show(ADObj, true);
    Show(LevelUpObj, false);
    Show(guideHandObj, false);
    Show(WakeUpObj, false);
    FollowCat();
    if (record.Hatching) {
        if (animator) animator->SetTrigger("Transit");
        if (nestMesh && !catBase.NestTex.empty())
            if (auto texture = AssetManager::LoadCatTexture(catBase.NestTex))
                nestMesh->material()->SetMainTexture(texture);
        // Zero means the duration has not been set yet. The rule row for the current number of
        // cats gives hours, stored as whole seconds: 1.5 becomes 5400. Without a row it stays 0.
        if (record.HatchTime == 0) {
            const auto* row =
                catNumRule ? catNumRule->RowFor(PlayerDataManager::playerData().catNum) : nullptr;
            if (row) record.HatchTime = static_cast<int32_t>(std::trunc(row->HatchTime * 3600.0f));
        }
        // Written only when empty, so a repeated call keeps the first start time.
        if (record.startHatchDt.empty()) record.startHatchDt = engine::WallClock::Now().ToString();
        allTime = record.HatchTime;
        lastTime = 0;  // hatching is complete at once: the player lets the cat out
        HatchCompleted();
        return;
    }
    if (!record.Sleeping) return;
    allTime = record.sleepTime;
    lastTime = SleepSecondsLeft(record);
    // A sleep that ran out earlier ends right here, so the callback can run before this method
    // returns.
    if (lastTime <= 0) {
        SleepCompleted();
        return;
    }
    RefreshCountDown();
    // lastTime is above 0 here, so the routine has to wait at least once and cannot finish before
    // its handle is stored.
    _countDown = StartRoutine(CountDown());
    Show(WakeUpObj, true);
}

void CatHacthSleepController::RefreshCountDown() {
    // The bar shows the share already slept: with 150 of 600 seconds left it is 0.75 full. A total
    // of 0 counts as full, which avoids the division.
    if (progress) progress->fillAmount = allTime > 0 ? 1.0f - static_cast<float>(lastTime) / allTime : 1.0f;
    if (countDownText) {
        countDownText->fontSize = lastTime <= 3600 ? 18 : 14;
        countDownText->text = ExtendTools::ToTimeString(lastTime, lastTime >= 3600, true);
    }
}

// Counts its own one-second waits rather than reading the clock; the next SwitchHatchOrSleepState
// works out the remaining time afresh. Starting at 2 it shows 2, then 1, and completes without
// drawing 0.
engine::Routine CatHacthSleepController::CountDown() {
    while (true) {
        if (lastTime <= 0) break;
        RefreshCountDown();
        co_await engine::WaitSeconds{1.0f};
        lastTime -= 1;
    }
    // Cleared before completing, because both completion methods call StopCountDown, which would
    // otherwise stop the very routine that is running.
    _countDown = {};
    if (cat && cat->Hatching)
        HatchCompleted();
    else if (cat && cat->Sleeping)
        SleepCompleted();
}

void CatHacthSleepController::StopCountDown() {
    if (_countDown) StopRoutine(_countDown);
    _countDown = {};
}

// Only offers the arrow button; the callback waits for the press in OnBtnClick_Levelup. The guide
// hand appears only while the player has exactly one cat.
void CatHacthSleepController::HatchCompleted() {
    Show(ADObj, false);
    Show(LevelUpObj, true);
    Show(guideHandObj, PlayerDataManager::playerData().catNum == 1);
    StopCountDown();
}

void CatHacthSleepController::SleepCompleted() {
    Show(ADObj, false);
    Show(WakeUpObj, false);
    StopCountDown();
    Show(panel, false);
    // Runs last, so if the callback switches the state again and shows the panel, nothing here
    // hides it afterwards.
    if (completeCallBack_) completeCallBack_();
}

void CatHacthSleepController::OnBtnClick_Levelup() {
    if (!cat || !cat->Hatching) return;  // a second press after the cat has left
    if (PlayerDataManager::playerData().catNum == 1) {
        SDKManager::sendUmengEvent(UmengPoint::点击系统送的第一只猫窝的箭头);
        SDKManager::SendCatNumUmengPoint();
    }
    // Here the callback runs before the hiding, unlike in SleepCompleted, so the panel ends up
    // hidden whatever the callback showed.
    if (completeCallBack_) completeCallBack_();
    if (animator) animator->SetTrigger("Transit");
    Show(guideHandObj, false);
    Show(panel, false);
}

void CatHacthSleepController::OnBtnClick_WakeUp() {
    // The cat gets up at once: no video stands in between.
    if (cat && cat->Sleeping) SleepCompleted();
}

// Works from the saved start time, so time spent outside the game counts as sleep. With a
// sleepTime of 600, a start 200 seconds ago leaves 400, and one 1000 seconds ago leaves 0. An
// unreadable start also gives 0, which ends the sleep instead of leaving the cat stuck in it.
int CatHacthSleepController::SleepSecondsLeft(const CatSave& record) {
    // A negative length becomes 0, since the clamp below needs an upper bound that is not under
    // its lower one.
    int64_t length = std::max<int64_t>(0, record.sleepTime);
    auto start = engine::DateTime::Parse(record.startSleepDt);
    if (!start) {
        engine::Log::Warning("cat " + std::to_string(record.Id) + ": startSleepDt \"" + record.startSleepDt +
                             "\" is not a time; the sleep is over");
        return 0;
    }
    // A clock set back (the start lies ahead) or far forward never stretches the sleep beyond its
    // length nor past its end.
    int64_t elapsed = std::clamp<int64_t>(engine::WallClock::Now().SecondsSince(*start), 0, length);
    return static_cast<int>(length - elapsed);
}

void CatHacthSleepController::FollowCat() {
    if (!panel) return;
    const engine::Transform* root = catBody ? catBody : &transform();
    glm::vec3 p = root->position();
    // Only x and z follow the cat; the height is absolute. A cat at (2, 0.5, -1) with offset (0,
    // 1.5, 0) puts the panel at (2, 1.5, -1), so it does not bob with the body.
    panel->transform().SetPosition({p.x + dialogOffset.x, dialogOffset.y, p.z + dialogOffset.z});
    if (engine::Camera* camera = engine::Camera::main())
        panel->transform().SetRotation(camera->transform().rotation());
}

void CatHacthSleepController::LateUpdate() {
    if (panel && panel->activeSelf()) FollowCat();
}

// The panel is not among these fields. animator and nestMesh may be left out when nestObj is
// given, since Initialize then looks them up there.
void CatHacthSleepController::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    ctx.ReadVec3(fields, "dialogOffset", dialogOffset);
    ctx.ReadRef(fields, "nestObj", nestObj);
    ctx.ReadRef(fields, "animator", animator);
    ctx.ReadRef(fields, "nestMesh", nestMesh);
    ctx.ReadRef(fields, "catBody", catBody);
}
