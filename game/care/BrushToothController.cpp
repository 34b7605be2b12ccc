/*
 * Runs the tooth brushing game as a state machine. PlayGame resets everything, shows Idle and
 * schedules the first step. From then on Update polls the held finger through CheckPress, which
 * ends the sweeping, brushing and drinking steps, while the rag's callback to CheckErase ends the
 * wiping. EnterNextState moves currentState on, SwitchState dresses the scene for it, and
 * SwitchToothThing swaps the tools. The steps share tmpTimeCount, which is zeroed at each change,
 * and brushDrag, which stays untouchable until the new tool reports that it is in place.
 */
#include "BrushToothController.h"

#include "BaseToothWorkThing.h"
#include "BathCatPictures.h"
#include "BrushDrag.h"
#include "CareActivity.h"
#include "CareIcons.h"
#include "GermsController.h"
#include "MiniGameManager.h"
#include "RagControl.h"
#include "ToothMove.h"
#include "ToothPaste.h"
#include "WaterStatinsController.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SoundManager.h"
#include "game/ui/ShowPart.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISparkleEffect.h"

using engine::Tweens;

BrushToothController::CatSpriteData BrushToothController::CatSprites(int catId) {
    const BathCatPictures& cat = BathCatPictures::Of(catId);
    CatSpriteData row;
    row.body = cat.body;
    row.tail = cat.tail;
    row.eye_a = CareIcons::Get("Tooth_Eyes_Calm_" + std::to_string(catId));
    row.eye_b = CareIcons::Get("Tooth_Eyes_Brush_" + std::to_string(catId));
    row.eye_c = CareIcons::Get("Tooth_Eyes_Germs_" + std::to_string(catId));
    return row;
}

void BrushToothController::Start() {
    Initialize();
}

void BrushToothController::Initialize() {
    // Start and PlayGame both call this, and whichever comes first does the work. The cat's
    // resting position is thus read before any zoom has moved it.
    if (initialised_) return;
    initialised_ = true;
    LeadHome(closeBtn);
    for (BaseToothWorkThing* thing : things)
        if (thing) thing->Initialize();
    if (catRect) catStartPos = catRect->anchoredPosition();
    if (waterStatinsController) maxEraseNum = static_cast<int>(waterStatinsController->items.size());
    if (ragControl) {
        // The rag checks the same list that maxEraseNum counts, so the share in CheckErase is
        // measured against the points that can be wiped.
        if (waterStatinsController) ragControl->checkPoints = waterStatinsController->items;
        ragControl->onColliderAct = [this] { CheckErase(); };
    }
}

// ---------------------------------------------------------------- start and leave

void BrushToothController::StartActivity(int catId) {
    PlayGame(catId);
    if (MiniGameManager* m = MiniGameManager::getInstance()) m->PutCameraAway();
}

void BrushToothController::LeaveActivity() {
    // Needed even when the panel is already inactive, because ResetGame stops routines but leaves
    // the tweens running.
    CancelPending();
    if (gameObject()->activeSelf()) SwitchGamePanel(false);
    // The pieces wait for the next play as it starts: no water, the holder free, the tube still.
    if (water) water->fillAmount = 0.0f;
    if (brushDrag) brushDrag->SwitchDragable(true);
    if (toothMove) toothMove->SwitchDragable(false);
    if (MiniGameManager* m = MiniGameManager::getInstance()) m->SwitchHomeCamera(true);
}

void BrushToothController::CancelPending() {
    StopAllRoutines();
    if (catRect) Tweens::Kill(&catRect->transform());
    if (BGRect) Tweens::Kill(&BGRect->transform());
    if (progress) Tweens::Kill(progress);
    if (ragControl) ragControl->armed = false;
}

void BrushToothController::PlayGame(int catId) {
    Initialize();
    CancelPending();
    SwitchGamePanel(true);
    ResetGame();
    currentEraseNum = 0;
    currentState = Idle;
    currentCatData = CatSprites(catId);
    if (catBody) catBody->sprite = currentCatData.body;
    if (catTail) catTail->sprite = currentCatData.tail;
    if (catEye) catEye->sprite = currentCatData.eye_a;
    if (dirtyTooth) dirtyTooth->color.w = 1.0f;
    FillBar(progress, 0.0f);
    // This call lays out Idle. currentState then moves ahead to RushTooth, but its scene is set up
    // only when the routine calls SwitchState again. Until then brushDrag is untouchable, so
    // CheckPress sees no press and can't end the step early.
    SwitchState();
    currentState = RushTooth;
    StartRoutine(SwitchStateLater());
}

