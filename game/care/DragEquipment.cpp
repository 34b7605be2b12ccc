/*
 * Carries one instrument from grip to use. A press sets drag, moves follow the pointer, and
 * Release either snaps the instrument back or, over the cat, calls HideProps. HideProps spends
 * CanMove, shrinks the instrument and on completion starts its animation and hands the next step
 * to EquipmentsAll, which later resets the pose and sets CanMove on the following instrument.
 * Record has to run before a reset, since both resets write back the pose it stores.
 */
#include "DragEquipment.h"

#include "CloseUpTool.h"
#include "CurePanel.h"
#include "EquipmentsAll.h"
#include "MiniGameCatController.h"
#include "MiniGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/SoundManager.h"
#include "game/ui/UIManager.h"

using engine::Tweens;

namespace {
constexpr float kPutBackStep = 0.0333f;
constexpr float kLineDelay = 0.7f, kLineSeconds = 1.0f;
constexpr float kPopupDelay = 0.5f;
}  // namespace

bool DragEquipment::isTissue() const {
    return gameObject()->name == kTissue;
}

engine::GameObject* DragEquipment::animated() const {
    engine::Transform* parent = transform().parent();
    return isTissue() && parent ? parent->gameObject() : gameObject();
}

void DragEquipment::Awake() {
    Record();
}

void DragEquipment::Record() {
    // Recording again after a drag or a shrink would make the moved pose the start pose.
    if (recorded_) return;
    recorded_ = true;
    startPos = transform().position();
    StartScale = transform().localScale;
    Starteuler = transform().localEulerAngles();
    // The root is the parent; the tissue's is its grandparent (it lies in its box).
    engine::Transform* root = transform().parent();
    if (isTissue() && root) root = root->parent();
    if (root) equipmentsAll = root->gameObject()->GetComponent<EquipmentsAll>();
}

void DragEquipment::ResetTrans() {
    // A zero startPos counts as not recorded yet, so the instrument is left as it is.
    if (startPos == glm::vec3(0.0f)) return;
    Tweens::Kill(&transform());
    transform().SetPosition(startPos);
    transform().localScale = StartScale;
    transform().SetLocalEulerAngles(Starteuler);
}

void DragEquipment::ResetProps() {
    Tweens::Kill(&transform());
    transform().SetPosition(startPos);
    transform().localScale = StartScale;
    transform().SetEulerAngles(Starteuler);
}

void DragEquipment::SwitchAnimation(bool on) {
    if (auto* animator = animated()->GetComponent<engine::Animator>()) animator->SetEnabled(on);
}

void DragEquipment::OnEnable() {
    OnMouseDO::OnEnable();
    // The stethoscope's animator runs for 0.0333 s so that "放回" can take hold, then is switched
    // off like the others'.
    if (gameObject()->name == kStethoscope) {
        SwitchAnimation(true);
        if (auto* animator = animated()->GetComponent<engine::Animator>()) animator->Play("放回");
        StartRoutine(PutBackOneStep());
        return;
    }
    SwitchAnimation(false);
}

void DragEquipment::OnDisable() {
    OnMouseDO::OnDisable();
    // An instrument hidden while held must not come back still gripped.
    drag = false;
}

engine::Routine DragEquipment::PutBackOneStep() {
    co_await engine::WaitSeconds{kPutBackStep};
    SwitchAnimation(false);
}

void DragEquipment::SwitchTissueMesh(bool held) {
    if (!isTissue()) return;
    // Only the renderer is switched, because deactivating the object would take the child shown in
    // the hand with it.
    if (auto* own = gameObject()->GetComponent<engine::MeshRenderer>()) own->SetEnabled(!held);
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject()->SetActive(held);
}

void DragEquipment::OnMouseDownHandler() {
    if (!CanMove) return;
    drag = true;
    if (isTissue()) {
        SwitchTissueMesh(true);
        PlaySounds("抽纸");
    }
}

void DragEquipment::OnMouseDragHandler() {
    if (!drag || !CanMove) return;
    glm::vec3 here = transform().position();
    if (auto world = CloseUpTool::FingerAtDepthOf(here))
        transform().SetPosition({world->x, world->y, here.z});
}

