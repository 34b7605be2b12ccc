/*
 * Runs the close-up scene in which a cat is checked or has insects caught. SwitchMiniScene is both
 * the way in and the way out: it ends what an earlier play left, moves the main camera and sets up
 * the objects for the chosen game. While the scene is shown, Update passes the dragged tools'
 * positions to the insect controller. A catch comes back through DropInsectCallBack, which
 * refreshes the progress and, when the controller reports none left, starts the delayed success.
 */
#include "MiniGameManager.h"

#include "BottleProps.h"
#include "CareActivity.h"
#include "CatchInsectPanel.h"
#include "EquipmentsAll.h"
#include "InsectController.h"
#include "InsectItem.h"
#include "MagnifierPros.h"
#include "MiniGameCatController.h"
#include "TweezersProps.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/home/CameraController.h"
#include "game/ui/UIManager.h"

void MiniGameManager::Start() {
    Prepare();
}

// Called from Start and from SwitchMiniScene, so the scene can be opened before Start has run. The
// flag makes the second call return at once, and the tools are set up a single time.
void MiniGameManager::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    if (!cameraTsf)
        if (engine::Camera* camera = engine::Camera::main())
            cameraTsf = camera->gameObject()->GetComponent<CameraController>();
    if (insectController) insectController->Initialize();
    if (magnifierPros) magnifierPros->Init();
    if (tweezersProps) {
        tweezersProps->Init();
        // The lambda holds a bare `this`, so the manager has to outlive the tweezers' use of the
        // callback.
        tweezersProps->catchAcllBack = [this](InsectItem* insect) { DropInsectCallBack(insect); };
    }
    if (bottleProps) bottleProps->Init();
}

bool MiniGameManager::sceneShown() const {
    return miniScene && miniScene->activeSelf();
}

// Looks for the control again if Prepare found no main camera, so a camera that appears later is
// still picked up.
void MiniGameManager::SwitchHomeCamera(bool on) {
    if (!cameraTsf)
        if (engine::Camera* camera = engine::Camera::main())
            cameraTsf = camera->gameObject()->GetComponent<CameraController>();
    if (cameraTsf) cameraTsf->SetEnabled(on);
}

void MiniGameManager::PutCameraAway() {
    SwitchHomeCamera(false);
    if (engine::Camera* camera = engine::Camera::main())
        camera->transform().SetPosition({0.0f, 100.0f, 0.0f});
}

// The running tween is killed first, so two moves never pull at the same transform; the new one
// starts from wherever the camera is now.
void MiniGameManager::MoveCamera(glm::vec3 pos, float seconds) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Tweens::Kill(&camera->transform());
    engine::Tweens::DOMove(camera->transform(), pos, seconds);
}

void MiniGameManager::SwitchMiniScene(bool show, int gameId, int catId) {
    Prepare();
    // Whatever the previous play left pending ends here.
    StopRoutine(success_);
    success_ = {};
    if (insectController) insectController->DestroyAllInsects();
    if (tweezersProps) tweezersProps->ResetHeld();
    engine::Camera* camera = engine::Camera::main();
    // A camera tween still running would overwrite the position set below.
    if (camera) engine::Tweens::Kill(&camera->transform());
    if (FinishEffect) FinishEffect->SetActive(false);
    if (show) {
        SwitchHomeCamera(false);
        if (camera) {
            // Only the first entry remembers the house view (a replay comes from the close-up).
            if (!sceneShown()) startPos = camera->transform().position();
            camera->transform().SetPosition(targetPos);
            camera->transform().SetEulerAngles(targetAngle);
        }
        if (catController) {
            catController->RefreshCatSkin(catId);
            catController->SetAnimationController(gameId);
            // The angle is set outright and not added to, so a half turn left by TurnCat does not
            // carry over into the next play.
            catController->transform().SetLocalEulerAngles(
                gameId == CareActivity::kInsects ? glm::vec3(0, 180, 0) : glm::vec3(0, 45, 0));
        }
        if (medicalEquipmentObj) medicalEquipmentObj->SetActive(gameId == CareActivity::kMedical);
        bool insects = gameId == CareActivity::kInsects;
        if (catchInsectPropsObj) catchInsectPropsObj->SetActive(insects);
        if (insectController) insectController->gameObject()->SetActive(insects);
        if (insects) {
            // Two constants share this name: the plain kInsects is this class's count, 8, while
            // CareActivity::kInsects above is the id of the game.
            if (insectController) insectController->GenerateInsect(kInsects);
            if (tweezersProps) tweezersProps->ShowProps();
            if (magnifierPros) magnifierPros->ShowProps();
            if (bottleProps) bottleProps->ResetCover();
        }
    } else {
        // The position goes back only if the scene was up. Hiding a scene that is not shown would
        // otherwise throw the camera to a startPos that is unset or left from an older visit.
        if (camera && sceneShown()) camera->transform().SetPosition(startPos);
        SwitchHomeCamera(true);
        if (catController) catController->SwitchCollider(false);
    }
    // Stands outside the branches so that leaving hides the carpet too.
    if (carpet) carpet->SetActive(show && gameId == CareActivity::kMedical);
    if (bottleProps) bottleProps->ClearInsects();
    // Comes last because both branches above ask sceneShown(), which reads this object's state.
    if (miniScene) miniScene->SetActive(show);
}

