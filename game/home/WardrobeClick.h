#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "OnMouseDO.h"

namespace engine {
class Animator;
class FieldContext;
class Outline;
}  // namespace engine

// The wardrobe (the object named "衣柜"): the way into dress-up by a tap, or by dropping a carried cat
// into it, once the player is back from a first arcade game. Its curtain opens and closes with the
// main panel's progress buttons.
class WardrobeClick : public OnMouseDO {
public:
    engine::Animator* animator = nullptr;
    engine::Outline* Highlighter = nullptr;

    static constexpr float kFadeSeconds = 0.25f;

    // The one way from the wardrobe into dress-up (catId -1: no cat chosen), filled in by dress-up.
    // While it is empty the wardrobe stays shut: taps only give their press feedback.
    static inline std::function<void(int catId)> enterDress;

    void Awake() override;
    void OnMouseUpAsButtonHandler() override;
    // A carried cat was let go over the wardrobe.
    void CatTriggerWardrobe(int catId);
    void SwitchCurtainState(bool open);
    // While a carried cat is over the wardrobe.
    void SwitchHighlighting(bool open);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    // Whether dress-up can be entered here now.
    static bool Usable();
    // Into dress-up (counted), when it can be entered: the one call of `enterDress`.
    void EnterDress(int catId);
    void PressFeedback();
};