void DragEquipment::OnMouseUpAsButtonHandler() {
    drag = false;
    SwitchTissueMesh(false);
}

void DragEquipment::Release() {
    // A release without a grip does nothing, so an instrument that was not movable at the press is
    // neither used nor reset.
    if (!drag) return;
    drag = false;
    SwitchTissueMesh(false);
    if (OverCat())
        HideProps();
    else
        ResetProps();
}

bool DragEquipment::OverCat() const {
    MiniGameManager* m = MiniGameManager::getInstance();
    engine::Camera* camera = engine::Camera::main();
    // With no cat or camera to test, the drop counts as a miss and the instrument snaps back.
    if (!m || !m->catController || !m->catController->boxCollider || !camera) return false;
    glm::vec2 pointer = engine::Input::mousePosition();
    engine::Ray ray = camera->ViewportPointToRay(
        {pointer.x / engine::Input::kScreenWidth, pointer.y / engine::Input::kScreenHeight, 0.0f});
    // The hits are searched beyond the nearest one, because the held instrument may itself lie in
    // front of the cat.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray))
        if (hit.collider == m->catController->boxCollider) return true;
    return false;
}

void DragEquipment::HideProps() {
    // One drop, one use: the instrument is spent until the check brings it back.
    if (!CanMove || !equipmentsAll) return;
    // Cleared before the shrink, so a second press during it cannot grip the instrument.
    CanMove = false;
    // Counts the instruments used before this one, as the queue shrinks only after the delay: on
    // the third drop 5 of 7 remain, so the delay is entry 2 of the table.
    float delay = EquipmentsAll::DelayFor(EquipmentsAll::kInstruments - equipmentsAll->remaining());
    // The completion runs 0.3 s later and checks through this handle that the instrument still
    // exists.
    engine::Handle<DragEquipment> self(this);
    Tweens::Kill(&transform());
    Tweens::DOScale(transform(), 0.0f, kShrinkSeconds).OnComplete([self, delay] {
        DragEquipment* e = self.Get();
        if (!e || !e->equipmentsAll) return;
        e->equipmentsAll->StartDelayTimesDoNext(e, delay);
        e->SwitchAnimation(true);
        if (auto* animator = e->animated()->GetComponent<engine::Animator>())
            animator->Play(e->AnimationName);
        if (e->gameObject()->name == kThermometer) e->hideLine();
        if (e->gameObject()->name == kStethoscope) e->DelayCoolingDownPanelShow();
        MiniGameManager* m = MiniGameManager::getInstance();
        if (m && m->catController && m->catController->animator && !e->CatAnimationName.empty())
            m->catController->animator->Play(e->CatAnimationName);
    });
}

void DragEquipment::hideLine() {
    StartRoutine(ShowLineLater());
}

engine::Routine DragEquipment::ShowLineLater() {
    // The reading appears 0.7 s after the shrink ends and goes at 1.7 s; with fewer than three
    // children nothing is shown.
    engine::GameObject* line = transform().childCount() > 2 ? transform().GetChild(2)->gameObject() : nullptr;
    co_await engine::WaitSeconds{kLineDelay};
    if (line) line->SetActive(true);
    co_await engine::WaitSeconds{kLineSeconds};
    if (line) line->SetActive(false);
}

void DragEquipment::DelayCoolingDownPanelShow() {
    StartRoutine(ShowPopupLater());
}

engine::Routine DragEquipment::ShowPopupLater() {
    co_await engine::WaitSeconds{kPopupDelay};
    UIManager* ui = UIManager::getInstance();
    // The cast gives null for another kind of panel, and then no popup is shown.
    if (auto* panel = ui ? dynamic_cast<CurePanel*>(ui->curePanel) : nullptr) panel->ShowHeartbeat();
}

void DragEquipment::PlaySounds(const std::string& SoundsName) {
    SoundManager::getInstance()->PlaySound(SoundsName);
}

void DragEquipment::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadString(f, "AnimationName", AnimationName);
    ctx.ReadString(f, "CatAnimationName", CatAnimationName);
}
