#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
//
// Layers: every layer of the controller runs its own current state at the same time. Each frame the
// base layer poses first, then each further layer in order blends its pose over the result by its
// weight (1 overrides, 0 leaves the object as the layers before it posed it). The events of a layer
// fire whatever its weight. Entering a state calls its behaviours' OnStateEnter, which may change
// layer weights. Functions without a layer argument mean the base layer.
class Animator : public Component {
public:
    float speed = 1.0f;

    void SetController(std::shared_ptr<AnimatorController> controller);
    void SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides);
    const std::shared_ptr<AnimatorOverrideController>& overrideController() const { return overrides_; }
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

    // Starts `stateName` of `layer` from `normalizedTime` (0..1 of its clip). Unknown states and layers
    // are ignored.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // 0 for unknown layers; the base layer always has weight 1.
    float GetLayerWeight(int layer) const;
    // Clamped to 0..1; ignored for the base layer and unknown layers.
    void SetLayerWeight(int layer, float weight);

    const std::string& currentState() const { return currentState(0); }
    // Empty for an unknown layer.
    const std::string& currentState(int layer) const;
    bool IsInState(const std::string& name) const { return currentState() == name; }
    // Time in the current state as a share of its clip (grows past 1 for loops).
    float normalizedTime() const;
    std::shared_ptr<AnimationClip> currentClip() const;
    std::shared_ptr<AnimationClip> ClipOf(const std::string& stateName, int layer = 0) const;

    void OnEnable() override;
    void Update() override;

private:
    struct LayerRun {
        std::string state;
        std::shared_ptr<AnimationClip> clip;
        float time = 0.0f;  // seconds into the state
        float weight = 1.0f;
        // The object each track of `clip` moves, found once per clip (a missing one is looked for again).
        std::shared_ptr<AnimationClip> boundClip;
        std::vector<Handle<GameObject>> targets;
        // Each rotation track's last angles and the turn made of them (a held pose turns no angles again).
        struct Turn {
            bool made = false;
            glm::vec3 degrees{0.0f};
            glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        };
        std::vector<Turn> turns;
    };
    void BindTracks(LayerRun& run);
    void ResetLayers();
    void FitLayers();
    void Enter(int layer, const std::string& stateName, float seconds);
    void CheckTransitions(int layer);
    void FireEvents(const LayerRun& run, float from, float to);
    void ApplyPose(int layer, float seconds);
    void UpdateLayer(int layer, float deltaTime);
    const std::vector<AnimatorController::Transition>& TransitionsOf(int layer) const;

    std::shared_ptr<AnimatorController> controller_;
    std::shared_ptr<AnimatorOverrideController> overrides_;
    std::vector<LayerRun> layers_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
};

}  // namespace engine
