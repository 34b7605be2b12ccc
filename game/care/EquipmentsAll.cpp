/*
 * Leads the check through two queues of instruments, up to three that examine and four that treat,
 * with just the head of the queue movable. A used instrument calls StartDelayTimesDoNext; after
 * the delay DelayTimesDoNext resets it, RemoveEquipmentContol takes the head off and picks the
 * next, and FreshChooseEquipment makes that one movable. Isfrist tells which queue is in use. When
 * the second queue runs out, the closing effect plays and DelayEquipmentCanMove opens the success
 * panel. Restart cancels what is pending before it rebuilds both queues.
 */
#include "EquipmentsAll.h"

#include "CareActivity.h"
#include "CurePanel.h"
#include "DragEquipment.h"
#include "MiniGameCatController.h"
#include "MiniGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/SoundManager.h"
#include "game/ui/UIManager.h"

using engine::Tweens;

namespace {
CurePanel* Panel() {
    UIManager* ui = UIManager::getInstance();
    return ui ? dynamic_cast<CurePanel*>(ui->curePanel) : nullptr;
}
MiniGameCatController* Cat() {
    MiniGameManager* m = MiniGameManager::getInstance();
    return m ? m->catController : nullptr;
}
}  // namespace

float EquipmentsAll::DelayFor(int used) {
    return used >= 0 && used < kInstruments ? kDelays[used] : 0.0f;
}

DragEquipment* EquipmentsAll::Instrument(int child, bool firstChild) const {
    if (child >= transform().childCount()) return nullptr;
    engine::Transform* t = transform().GetChild(child);
    // The tissue sits one level deeper than the others, inside its box.
    if (firstChild) t = t->childCount() > 0 ? t->GetChild(0) : nullptr;
    return t ? t->gameObject()->GetComponent<DragEquipment>() : nullptr;
}

void EquipmentsAll::OnEnable() {
    Restart();
}

void EquipmentsAll::Cancel() {
    StopAllRoutines();
    finishing_ = false;
    // The reading, the heartbeat popup and the put-back step run as routines of the instruments
    // themselves, so stopping this object's own is not enough.
    for (DragEquipment* e : gameObject()->GetComponentsInChildren<DragEquipment>(true)) e->StopAllRoutines();
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::Transform* child = transform().GetChild(i);
        Tweens::Kill(child);
        // A shrink ends by queueing the next step, so it is stopped as well; the first child
        // covers the tissue in its box.
        if (child->childCount() > 0) Tweens::Kill(child->GetChild(0));
    }
}

void EquipmentsAll::Restart() {
    ReStartIll();
    if (MiniGameCatController* cat = Cat()) cat->transform().SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
    Isfrist = true;
    CurChooseDragEquipment = FristChooseEquipments.empty() ? nullptr : FristChooseEquipments.front();
    if (CurChooseDragEquipment) CurChooseDragEquipment->CanMove = true;
}

void EquipmentsAll::ReStartIll() {
    Cancel();
    FristChooseEquipments.clear();
    SecondChooseEquipments.clear();
    CurChooseDragEquipment = nullptr;
    for (auto [child, first] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        // Child 1 is the box: it is switched off after use, so it has to come back along with the
        // tissue inside.
        if (child < transform().childCount()) transform().GetChild(child)->gameObject()->SetActive(true);
        if (DragEquipment* e = Instrument(child, first)) {
            e->gameObject()->SetActive(true);
            e->CanMove = false;
            e->ResetTrans();
            FristChooseEquipments.push_back(e);
        }
    }
    for (int child = 4; child <= 7; ++child)
        if (DragEquipment* e = Instrument(child)) {
            e->CanMove = false;
            e->gameObject()->SetActive(false);
            e->ResetTrans();
            SecondChooseEquipments.push_back(e);
        }
    MiniGameManager* m = MiniGameManager::getInstance();
    engine::Camera* camera = engine::Camera::main();
    // A finished check leaves the camera at cureFinishCameraPos; it is brought back if the scene
    // is still shown.
    if (m && camera && m->sceneShown() && camera->transform().position() != m->cureCameraPos)
        m->MoveCamera(m->cureCameraPos, 0.3f);
    if (CurePanel* panel = Panel()) {
        panel->RefreshProgress(0.0f, true);
        panel->ChooseItems(-1, false);
    }
}

