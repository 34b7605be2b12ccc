/*
 * Drives the cat's Animator and tells its owner when a played state is over. Initialize must run
 * first: it stores the two callbacks and puts an override controller on the Animator, into which
 * clips are later set by state name. A play call then usually assigns a clip, schedules the end
 * report from the clip's length, starts the state and asks for its sound. One routine handle holds
 * the pending report, so a newer play replaces the older one's report. The trigger-driven
 * animations report through named timers of fixed length instead.
 */
#include "CatAniController.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cats/CatAnimationInitialize.h"
#include "game/cats/CatAssetLoaders.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/GameDataManager.h"

void CatAniController::Initialize(AnimationEndAct onAnimationEndAct, SoundPlayAct onSoundPlayAct) {
    _onAnimationEndAct = std::move(onAnimationEndAct);
    _onSoundPlayAct = std::move(onSoundPlayAct);
    // The loaders must be registered before InitializeAnimation below, which already loads clips
    // through the table service.
    EnsureCatAssetLoaders();
    if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (!animator) {
        engine::Log::Error(gameObject()->name + ": CatAniController has no Animator to play");
        return;
    }
    // The override wraps the controller the Animator has at this moment. It is kept here as well,
    // because AssignClip and ClipOf work on it for as long as the cat lives.
    overrideController = std::make_shared<engine::AnimatorOverrideController>(animator->controller());
    animator->SetOverrideController(overrideController);
    if (!catAnimationInitialize) catAnimationInitialize = GetComponent<CatAnimationInitialize>();
    if (!catAnimationInitialize) catAnimationInitialize = gameObject()->AddComponent<CatAnimationInitialize>();
    if (GameDataManager* data = Data()) catAnimationInitialize->InitializeAnimation(*overrideController, *data);
}

// The owner may set dataManager before Initialize to share its tables. Otherwise a component on
// the same object is used, and one is added when there is none.
GameDataManager* CatAniController::Data() {
    if (!dataManager) dataManager = GetComponent<GameDataManager>();
    if (!dataManager) dataManager = gameObject()->AddComponent<GameDataManager>();
    return dataManager;
}

std::shared_ptr<engine::AnimationClip> CatAniController::LoadClip(int clipId) {
    GameDataManager* data = Data();
    return data ? data->GetCatAnimationClip<engine::AnimationClip>(clipId) : nullptr;
}

// A clip that cannot be loaded leaves the state's earlier clip in place, so the state still has
// something to play.
void CatAniController::AssignClip(CatAnimation type, int clipId) {
    if (!overrideController) return;
    if (auto clip = LoadClip(clipId)) overrideController->Set(CatAnimationName(type), clip);
}

std::shared_ptr<engine::AnimationClip> CatAniController::ClipOf(CatAnimation type) const {
    return overrideController ? overrideController->Get(CatAnimationName(type)) : nullptr;
}

float CatAniController::GetClipLength(int clipId) {
    auto clip = LoadClip(clipId);
    return clip ? clip->length : 0.0f;
}

bool CatAniController::HasPendingEndReport() const {
    return engine::RoutineScheduler::IsRunning(_AnimationCompletedCoroutine);
}

void CatAniController::SetAnimationCompleteCallBack(CatAnimation type, float length) {
    // The report of an interrupted animation is cancelled here. Without this, the cat would be
    // told of an end that belongs to a state it has already left.
    if (_AnimationCompletedCoroutine) StopRoutine(_AnimationCompletedCoroutine);
    _AnimationCompletedCoroutine = StartRoutine(ReportEnd(type, length * 0.98f));
}

engine::Routine CatAniController::ReportEnd(CatAnimation type, float seconds) {
    co_await engine::EndOfFrame{};
    co_await engine::WaitSeconds{seconds};
    // The handle is emptied before the callback, because the callback usually plays the next
    // animation and stores a new handle. Emptied afterwards, it would wipe out that new handle;
    // not emptied at all, the next play would try to stop the routine that is still running.
    _AnimationCompletedCoroutine = {};
    ReportNow(type);
}