// Adds half a turn to the present angle: 45 becomes 225, and a second call gives 405, the same
// facing as 45.
void MiniGameManager::TurnCat() {
    if (!catController) return;
    engine::Transform& t = catController->transform();
    t.SetLocalEulerAngles(t.localEulerAngles() + glm::vec3(0, 180, 0));
}

void MiniGameManager::Update() {
    if (!insectController || !sceneShown()) return;
    if (magnifierPros && magnifierPros->drag)
        insectController->CheckPoint(
            (magnifierPros->point ? *magnifierPros->point : magnifierPros->transform()).position());
    // Asked only while the tweezers hold nothing, so an insect already held is not swapped for
    // another one passed on the way.
    if (tweezersProps && tweezersProps->drag && !tweezersProps->currentInsect)
        tweezersProps->LinedInsect(insectController->CheckPointLined(
            (tweezersProps->point ? *tweezersProps->point : tweezersProps->transform()).position()));
}

void MiniGameManager::DropInsectCallBack(InsectItem* insectItem) {
    if (!insectController) return;
    bool none = insectController->CatchInsect(insectItem);
    UIManager* ui = UIManager::getInstance();
    // The cast gives null when the panel is absent or of another type, and then just the effect is
    // skipped.
    auto* panel = ui ? dynamic_cast<CatchInsectPanel*>(ui->catchInsectPanel) : nullptr;
    if (none) {
        if (tweezersProps) tweezersProps->HideProps();
        if (magnifierPros) magnifierPros->HideProps();
        if (bottleProps) bottleProps->ResetCover();
        if (panel) panel->PlaySuccessEffect();
        // Stopping the earlier routine keeps at most one success pending.
        StopRoutine(success_);
        success_ = StartRoutine(SucceedLater());
    }
    // Read after CatchInsect, so that the progress takes in this catch.
    if (ui) ui->RefreshCatchInsectProgress(insectController->GetProgress());
}

engine::Routine MiniGameManager::SucceedLater() {
    co_await engine::WaitSeconds{kSuccessDelay};
    // Cleared before the panel opens: should that lead back to SwitchMiniScene, StopRoutine gets
    // an empty handle and not the routine still running here.
    success_ = {};
    if (UIManager* ui = UIManager::getInstance()) ui->ShowSuccessPanel(CareActivity::kPrize);
}

// cameraTsf and startPos are not read, since both are found while the game runs.
void MiniGameManager::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "miniScene", miniScene);
    ctx.ReadRef(f, "catController", catController);
    ctx.ReadRef(f, "insectController", insectController);
    ctx.ReadRef(f, "magnifierPros", magnifierPros);
    ctx.ReadRef(f, "tweezersProps", tweezersProps);
    ctx.ReadRef(f, "bottleProps", bottleProps);
    ctx.ReadRef(f, "catchInsectPropsObj", catchInsectPropsObj);
    ctx.ReadRef(f, "medicalEquipmentObj", medicalEquipmentObj);
    ctx.ReadRef(f, "carpet", carpet);
    ctx.ReadRef(f, "equipmentsAll", equipmentsAll);
    ctx.ReadRef(f, "FinishEffect", FinishEffect);
    ctx.ReadVec3(f, "cureCameraPos", cureCameraPos);
    ctx.ReadVec3(f, "cureFinishCameraPos", cureFinishCameraPos);
    ctx.ReadVec3(f, "targetPos", targetPos);
    ctx.ReadVec3(f, "targetAngle", targetAngle);
}
