/*
 * Drives the interface of the medical check and starts and ends the check itself. StartActivity
 * shows the panel, resets the instruments and moves the camera; from then on EquipmentsAll reports
 * back through RefreshProgress and ChooseItems, and DragEquipment through ShowHeartbeat. The guide
 * hand is shared by a timed routine and Update: whichever acts first hides it and clears
 * hideHands_. LeaveActivity stops what is still running before it hides the scene.
 */
#include "CurePanel.h"

#include "CareActivity.h"
#include "CareIcons.h"
#include "CoolingDownPanel.h"
#include "EquipmentsAll.h"
#include "IllItem.h"
#include "MiniGameCatController.h"
#include "MiniGameManager.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMiniGamePanel.h"

using engine::Tweens;

// Without a slash rfind returns npos, and npos + 1 wraps to 0, so a bare name is kept whole;
// "CatSprite/CatHead_3" is cut to "CatHead_3" and gives look 1.
int CurePanel::LookIndex(const std::string& pictureName) {
    static const std::pair<const char*, int> kLooksByPicture[] = {{"CatHead_1", 0}, {"CatHead_2", 3},
                                                                  {"CatHead_3", 1}, {"CatHead_4", 2},
                                                                  {"CatHead_5", 4}, {"CatHead_6", 5}};
    // A picture loaded from a folder keeps the folder in its name ("CatSprite/CatHead_3").
    std::string name = pictureName.substr(pictureName.rfind('/') + 1);
    for (const auto& [picture, look] : kLooksByPicture)
        if (name == picture) return look;
    return 0;
}

int CurePanel::currentLook() const {
    // With no chooser, icon or sprite there is no name to match, and the look is 0.
    const engine::Image* icon = uiminigame ? uiminigame->catIcon : nullptr;
    return LookIndex(icon && icon->sprite ? icon->sprite->name : std::string());
}

void CurePanel::Start() {
    Initialize();
}

void CurePanel::Initialize() {
    if (initialised_) return;
    initialised_ = true;
    // The care chooser of the house interface, whose cat picture tells the look.
    if (!uiminigame)
        if (UIManager* ui = UIManager::getInstance()) uiminigame = ui->miniGamePanel;
    LeadHome(closeBtn);
}

void CurePanel::SwitchPanel(bool show) {
    int look = currentLook();
    const std::vector<std::string>* ills[] = {&item1ill, &item2ill, &item3ill};
    const std::vector<std::string>* cures[] = {&item1illFinish, &item2illFinish, &item3illFinish};
    auto pick = [look](const std::vector<std::string>& names) {
        if (names.empty()) return std::shared_ptr<engine::Sprite>();
        // A set too short for the look falls back to its first picture: look 4 in a list of three
        // takes names[0].
        size_t at = static_cast<size_t>(look) < names.size() ? static_cast<size_t>(look) : 0;
        return CareIcons::Get(names[at]);
    };
    for (size_t i = 0; i < illItems.size() && i < 3; ++i) {
        IllItem* item = illItems[i];
        if (!item) continue;
        if (item->illObj) item->illObj->sprite = pick(*ills[i]);
        if (item->completeObj) item->completeObj->sprite = pick(*cures[i]);
    }
    gameObject()->SetActive(show);
    if (show) FillBar(progress, 0.0f);
}

void CurePanel::RefreshProgress(float value, bool IsRestart) {
    // A restart empties the bar almost at once instead of running it back over 0.3 s.
    FillBar(progress, value, IsRestart ? 0.001f : 0.3f);
    if (!IsRestart || !hands) return;
    hands->SetActive(true);
    hands->transform().localPosition = {-250.0f, -200.0f, 0.0f};
    hands->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    DelaytimesHideHands();
}

void CurePanel::DelaytimesHideHands() {
    IsClickScreen = false;
    handsShownFrame_ = engine::Time::frameCount();
    // An earlier timer left running would hide the newly shown hand too soon.
    StopRoutine(hideHands_);
    hideHands_ = StartRoutine(HideHandsLater());
}

