/*
 * Runs one current state per controller layer and advances them all each frame. Update takes the
 * layers in order, and UpdateLayer checks transitions, moves the clock, fires the events passed
 * and poses the targets, so a later layer blends over what earlier ones have just written. A
 * change of state goes through Enter, which picks the clip, poses it and then calls the state's
 * behaviours. Triggers and bools belong to the whole machine, so the lowest layer with a matching
 * transition uses up a trigger.
 */
#include "Animator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// currentState returns a reference, so an unknown layer needs a string that outlives the call.
const std::string kNoState;
}

// Clips are looked up through `overrides_`, so a different controller needs a new override object;
// one already made for this controller is kept with its replacements.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    if (!overrides_ || overrides_->runtimeController() != controller_)
        overrides_ = std::make_shared<AnimatorOverrideController>(controller_);
    FitLayers();
}

void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides) {
    overrides_ = std::move(overrides);
    if (overrides_) controller_ = overrides_->runtimeController();
    FitLayers();
    // Running states change clip but keep their time, and the pose follows at the next update.
    // Null overrides leave the controller in place and the layers without clips.
    for (size_t i = 0; i < layers_.size(); ++i)
        if (!layers_[i].state.empty()) layers_[i].clip = ClipOf(layers_[i].state, static_cast<int>(i));
}

// A new controller keeps the states running on the layers it shares with the old one; its further
// layers start at their default states.
void Animator::FitLayers() {
    if (!controller_) return;
    // An empty base state means nothing has been entered yet, so there is no running state to
    // keep.
    if (layers_.empty() || layers_.front().state.empty()) {
        ResetLayers();
        return;
    }
    size_t old = layers_.size(), count = static_cast<size_t>(controller_->layerCount());
    layers_.resize(count);
    for (size_t i = old; i < count; ++i) {
        // Layer 0 is the controller's own base machine, so layer i is found at `layers[i - 1]`.
        // `old` is at least 1 here, which keeps the index from going below zero.
        layers_[i].weight = std::clamp(controller_->layers[i - 1].weight, 0.0f, 1.0f);
        Enter(static_cast<int>(i), controller_->layers[i - 1].defaultState, 0.0f);
    }
}

// Every layer back at its default state and its starting weight.
void Animator::ResetLayers() {
    layers_.assign(static_cast<size_t>(controller_->layerCount()), LayerRun{});
    // Weights come before any Enter, because Enter poses with them and a behaviour may change
    // them; set afterwards, they would undo that change.
    for (size_t i = 1; i < layers_.size(); ++i)
        layers_[i].weight = std::clamp(controller_->layers[i - 1].weight, 0.0f, 1.0f);
    for (int i = 0; i < controller_->layerCount(); ++i)
        Enter(
            i,
            i == 0 ? controller_->defaultState : controller_->layers[static_cast<size_t>(i - 1)].defaultState,
            0.0f);
}

std::shared_ptr<AnimationClip> Animator::ClipOf(const std::string& stateName, int layer) const {
    return overrides_ ? overrides_->Get(stateName, layer) : nullptr;
}

const std::string& Animator::currentState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return kNoState;
    return layers_[static_cast<size_t>(layer)].state;
}

std::shared_ptr<AnimationClip> Animator::currentClip() const {
    return layers_.empty() ? nullptr : layers_.front().clip;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return;
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Playing the current state restarts it. The share is scaled by the clip's length, so 0.25 of a
// 1.2 s clip starts at 0.3 s; a state without a clip starts at 0.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!controller_ || layer < 0 || layer >= layerCount() || !controller_->FindState(stateName, layer))
        return;
    auto clip = ClipOf(stateName, layer);
    float length = clip ? clip->length : 0.0f;
    Enter(layer, stateName, normalizedTime * length);
}

void Animator::Enter(int layer, const std::string& stateName, float seconds) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    run.state = stateName;
    run.clip = ClipOf(stateName, layer);
    run.time = seconds;
    if (run.clip) {
        FireEvents(run, seconds - 1e-6f, seconds);  // events at the very start position fire as it begins
        ApplyPose(layer, run.time);
    }
    const auto* state = controller_->FindState(stateName, layer);
    if (!state) return;
    auto behaviours = state->behaviours;  // a behaviour may swap the controller
    for (auto& b : behaviours) b->OnStateEnter(*this, stateName, layer);
}

// A trigger stays set until a transition takes it or ResetTrigger removes it, even when the layers
// are reset. Setting it twice before then counts once.
void Animator::SetTrigger(const std::string& trigger) {
    triggers_.insert(trigger);
}
void Animator::ResetTrigger(const std::string& trigger) {
    triggers_.erase(trigger);
}
void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
}
// A name that was never set reads as false, so a transition waiting for false can match it.
bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::normalizedTime() const {
    if (layers_.empty()) return 0.0f;
    const LayerRun& run = layers_.front();
    if (!run.clip || run.clip->length <= 0) return 0.0f;
    return run.time / run.clip->length;
}

void Animator::OnEnable() {
    // A machine switched on starts over from its default states.
    if (controller_) ResetLayers();
}

const std::vector<AnimatorController::Transition>& Animator::TransitionsOf(int layer) const {
    return layer == 0 ? controller_->transitions
                      : controller_->layers[static_cast<size_t>(layer - 1)].transitions;
}

// The first match in list order wins, with at most one transition per call. A bool stays set, so a
// transition into the current state is skipped or it would restart every frame; a trigger is used
// up and may restart its own state.
void Animator::CheckTransitions(int layer) {
    const std::string& current = layers_[static_cast<size_t>(layer)].state;
    for (auto& t : TransitionsOf(layer)) {
        if (t.from != "*" && t.from != current) continue;
        if (!t.trigger.empty()) {
            if (!triggers_.count(t.trigger)) continue;
            triggers_.erase(t.trigger);
        } else if (!t.boolName.empty()) {
            if (GetBool(t.boolName) != t.boolValue || current == t.to) continue;
        } else {
            continue;
        }
        Enter(layer, t.to, 0.0f);
        // Stop here: Enter has changed the state `current` refers to, and a behaviour may have
        // replaced the list being walked.
        return;
    }
}