void EquipmentsAll::StartDelayTimesDoNext(DragEquipment* equipment, float delay) {
    // Runs on this object rather than on the instrument, so StopAllRoutines in Cancel ends it.
    StartRoutine(DelayTimesDoNext(equipment, delay));
}

engine::Routine EquipmentsAll::DelayTimesDoNext(DragEquipment* equipment, float delay) {
    engine::Handle<DragEquipment> used(equipment);
    co_await engine::WaitSeconds{delay};
    DragEquipment* e = used.Get();
    if (!e) co_return;
    e->ResetTrans();
    e->CanMove = false;
    // The head must leave the queue before the next is made movable and before the bar is
    // computed: after the first use 6 remain and the bar shows 1 / 7.
    RemoveEquipmentContol();
    FreshChooseEquipment();
    if (CurePanel* panel = Panel())
        panel->RefreshProgress(static_cast<float>(kInstruments - remaining()) / kInstruments, false);
    engine::GameObject* shown =
        e->isTissue() && e->transform().parent() ? e->transform().parent()->gameObject() : e->gameObject();
    shown->SetActive(false);
    // ResetTrans skips a zero startPos; the scale that the shrink took to 0 comes back here even
    // then.
    e->transform().localScale = e->StartScale;
    if (remaining() == 0)
        if (MiniGameCatController* cat = Cat()) {
            if (cat->animator) cat->animator->Play("医疗完成待机");
            cat->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        }
}

void EquipmentsAll::RemoveEquipmentContol() {
    CurePanel* panel = Panel();
    if (Isfrist) {
        if (FristChooseEquipments.empty()) return;
        // Counted before the erase: 3, 2 and 1 instruments left reveal ailments 0, 1 and 2.
        if (panel) panel->ChooseItems(3 - static_cast<int>(FristChooseEquipments.size()), false);
        FristChooseEquipments.erase(FristChooseEquipments.begin());
        CurChooseDragEquipment = !FristChooseEquipments.empty()    ? FristChooseEquipments.front()
                                 : !SecondChooseEquipments.empty() ? SecondChooseEquipments.front()
                                                                   : nullptr;
        return;
    }
    if (SecondChooseEquipments.empty()) return;
    int left = static_cast<int>(SecondChooseEquipments.size());
    // With 4 left the first treatment changes no ailment; 3, 2 and 1 left mark ailments 0, 1 and 2
    // as cured.
    if (left <= 3 && panel) panel->ChooseItems(3 - left, true);
    SecondChooseEquipments.erase(SecondChooseEquipments.begin());
    if (!SecondChooseEquipments.empty()) {
        CurChooseDragEquipment = SecondChooseEquipments.front();
        return;
    }
    CurChooseDragEquipment = nullptr;
    MiniGameManager* m = MiniGameManager::getInstance();
    if (m && m->FinishEffect) {
        m->FinishEffect->SetActive(true);
        if (auto* effect = m->FinishEffect->GetComponent<engine::ParticleSystem>()) effect->Play();
    }
    SoundManager::getInstance()->PlaySound(std::string("治疗"));
    if (m) m->MoveCamera(m->cureFinishCameraPos, 1.0f);
    finishing_ = true;
    StartRoutine(DelayEquipmentCanMove());
}

void EquipmentsAll::FreshChooseEquipment() {
    // RemoveEquipmentContol empties the first queue but leaves Isfrist set; clearing it here makes
    // this step run once per check.
    if (FristChooseEquipments.empty() && Isfrist) {
        for (DragEquipment* e : SecondChooseEquipments)
            if (e) e->gameObject()->SetActive(true);
        Isfrist = false;
    }
    if (CurChooseDragEquipment) CurChooseDragEquipment->CanMove = true;
}

engine::Routine EquipmentsAll::DelayEquipmentCanMove() {
    // Cancel stops this wait, so leaving during it shows no success panel.
    co_await engine::WaitSeconds{kClosingSeconds};
    finishing_ = false;
    if (UIManager* ui = UIManager::getInstance()) ui->ShowSuccessPanel(CareActivity::kPrize);
    MiniGameManager* m = MiniGameManager::getInstance();
    if (m && m->FinishEffect) m->FinishEffect->SetActive(false);
}
