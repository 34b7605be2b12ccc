#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class GameObject;
}  // namespace engine

namespace OrbVolley {

// The level map ("LevelScreen"): one button per level ("LevelButtons/Level<n>"), showing the current
// level, the completed ones (with their stars) and the locked ones; an avatar over the current
// level; the start popup of a level and the way into the game scene. Its back button leads home.
class LevelScreen : public engine::Component {
public:
    int numLevels = 15;

    void Start() override;
    void OnLevelButton(int level);
    void Play(int level);
    void Refresh();
    // The lives popup: lives, when the next comes back, and a refill for the game's coins.
    void OpenLivesPopup();

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine MoveAvatar(int from, int to);
    engine::GameObject* ButtonOf(int level) const;
    engine::GameObject* popup_ = nullptr;
};

}  // namespace OrbVolley
