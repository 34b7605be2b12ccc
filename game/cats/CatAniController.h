#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/cats/CatAnimation.h"

namespace engine {
class Animator;
class AnimationClip;
class AnimatorOverrideController;
}  // namespace engine
class CatAnimationInitialize;
class GameDataManager;

// Plays the cat's animation state machine: assigns the clip of a state from the clip table at run
// time, starts a state from a frame, measures the clip, reports the end of what it played to the cat
// (by its CatAnimation type) and asks for the clip's sound.
class CatAniController : public engine::Component, public engine::AnimationEventReceiver {
public:
    using AnimationEndAct = std::function<void(CatAnimation)>;
    // clip id as decimal text, volume, play count, start position as a share of the clip
    using SoundPlayAct = std::function<void(const std::string&, float, int, float)>;

    // Extra animated props shown with some idle clips; index i belongs to dummyIdleClips[i].
    std::vector<engine::Animator*> dummys;
    std::array<int, 3> dummyIdleClips{1010, 1011, 1012};
    engine::Animator* animator = nullptr;
    std::shared_ptr<engine::AnimatorOverrideController> overrideController;
    CatAnimationInitialize* catAnimationInitialize = nullptr;
    // The table service the clips come from; when unset, the controller makes its own.
    GameDataManager* dataManager = nullptr;

    void Initialize(AnimationEndAct _onAnimationEndAct, SoundPlayAct _onSoundPlayAct);

    // State `type` with clip `clipId` (-1 keeps the state's clip) from frame `frameIndex`.
    void PlayCatAnimation(CatAnimation type, int clipId = -1, int frameIndex = 0);
    // Plain idle for `playTime` seconds.
    void PlayCatAnimation(float playTime);
    // Idle action: clip `clipId` repeated `count` times.
    void PlayCatAnimation(int clipId, int count);
    // The itchy tap reaction (reported as Idle when it ends).
    void PlayCatAnimation();

    void PlayInteractAnimation(int clipId);
    void PlayBathSoapAnimation();
    void PlayCatLeanScreen();

    void PlayDummyAnimation(int clipId);
    void HideDummy();
    void PlaySound(int clipId, float time);
    // Replaces the pending end report with `type` after the end of this frame + length × 0.98 s.
    void SetAnimationCompleteCallBack(CatAnimation type, float length);

    // Animation event targets of idle action clips.
    void OnIdleActionStart() {}
    void OnIdleActionComplete();
    void OnAnimationEvent(const std::string& functionName, const std::string& parameter) override;

    // The clip assigned to a state now; nullptr when none.
    std::shared_ptr<engine::AnimationClip> ClipOf(CatAnimation type) const;
    // Length in seconds of clip row `clipId`; 0 when the row or clip is missing.
    float GetClipLength(int clipId);
    // Whether an end report is waiting.
    bool HasPendingEndReport() const;

    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);
    void OnDestroy() override;

private:
    GameDataManager* Data();
    std::shared_ptr<engine::AnimationClip> LoadClip(int clipId);
    void AssignClip(CatAnimation type, int clipId);
    engine::Routine ReportEnd(CatAnimation type, float seconds);
    void ReportNow(CatAnimation type);

    AnimationEndAct _onAnimationEndAct;
    SoundPlayAct _onSoundPlayAct;
    engine::RoutineHandle _AnimationCompletedCoroutine;
};