void CatAniController::ReportNow(CatAnimation type) {
    if (_onAnimationEndAct) _onAnimationEndAct(type);
}

void CatAniController::PlayCatAnimation(CatAnimation type, int clipId, int frameIndex) {
    std::string s = CatAnimationName(type);
    // The clip is assigned before it is measured, so that the length and frame count below belong
    // to the clip that will really play.
    if (clipId != -1) AssignClip(type, clipId);
    auto clip = ClipOf(type);
    // Without a clip the length is 0 and the end is still reported shortly after this frame, so
    // the cat goes on instead of waiting for ever.
    float length = clip ? clip->length : 0.0f;
    if (!clip) engine::Log::Warning(gameObject()->name + ": state " + s + " has no clip to play");
    SetAnimationCompleteCallBack(type, length);
    float frames = clip ? clip->length * clip->frameRate : 0.0f;
    // Converts a frame number into a share of the clip: frame 15 of a 2 s clip at 30 frames per
    // second is 15 / 60 = 0.25. A clip without frames starts at 0.
    float t = frames > 0.0f ? static_cast<float>(frameIndex) / frames : 0.0f;
    if (animator) animator->Play(s, 0, t);
    HideDummy();
    // The sound is asked for by clip id, so when the state kept its own clip the id is looked up
    // from the clip's name. If the table does not know the name, the id stays -1.
    if (clipId == -1 && clip) {
        if (GameDataManager* data = Data())
            if (auto id = data->GetClipId(clip->name)) clipId = *id;
    }
    PlaySound(clipId, t);
}

void CatAniController::PlayCatAnimation(float playTime) {
    SetAnimationCompleteCallBack(CatAnimation::Idle, playTime);
    if (animator) animator->Play(CatAnimationName(CatAnimation::Idle));
}

void CatAniController::PlayCatAnimation(int clipId, int count) {
    auto current = ClipOf(CatAnimation::IdleAction);
    const auto* table = Data() ? Data()->CatAniData() : nullptr;
    const auto* row = table ? table->GetExcelItem(clipId) : nullptr;
    // The clip is loaded again only when the state holds a different one, compared by name with
    // the table row.
    if (!current || !row || current->name != row->ClipName) AssignClip(CatAnimation::IdleAction, clipId);
    auto clip = ClipOf(CatAnimation::IdleAction);
    // The report covers all repeats: a 2 s clip played 3 times gives 6 s, reported after about
    // 5.88 s.
    SetAnimationCompleteCallBack(CatAnimation::IdleAction, (clip ? clip->length : 0.0f) * static_cast<float>(count));
    if (animator) animator->Play(CatAnimationName(CatAnimation::IdleAction));
    PlayDummyAnimation(clipId);
    PlaySound(clipId, 0.0f);
}

void CatAniController::PlayCatAnimation() {
    auto length = [this](CatAnimation t) {
        auto clip = ClipOf(t);
        return clip ? clip->length : 0.0f;
    };
    // Only the first of the three states is started here, but the report waits for the sum: clips
    // of 1, 2 and 1 s give 4 s. It is reported as Idle, which makes the cat choose its next action
    // straight away.
    float L = length(CatAnimation::ClickItchy) + length(CatAnimation::ClickItchyStay) +
              length(CatAnimation::ClickItchyEnd);
    SetAnimationCompleteCallBack(CatAnimation::Idle, L);
    if (animator) animator->Play(CatAnimationName(CatAnimation::ClickItchy));
    HideDummy();
    PlaySound(1018, 0.0f);
    // The sound of the second part is delayed until the first clip has almost run out.
    ExtendTools::SetTimeOut(
        this, TimerAction("PlayItchyStaySound", [this] { PlaySound(1016, 0.0f); }),
        length(CatAnimation::ClickItchy) * 0.98f);
}

