#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AnimationClip.h"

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
class AnimatorController {
public:
    struct State {
        std::string name;
        std::string clip;       // clip resource name under "Clips/", may be empty
        std::string next;       // follow-up state, may be empty
        float speed = 1.0f;
    };
    struct Transition {
        std::string from;  // a state name or "*" for any state
        std::string to;
        std::string trigger;  // fires on this trigger, or
        std::string boolName;  // when this bool has `boolValue`
        bool boolValue = true;
    };

    std::string name;
    std::string defaultState;
    std::vector<State> states;
    std::vector<Transition> transitions;

    const State* FindState(const std::string& stateName) const;

    static std::shared_ptr<AnimatorController> FromJson(const std::string& name, const std::string& text,
                                                        std::string& error);
    static std::shared_ptr<AnimatorController> Load(const std::string& resourcePath);
};

// Clips laid over a controller's states, per state name.
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<AnimatorController> base) : base_(std::move(base)) {}
    const std::shared_ptr<AnimatorController>& runtimeController() const { return base_; }
    void Set(const std::string& stateName, std::shared_ptr<AnimationClip> clip) { clips_[stateName] = std::move(clip); }
    // The override if set, else the state's default clip (loaded on first use), else nothing.
    std::shared_ptr<AnimationClip> Get(const std::string& stateName) const;

private:
    std::shared_ptr<AnimatorController> base_;
    std::map<std::string, std::shared_ptr<AnimationClip>> clips_;
};

}  // namespace engine