engine::Routine BrushToothController::SwitchStateLater() {
    co_await engine::WaitSeconds{kIdleSeconds};
    SwitchState();
}

void BrushToothController::SwitchGamePanel(bool show) {
    transform().localScale = glm::vec3(show ? 1.0f : 0.0f);
    if (!show) ResetGame();
    gameObject()->SetActive(show);
}

void BrushToothController::ResetGame() {
    Show(smellEffect, false);
    Show(bubbleEffect, false);
    for (BaseToothWorkThing* thing : things)
        if (thing) thing->SwitchThing(false);
    // Anything scheduled before this call is lost, so a caller that wants a routine to survive the
    // reset starts it afterwards.
    StopAllRoutines();
    Show(mouthClose, false);
    if (germsController) germsController->DestroyAllGerms();
    if (ragControl) ragControl->armed = false;
    if (brushDrag) brushDrag->SwitchInteractable(false);
    SwitchPlayBrushToothSound(false);
    SwitchPlayDrinkWaterSound(false);
    tmpTimeCount = 0.0f;
}

// ---------------------------------------------------------------- steps

void BrushToothController::SwitchState() {
    switch (currentState) {
        case Idle:
            Show(mouthClose, true);
            Show(mouthOpen, false);
            Show(mouthClose_Ani, false);
            SwitchCatFocus(false);
            if (waterStatinsController) waterStatinsController->HideStains();
            break;
        case RushTooth:
            SwitchCatFocus(true);
            SwitchToothThing(BaseToothWorkThing::RushThing);
            if (catEye) catEye->sprite = currentCatData.eye_c;
            break;
        case BrushTooth:
            SwitchToothThing(BaseToothWorkThing::BrushThing);
            if (catEye) catEye->sprite = currentCatData.eye_b;
            break;
        case DrinkWater:
            // CheckPress silences brushing only while the state is BrushTooth, so a loop still
            // playing at the change has to be closed here. The drinking sound is handled likewise
            // in WipeWater.
            SwitchPlayBrushToothSound(false);
            SwitchToothThing(BaseToothWorkThing::CupThing);
            if (catEye) catEye->sprite = currentCatData.eye_a;
            break;
        case WipeWater:
            SwitchPlayDrinkWaterSound(false);
            SwitchToothThing(BaseToothWorkThing::RagThing);
            break;
        case End:
            break;
    }
    tmpTimeCount = 0.0f;
}

void BrushToothController::EnterNextState() {
    if (currentState >= End) return;
    // This also clears press, so the finger has to go down again on the next tool before its time
    // counts.
    if (brushDrag) brushDrag->SwitchInteractable(false);
    currentState = static_cast<BrushToothState>(currentState + 1);
    SwitchState();
    // The state has already advanced: leaving RushTooth makes it 2 and the bar 0.25, and reaching
    // End makes it 5 and the bar 1.
    FillBar(progress, (currentState - 1) * 0.25f, 0.3f);
}

void BrushToothController::SwitchCatFocus(bool focus) {
    if (!catRect || !BGRect) return;
    Tweens::Kill(&catRect->transform());
    Tweens::Kill(&BGRect->transform());
    Show(extraObj, !focus);
    // Zooming out is immediate, so a new play starts from the resting view, while zooming in is
    // tweened.
    if (!focus) {
        catRect->SetAnchoredPosition(catStartPos);
        catRect->transform().localScale = glm::vec3(1.0f);
        BGRect->transform().localScale = glm::vec3(1.0f);
        return;
    }
    engine::RectTransform* cat = catRect;
    Tweens::DOAnchorPos(
        cat, [cat] { return cat->anchoredPosition(); }, [cat](glm::vec2 v) { cat->SetAnchoredPosition(v); },
        catFocusPos, kFocusSeconds)
        .SetTarget(&cat->transform());
    Tweens::DOScale(cat->transform(), catFocusScale, kFocusSeconds);
    engine::Handle<BrushToothController> self(this);
    Tweens::DOScale(BGRect->transform(), catFocusScale, kFocusSeconds).OnComplete([self] {
        BrushToothController* c = self.Get();
        // The step may have changed during the zoom, and the open mouth and the germs belong to
        // RushTooth alone.
        if (!c || c->currentState != RushTooth) return;
        Show(c->mouthClose, false);
        Show(c->mouthOpen, true);
        Show(c->smellEffect, true);
        if (c->dirtyTooth) c->dirtyTooth->gameObject()->SetActive(true);
        if (c->germsController) c->germsController->GenerateGerms(kGerms);
    });
}