engine::Routine CurePanel::HideHandsLater() {
    co_await engine::WaitSeconds{kHandSeconds};
    hideHands_ = {};
    if (hands) hands->SetActive(false);
}

void CurePanel::Update() {
    // The first touch of the screen sends the guide hand away.
    // (not the touch that started the check).
    if (IsClickScreen || !hands || !hands->activeSelf() || !engine::Input::GetMouseButtonDown(0) ||
        engine::Time::frameCount() == handsShownFrame_)
        return;
    // Stays set until the next DelaytimesHideHands, so later touches return at once.
    IsClickScreen = true;
    StopRoutine(hideHands_);
    hideHands_ = {};
    hands->SetActive(false);
}

void CurePanel::ChooseItems(int num, bool IsComplete) {
    // -1 hides all the ailments; any other number outside the list is ignored.
    if (num == -1) {
        for (IllItem* item : illItems)
            if (item) item->SwitchItem(false, false);
        return;
    }
    if (num >= 0 && num < static_cast<int>(illItems.size()) && illItems[static_cast<size_t>(num)])
        illItems[static_cast<size_t>(num)]->SwitchItem(true, IsComplete);
}

void CurePanel::ShowHeartbeat() {
    if (!coolingDownPanel) return;
    // Switching it off first makes OnEnable run again even if the popup is still up, which
    // restarts its tweens and its 3 s.
    coolingDownPanel->gameObject()->SetActive(false);
    coolingDownPanel->gameObject()->SetActive(true);
}

void CurePanel::StartActivity(int catId) {
    Initialize();
    // Shown first, because the instruments' restart calls RefreshProgress, which starts the hand's
    // routine on the panel.
    SwitchPanel(true);
    if (coolingDownPanel) coolingDownPanel->gameObject()->SetActive(false);
    MiniGameManager* m = MiniGameManager::getInstance();
    if (!m) return;
    // The instruments start over whether or not their root was already shown.
    if (m->equipmentsAll && m->sceneShown()) m->equipmentsAll->Restart();
    // Has to follow the sceneShown test above, which asks about the state before this call.
    // Instruments whose root was hidden restart through EquipmentsAll::OnEnable when it becomes
    // active.
    m->SwitchMiniScene(true, CareActivity::kMedical, catId);
    if (m->catController) m->catController->SwitchCollider(true);
    m->MoveCamera(m->cureCameraPos, MiniGameManager::kCureCameraSeconds);
}

void CurePanel::LeaveActivity() {
    StopAllRoutines();
    hideHands_ = {};
    if (progress) Tweens::Kill(progress);
    if (coolingDownPanel) coolingDownPanel->gameObject()->SetActive(false);
    MiniGameManager* m = MiniGameManager::getInstance();
    if (!m) return;
    // Cancel comes before the scene goes, so no pending step can go on to change the bar or open
    // the success panel.
    if (m->equipmentsAll) m->equipmentsAll->Cancel();
    if (m->sceneShown()) m->SwitchMiniScene(false, CareActivity::kMedical, -1);
}

void CurePanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "closeBtn", closeBtn);
    ctx.ReadList(f, "illItems", illItems);
    ctx.ReadRef(f, "uiminigame", uiminigame);
    ctx.ReadList(f, "item1ill", item1ill);
    ctx.ReadList(f, "item2ill", item2ill);
    ctx.ReadList(f, "item3ill", item3ill);
    ctx.ReadList(f, "item1illFinish", item1illFinish);
    ctx.ReadList(f, "item2illFinish", item2illFinish);
    ctx.ReadList(f, "item3illFinish", item3illFinish);
    ctx.ReadRef(f, "progress", progress);
    ctx.ReadRef(f, "hands", hands);
    ctx.ReadRef(f, "coolingDownPanel", coolingDownPanel);
}
