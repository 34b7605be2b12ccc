/*
 * Runs one state at a time, measured by time_ in seconds. Update takes at most one transition,
 * advances time_, fires the events in the span just crossed and then writes the pose. Enter is the
 * one place that changes state_, and it picks the clip and start time with it. Clips come through
 * the override layer, which SetController creates when there is none for its controller.
 */
#include "Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    // Overrides are kept only if they were built on this same controller, since they are keyed by
    // its state names.
    if (!overrides_ || overrides_->runtimeController() != controller_)
        overrides_ = std::make_shared<AnimatorOverrideController>(controller_);
    if (controller_ && state_.empty()) Enter(controller_->defaultState, 0.0f);
}

void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides) {
    overrides_ = std::move(overrides);
    if (overrides_) controller_ = overrides_->runtimeController();
    // Only the clip changes here; time_ stays, so the new clip carries on from the same second.
    if (!state_.empty()) clip_ = ClipOf(state_);
}

std::shared_ptr<AnimationClip> Animator::ClipOf(const std::string& stateName) const {
    return overrides_ ? overrides_->Get(stateName) : nullptr;
}

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    if (!controller_ || !controller_->FindState(stateName)) return;
    auto clip = ClipOf(stateName);
    float length = clip ? clip->length : 0.0f;
    Enter(stateName, normalizedTime * length);
}

void Animator::Enter(const std::string& stateName, float seconds) {
    state_ = stateName;
    clip_ = ClipOf(stateName);
    time_ = seconds;
    if (clip_) {
        FireEvents(seconds - 1e-6f, seconds);  // events at the very start position fire as it begins
        ApplyPose(time_);
    }
}

void Animator::SetTrigger(const std::string& trigger) { triggers_.insert(trigger); }
void Animator::ResetTrigger(const std::string& trigger) { triggers_.erase(trigger); }
void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }
bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::normalizedTime() const {
    if (!clip_ || clip_->length <= 0) return 0.0f;
    return time_ / clip_->length;
}

void Animator::OnEnable() {
    // A machine switched on starts over from its default state.
    if (controller_) Enter(controller_->defaultState, 0.0f);
}

void Animator::CheckTransitions() {
    if (!controller_) return;
    // The first match in document order wins, and its trigger is used up. A trigger no rule
    // accepts in this state stays set for a later one.
    for (auto& t : controller_->transitions) {
        if (t.from != "*" && t.from != state_) continue;
        if (!t.trigger.empty()) {
            if (!triggers_.count(t.trigger)) continue;
            triggers_.erase(t.trigger);
        } else if (!t.boolName.empty()) {
            // A bool stays set after use, so without the state_ == t.to test the state would
            // restart on each Update.
            if (GetBool(t.boolName) != t.boolValue || state_ == t.to) continue;
        } else {
            continue;
        }
        Enter(t.to, 0.0f);
        return;
    }
}

void Animator::FireEvents(float from, float to) {
    if (!clip_ || !gameObject()) return;
    // A receiver may call Play and replace clip_, so this copy keeps the event list alive during
    // the loop.
    auto clip = clip_;
    for (auto& e : clip->events) {
        if (e.time <= from || e.time > to) continue;
        for (auto& c : std::vector(gameObject()->components()))
            if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get()); r && !c->IsDestroyed())
                r->OnAnimationEvent(e.functionName, e.stringParameter);
    }
}

void Animator::ApplyPose(float seconds) {
    if (!clip_ || !gameObject()) return;
    for (auto& track : clip_->tracks) {
        GameObject* target = track.path.empty() ? gameObject() : gameObject()->FindChild(track.path);
        if (!target) continue;
        glm::vec3 v = track.Evaluate(seconds);
        Transform& t = target->transform();
        switch (track.property) {
            case AnimationTrack::Property::Position: t.localPosition = v; break;
            case AnimationTrack::Property::Rotation: t.SetLocalEulerAngles(v); break;
            case AnimationTrack::Property::Scale: t.localScale = v; break;
        }
    }
}

void Animator::Update() {
    if (!controller_ || state_.empty()) return;
    CheckTransitions();
    const auto* state = controller_->FindState(state_);
    float dt = Time::deltaTime() * speed * (state ? state->speed : 1.0f);
    // Without a clip there is no end to reach, so next is not followed.
    if (!clip_) {
        time_ += dt;
        return;
    }
    float before = time_;
    time_ += dt;
    float length = clip_->length;
    if (clip_->loop) {
        // Fire the events passed, wrapping as often as the step crosses the end.
        float from = std::fmod(before, length), to = from + dt;
        // With length 1, from 0.9 and dt 0.3, this fires (0.9, 1], then the call after the loop
        // fires from just below 0 to 0.2. The lower bound is exclusive, so starting below 0 takes
        // in an event at 0.
        while (to > length) {
            FireEvents(from, length);
            from = -1e-6f;
            to -= length;
        }
        FireEvents(from, to);
        ApplyPose(std::fmod(time_, length));
        return;
    }
    FireEvents(before, std::min(time_, length));
    // A receiver of the events above may have changed the state; the name check then drops the old
    // follow-up.
    if (time_ >= length && state && !state->next.empty() && state_ == state->name) {
        // The overshoot carries over: a 1.2 s clip at 1.25 s starts the next clip at 0.05 s.
        float over = time_ - length;
        ApplyPose(length);  // the clip ends on its last pose; the next may leave parts where they are
        Enter(state->next, 0.0f);
        time_ = 0.0f;
        if (over > 0 && clip_) {
            FireEvents(-1e-6f, over);
            time_ = over;
        }
        ApplyPose(time_);
        return;
    }
    ApplyPose(std::min(time_, length));
}

}  // namespace engine