// Puts every tool away before bringing in the chosen one. The holder and the rag are switched off
// first and come back in the callback, so a tool still on its way can't be used. A type outside
// the list, or an empty slot, leaves no tool out.
void BrushToothController::SwitchToothThing(int type) {
    if (brushDrag) brushDrag->SwitchInteractable(false);
    if (ragControl) ragControl->armed = false;
    tmpTimeCount = 0.0f;
    for (BaseToothWorkThing* thing : things)
        if (thing) thing->SwitchThing(false);
    if (type < 0 || type >= static_cast<int>(things.size()) || !things[static_cast<size_t>(type)]) return;
    engine::Handle<BrushToothController> self(this);
    things[static_cast<size_t>(type)]->SwitchThing(true, [self, type] {
        BrushToothController* c = self.Get();
        if (!c) return;
        if (c->brushDrag) c->brushDrag->SwitchInteractable(true);
        if (type == BaseToothWorkThing::RagThing && c->ragControl) c->ragControl->armed = true;
    });
}

ToothPaste* BrushToothController::brushTool() const {
    // The list is filled from data and may be too short. The cast likewise gives null if that slot
    // holds another kind of tool.
    if (things.size() <= BaseToothWorkThing::BrushThing) return nullptr;
    return dynamic_cast<ToothPaste*>(things[BaseToothWorkThing::BrushThing]);
}

void BrushToothController::Update() {
    CheckPress();
}

void BrushToothController::CheckPress() {
    bool pressed = brushDrag && brushDrag->press;
    // Letting go stops the sound but keeps tmpTimeCount, so holding for 1 s and later for 1.5 s
    // completes a step of 2.5 s.
    if (!pressed) {
        if (currentState == BrushTooth) SwitchPlayBrushToothSound(false);
        if (currentState == DrinkWater) SwitchPlayDrinkWaterSound(false);
        return;
    }
    float dt = engine::Time::deltaTime();
    switch (currentState) {
        case DrinkWater:
            SwitchPlayDrinkWaterSound(true);
            tmpTimeCount += dt;
            if (tmpTimeCount >= drinkTime) {
                EnterNextState();
                Show(mouthOpen, false);
                Show(mouthClose_Ani, true);
                SoundManager::getInstance()->PlaySound(SoundName::漱口);
                // By now the state is WipeWater, so the spit lands while the rag is being brought
                // in.
                StartRoutine(SpitLater());
            }
            if (water) water->fillAmount = std::min(1.0f, tmpTimeCount / drinkTime);
            break;
        case BrushTooth: {
            // The brush cleans only once it carries its paste.
            ToothPaste* brush = brushTool();
            if (!brush || !brush->pasteFull()) return;
            SwitchPlayBrushToothSound(true);
            Show(bubbleEffect, true);
            tmpTimeCount += dt;
            if (tmpTimeCount >= brushTime) {
                EnterNextState();
                Show(bubbleEffect, false);
                if (dirtyTooth) dirtyTooth->gameObject()->SetActive(false);
                // EnterNextState has zeroed the timer, so going on to the line below would turn
                // the dirt's alpha back to 1.
                return;
            }
            // The dirt fades with the time brushed: after 1 s of 2.5 its alpha is 0.6.
            if (dirtyTooth) dirtyTooth->color.w = 1.0f - tmpTimeCount / brushTime;
            break;
        }
        case RushTooth:
            // Reached only with the finger down, so a cleared mouth doesn't end the step while
            // nothing is held.
            if (germsController && germsController->CheckClearAllGerm()) {
                EnterNextState();
                Show(smellEffect, false);
            }
            break;
        default:
            break;
    }
}