void CatAniController::PlayInteractAnimation(int clipId) {
    AssignClip(CatAnimation::Interactive, clipId);
    if (animator) animator->SetTrigger("Interact");
    // The report comes 2 s after the trigger, whatever the length of the assigned clip.
    ExtendTools::SetTimeOut(
        this, TimerAction("ReportInteractive", [this] { ReportNow(CatAnimation::Interactive); }), 2.0f);
}

void CatAniController::PlayBathSoapAnimation() {
    if (animator) animator->SetTrigger("Soap");
    // After 4 s the soaping state is told to leave and the end is reported. CatController answers
    // BatheSoap with a further 1 s timer for the jump out of the tub.
    ExtendTools::SetTimeOut(this, TimerAction("SoapEnd", [this] {
                                if (animator) animator->SetTrigger("SoapEnd");
                                ReportNow(CatAnimation::BatheSoap);
                            }),
                            4.0f);
}

void CatAniController::PlayCatLeanScreen() {
    if (animator) animator->SetTrigger("Lean");
    // The lick starts at a random moment between 2 and 4.5 s, so it falls before the report at 6
    // s.
    ExtendTools::SetTimeOut(this, TimerAction("Lick", [this] {
                                if (animator) animator->SetTrigger("Lick");
                            }),
                            ExtendTools::RandomFloat(2.0f, 4.5f));
    ExtendTools::SetTimeOut(
        this, TimerAction("ReportLeanScreen", [this] { ReportNow(CatAnimation::LeanScreen); }), 6.0f);
}

// The position of the clip id in dummyIdleClips selects the prop: with the default ids, 1011 is at
// index 1 and shows dummys[1]. Clips that are not listed, and missing props, change nothing.
void CatAniController::PlayDummyAnimation(int clipId) {
    auto it = std::find(dummyIdleClips.begin(), dummyIdleClips.end(), clipId);
    if (it == dummyIdleClips.end()) return;
    size_t i = static_cast<size_t>(it - dummyIdleClips.begin());
    if (i >= dummys.size() || !dummys[i]) return;
    engine::Animator* prop = dummys[i];
    if (prop->gameObject()->activeSelf() && prop->enabled()) {
        // A prop that is already showing would just run on, so its current state is started again
        // from the beginning to match the cat's clip.
        prop->Play(prop->currentState(), 0, 0.0f);
    } else {
        prop->gameObject()->SetActive(true);
        prop->SetEnabled(true);
    }
}

void CatAniController::HideDummy() {
    for (auto* prop : dummys)
        if (prop) prop->gameObject()->SetActive(false);
}

void CatAniController::PlaySound(int clipId, float time) {
    if (_onSoundPlayAct) _onSoundPlayAct(std::to_string(clipId), 1.0f, 1, time);
}

void CatAniController::OnIdleActionComplete() { ReportNow(CatAnimation::IdleAction); }

void CatAniController::OnAnimationEvent(const std::string& functionName, const std::string&) {
    if (functionName == "OnIdleActionStart")
        OnIdleActionStart();
    else if (functionName == "OnIdleActionComplete")
        OnIdleActionComplete();
}

void CatAniController::OnDestroy() { _AnimationCompletedCoroutine = {}; }

void CatAniController::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    ctx.ReadList(fields, "dummys", dummys);
    // The list is read into a temporary first, so one of the wrong length is reported and leaves
    // the default ids untouched.
    std::vector<int> clips;
    if (ctx.ReadList(fields, "dummyIdleClips", clips)) {
        if (clips.size() != dummyIdleClips.size())
            ctx.Fail("dummyIdleClips", "expected 3 clip ids");
        else
            std::copy(clips.begin(), clips.end(), dummyIdleClips.begin());
    }
    ctx.ReadRef(fields, "animator", animator);
    ctx.ReadRef(fields, "catAnimationInitialize", catAnimationInitialize);
}
