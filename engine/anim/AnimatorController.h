#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AnimationClip.h"
#include "StateMachineBehaviour.h"

namespace engine {

// A state machine asset: named states, each with a default clip, an optional follow-up state
// entered when the clip has played through, and trigger or bool transitions.
//
// Document form ("Animators/<name>.json"):
//   {"defaultState": "Idle",
//    "states": [{"name": "SleepBedDonut", "clip": "sleep_down", "next": "SleepBedDonutStay", "speed": 1}],
//    "transitions": [{"from": "BatheStay", "trigger": "Soap", "to": "BatheSoap"},
//                    {"from": "*", "trigger": "Interact", "to": "Interactive"},
//                    {"from": "Walk", "bool": "moving", "value": false, "to": "Idle"}]}
// A state's clip may be empty ("no default"): it gets one from an override before it is played.
//
// Further layers, each its own state machine over the same object, come under "layers":
//   "layers": [{"name": "UpperBody", "weight": 0, "defaultState": "Empty", "states": [...],
//               "transitions": [...]}]
// The top-level states are layer 0 (weight 1); "layers" are 1, 2, ... Every frame each layer poses the
// object in turn, blended over what the layers before it posed by its weight, so later layers
// override (weight 1) or blend (0..1) and a layer of weight 0 shows nothing. Triggers and bools are
// shared by all layers; a trigger is used up by the first layer that takes a transition on it.
// A state may list behaviours called as it is entered (see StateMachineBehaviour):
//   {"name": "Sit", "behaviours": [{"type": "ControlLayerBehaviour", "layers": [...]}]}
class AnimatorController {
public:
    struct State {
        std::string name;
        std::string clip;  // clip resource name under "Clips/", may be empty
        std::string next;  // follow-up state, may be empty
        float speed = 1.0f;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };
    struct Transition {
        std::string from;  // a state name or "*" for any state
        std::string to;
        std::string trigger;   // fires on this trigger, or
        std::string boolName;  // when this bool has `boolValue`
        bool boolValue = true;
    };

    struct Layer {
        std::string name;
        float weight = 0.0f;  // at start
        std::string defaultState;
        std::vector<State> states;
        std::vector<Transition> transitions;
        const State* FindState(const std::string& stateName) const;
    };

    std::string name;
    // Layer 0, the base layer.
    std::string defaultState;
    std::vector<State> states;
    std::vector<Transition> transitions;
    // Layers 1, 2, ... over the base layer.
    std::vector<Layer> layers;

    // A state of the base layer.
    const State* FindState(const std::string& stateName) const;
    // A state of layer `layer` (0 = base); nullptr when either is unknown.
    const State* FindState(const std::string& stateName, int layer) const;
    int layerCount() const { return 1 + static_cast<int>(layers.size()); }
    // -1 when no layer has that name; the base layer is "Base Layer".
    int GetLayerIndex(const std::string& layerName) const;

    static std::shared_ptr<AnimatorController> FromJson(const std::string& name, const std::string& text,
                                                        std::string& error);
    static std::shared_ptr<AnimatorController> Load(const std::string& resourcePath);
};

// Clips laid over a controller's states, per state name.
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<AnimatorController> base) : base_(std::move(base)) {}
    const std::shared_ptr<AnimatorController>& runtimeController() const { return base_; }
    void Set(const std::string& stateName, std::shared_ptr<AnimationClip> clip) {
        clips_[stateName] = std::move(clip);
    }
    // The override if set, else the default clip of the state of that name in `layer` (loaded on first
    // use), else nothing.
    std::shared_ptr<AnimationClip> Get(const std::string& stateName, int layer = 0) const;

private:
    std::shared_ptr<AnimatorController> base_;
    std::map<std::string, std::shared_ptr<AnimationClip>> clips_;
};

}  // namespace engine
