#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

// Components on an animated object that want the clips' events implement this.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& functionName, const std::string& parameter) = 0;
};

// Plays an AnimatorController on its object: the current state's clip advances with frame time, its
// events fire as they are passed, its tracks pose the object's children, and at the clip's end the
// state moves to its follow-up (or loops, or holds its last pose).
class Animator : public Component {
public:
    float speed = 1.0f;

    void SetController(std::shared_ptr<AnimatorController> controller);
    void SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides);
    const std::shared_ptr<AnimatorOverrideController>& overrideController() const { return overrides_; }
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

    // Starts `stateName` from `normalizedTime` (0..1 of its clip). Unknown states are ignored.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    const std::string& currentState() const { return state_; }
    bool IsInState(const std::string& name) const { return state_ == name; }
    // Time in the current state as a share of its clip (grows past 1 for loops).
    float normalizedTime() const;
    std::shared_ptr<AnimationClip> currentClip() const { return clip_; }
    std::shared_ptr<AnimationClip> ClipOf(const std::string& stateName) const;

    void OnEnable() override;
    void Update() override;

private:
    void Enter(const std::string& stateName, float seconds);
    void CheckTransitions();
    void FireEvents(float from, float to);
    void ApplyPose(float seconds);

    std::shared_ptr<AnimatorController> controller_;
    std::shared_ptr<AnimatorOverrideController> overrides_;
    std::string state_;
    std::shared_ptr<AnimationClip> clip_;
    float time_ = 0.0f;  // seconds into the state
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
};

}  // namespace engine
