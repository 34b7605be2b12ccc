/*
 * Links the insect game's panel with MiniGameManager, which runs the scene. StartActivity wires
 * the buttons, shows the panel and opens the scene; LeaveActivity stops the panel's routines and
 * bar tween and closes the scene. The manager is looked up at each use and passed over when
 * absent.
 */
#include "CatchInsectPanel.h"

#include "CareActivity.h"
#include "MiniGameManager.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISparkleEffect.h"

void CatchInsectPanel::Start() {
    Initialize();
}

void CatchInsectPanel::Initialize() {
    // Both Start and StartActivity come through here, in either order; a second listener would
    // turn the cat twice per press.
    if (initialised_) return;
    initialised_ = true;
    LeadHome(closeBtn);
    if (turnBtn) turnBtn->onClick.AddListener([this] { OnRurnBtnClick(); });
}

void CatchInsectPanel::SwitchPanel(bool show) {
    gameObject()->SetActive(show);
    if (!show) return;
    FillBar(progress, 0.0f);
    if (Hands) {
        Hands->SetActive(true);
        StartRoutine(HideHandLater());
    }
}

engine::Routine CatchInsectPanel::HideHandLater() {
    co_await engine::WaitSeconds{kHandSeconds};
    if (Hands) Hands->SetActive(false);
}

void CatchInsectPanel::RefreshProgress(float value) {
    // The bar shows the complement of `value`: 0.25 fills it to 0.75.
    FillBar(progress, 1.0f - value, 0.3f);
}

void CatchInsectPanel::OnRurnBtnClick() {
    if (MiniGameManager* m = MiniGameManager::getInstance()) m->TurnCat();
}

void CatchInsectPanel::PlaySuccessEffect() {
    for (UISparkleEffect* e : flashEffects)
        if (e) e->Play();
}

void CatchInsectPanel::StartActivity(int catId) {
    Initialize();
    SwitchPanel(true);
    if (MiniGameManager* m = MiniGameManager::getInstance())
        m->SwitchMiniScene(true, CareActivity::kInsects, catId);
}

void CatchInsectPanel::LeaveActivity() {
    StopAllRoutines();
    if (progress) engine::Tweens::Kill(progress);
    MiniGameManager* m = MiniGameManager::getInstance();
    // Closes the scene only while it is shown, so leaving without one open asks nothing of the
    // manager.
    if (m && m->sceneShown()) m->SwitchMiniScene(false, CareActivity::kInsects, -1);
}

void CatchInsectPanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "closeBtn", closeBtn);
    ctx.ReadRef(f, "turnBtn", turnBtn);
    ctx.ReadRef(f, "progress", progress);
    ctx.ReadList(f, "flashEffects", flashEffects);
    ctx.ReadRef(f, "Hands", Hands);
}
