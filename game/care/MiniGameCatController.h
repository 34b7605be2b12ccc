#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Collider;
class FieldContext;
}  // namespace engine
class CatSkinController;

// The cat of the care close-up: the house's cat model in the looks and worn items of the chosen
// cat, with one animation controller per care activity.
class MiniGameCatController : public engine::Component {
public:
    static constexpr float kCloseUpScale = 3.45f;
    engine::Animator* animator = nullptr;
    std::vector<std::string> animatorControllers;  // by care activity id
    CatSkinController* skinController = nullptr;
    engine::Collider* boxCollider = nullptr;

    void RefreshCatSkin(int catId);
    void SetAnimationController(int index);
    // The cat can be touched only in the medical check.
    void SwitchCollider(bool on);

    void Awake() override { SwitchCollider(false); }

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