// The window excludes `from` and includes `to`: steps of 0 to 0.4 and 0.4 to 0.8 call an event at
// 0.4 once.
void Animator::FireEvents(const LayerRun& run, float from, float to) {
    if (!run.clip || !gameObject()) return;
    // A receiver may change the state and so replace `run.clip`; this copy keeps the events alive
    // during the loop.
    auto clip = run.clip;
    for (auto& e : clip->events) {
        if (e.time <= from || e.time > to) continue;
        // Walks a copy of the list, since a receiver may add or remove components.
        for (auto& c : std::vector(gameObject()->components()))
            if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get()); r && !c->IsDestroyed())
                r->OnAnimationEvent(e.functionName, e.stringParameter);
    }
}

// `targets` and `turns` match the clip's tracks by index, so a new clip rebuilds both. `boundClip`
// owns its clip, so a later clip cannot turn up at the same address and pass for the old one.
void Animator::BindTracks(LayerRun& run) {
    const auto& tracks = run.clip->tracks;
    if (run.boundClip != run.clip) {
        run.boundClip = run.clip;
        run.targets.assign(tracks.size(), Handle<GameObject>());
        run.turns.assign(tracks.size(), LayerRun::Turn{});
    }
    for (size_t i = 0; i < tracks.size(); ++i)
        if (!run.targets[i])
            run.targets[i] = tracks[i].path.empty() ? gameObject() : gameObject()->FindChild(tracks[i].path);
}

void Animator::ApplyPose(int layer, float seconds) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    if (!run.clip || !gameObject()) return;
    float w = layer == 0 ? 1.0f : run.weight;
    if (w <= 0.0f) return;
    BindTracks(run);
    for (size_t i = 0; i < run.clip->tracks.size(); ++i) {
        const AnimationTrack& track = run.clip->tracks[i];
        GameObject* target = run.targets[i].Get();
        if (!target) continue;
        glm::vec3 v = track.Evaluate(seconds);
        Transform& t = target->transform();
        switch (track.property) {
            case AnimationTrack::Property::Position:
                // Blends from the value the object holds now: 2 with a clip value of 4 at weight
                // 0.25 becomes 2.5.
                t.localPosition = glm::mix(t.localPosition, v, w);
                break;
            case AnimationTrack::Property::Rotation: {
                auto& turn = run.turns[i];
                // An exact bitwise comparison, so even the smallest change of angle makes a new
                // quaternion.
                if (!turn.made || std::memcmp(&turn.degrees, &v, sizeof v) != 0)
                    turn = {true, v, Transform::EulerToQuat(v)};
                t.localRotation = w >= 1.0f ? turn.rotation : glm::slerp(t.localRotation, turn.rotation, w);
                break;
            }
            case AnimationTrack::Property::Scale:
                t.localScale = glm::mix(t.localScale, v, w);
                break;
        }
    }
}

void Animator::UpdateLayer(int layer, float deltaTime) {
    CheckTransitions(layer);
    // Fetched after the transition check, so a state just entered is the one that advances this
    // frame.
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    const auto* state = controller_->FindState(run.state, layer);
    float dt = deltaTime * speed * (state ? state->speed : 1.0f);
    // A state without a clip has no end, so its follow-up is not taken here.
    if (!run.clip) {
        run.time += dt;
        return;
    }
    float before = run.time;
    run.time += dt;
    float length = run.clip->length;
    if (run.clip->loop) {
        // Fire the events passed, wrapping as often as the step crosses the end.
        float from = std::fmod(before, length), to = from + dt;
        // With a length of 1, a time of 2.9 and a step of 0.3, this fires 0.9 to 1, then from just
        // below 0 to 0.2, so events at 0 are included after a wrap. `run.time` itself keeps
        // growing.
        while (to > length) {
            FireEvents(run, from, length);
            from = -1e-6f;
            to -= length;
        }
        FireEvents(run, from, to);
        ApplyPose(layer, std::fmod(run.time, length));
        return;
    }
    // Once the clip has ended, `before` is no longer below the length, so the window is empty and
    // a held pose fires nothing.
    FireEvents(run, before, std::min(run.time, length));
    // The name check catches a receiver that moved the layer to another state during FireEvents;
    // the old state's follow-up then no longer applies.
    if (run.time >= length && state && !state->next.empty() && run.state == state->name) {
        // Time past the end carries over: a 1 s clip reaching 1.05 s puts the next state at 0.05
        // s.
        float over = run.time - length;
        ApplyPose(layer, length);  // the clip ends on its last pose; the next may leave parts where they are
        Enter(layer, state->next, 0.0f);
        // Fetched again because a behaviour called by Enter may resize `layers_`, which can leave
        // `run` dangling.
        LayerRun& next = layers_[static_cast<size_t>(layer)];
        next.time = 0.0f;
        if (over > 0 && next.clip) {
            FireEvents(next, -1e-6f, over);
            next.time = over;
        }
        ApplyPose(layer, next.time);
        return;
    }
    ApplyPose(layer, std::min(run.time, length));
}

void Animator::Update() {
    if (!controller_ || layers_.empty() || layers_.front().state.empty()) return;
    float dt = Time::deltaTime();
    // The count is read again on each pass, as a behaviour may swap in a controller with a
    // different number of layers.
    for (int i = 0; i < layerCount(); ++i) UpdateLayer(i, dt);
}

}  // namespace engine