engine::Routine BrushToothController::SpitLater() {
    co_await engine::WaitSeconds{kSpitDelay};
    if (water) water->fillAmount = 0.0f;
    if (waterStatinsController) waterStatinsController->RefreshWaterStains();
    SoundManager::getInstance()->PlaySound(SoundName::吐口水);
    SoundManager::getInstance()->PlaySound(SoundName::口水沾屏幕);
    Show(mouthClose_Ani, false);
    Show(mouthOpen, true);
}

void BrushToothController::CheckErase() {
    // Only the wiping step counts: a wipe reported after the end pays nothing twice.
    if (currentState != WipeWater) return;
    ++currentEraseNum;
    // With 10 points and a target of 0.8, the seventh wipe gives 0.7 and returns, and the eighth
    // goes on. The cast avoids integer division, which would give 0 until every point was wiped.
    // With no points the step can't finish this way, and the division by zero is avoided.
    if (maxEraseNum <= 0 || static_cast<float>(currentEraseNum) / maxEraseNum < targetPercentage) return;
    EnterNextState();
    if (things.size() > BaseToothWorkThing::RagThing && things[BaseToothWorkThing::RagThing])
        things[BaseToothWorkThing::RagThing]->SwitchThing(false);
    if (waterStatinsController) waterStatinsController->HideStains();
    if (flashEffect) flashEffect->Play();
    ResetGame();
    // Started after ResetGame, which stops all routines and would cancel the success panel if the
    // two were swapped.
    StartRoutine(SucceedLater());
}

engine::Routine BrushToothController::SucceedLater() {
    co_await engine::WaitSeconds{kSuccessDelay};
    if (UIManager* ui = UIManager::getInstance()) ui->ShowSuccessPanel(CareActivity::kPrize);
}

void BrushToothController::SwitchPlayBrushToothSound(bool play) {
    SwitchLoopSound(playBrushToothSound, SoundName::刷牙, play);
}

void BrushToothController::SwitchPlayDrinkWaterSound(bool play) {
    SwitchLoopSound(playDrinkSound, SoundName::喝水, play);
}

void BrushToothController::SwitchLoopSound(bool& playing, SoundName sound, bool play) {
    // CheckPress asks on every frame, so without this test a held finger would start the loop
    // again each time.
    if (play == playing) return;
    playing = play;
    if (play)
        SoundManager::getInstance()->PlaySound(sound, 1.0f, -1);
    else
        SoundManager::getInstance()->CloseLoopSound(sound);
}

void BrushToothController::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "catBody", catBody);
    ctx.ReadRef(f, "catTail", catTail);
    ctx.ReadRef(f, "catEye", catEye);
    ctx.ReadRef(f, "catRect", catRect);
    ctx.ReadRef(f, "BGRect", BGRect);
    ctx.ReadRef(f, "closeBtn", closeBtn);
    ctx.ReadRef(f, "progress", progress);
    ctx.ReadRef(f, "brushDrag", brushDrag);
    ctx.ReadRef(f, "mouthClose", mouthClose);
    ctx.ReadRef(f, "mouthOpen", mouthOpen);
    ctx.ReadRef(f, "mouthClose_Ani", mouthClose_Ani);
    ctx.ReadRef(f, "extraObj", extraObj);
    // The order in the data matters, because tools are picked by index: a swapped entry would
    // bring in the wrong tool for a step.
    ctx.ReadList(f, "things", things);
    ctx.ReadRef(f, "flashEffect", flashEffect);
    ctx.ReadRef(f, "smellEffect", smellEffect);
    ctx.ReadRef(f, "bubbleEffect", bubbleEffect);
    ctx.ReadRef(f, "dirtyTooth", dirtyTooth);
    ctx.ReadVec2(f, "catFocusPos", catFocusPos);
    ctx.ReadFloat(f, "catFocusScale", catFocusScale);
    ctx.ReadRef(f, "germsController", germsController);
    ctx.ReadRef(f, "toothMove", toothMove);
    ctx.ReadFloat(f, "brushTime", brushTime);
    ctx.ReadFloat(f, "drinkTime", drinkTime);
    ctx.ReadRef(f, "water", water);
    ctx.ReadRef(f, "waterStatinsController", waterStatinsController);
    ctx.ReadRef(f, "ragControl", ragControl);
    ctx.ReadFloat(f, "targetPercentage", targetPercentage);
}
