#pragma once
#include <memory>

#include "engine/render/ParticleSystem.h"
#include "game/foundation/GiftBoxType.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

// The game's particle effects, built in code: each call makes a child object of `parent` carrying one
// ParticleSystem that waits to be played (no loop, not playing on awake). Sizes are in world units
// of the scene the effect belongs to: the house's items are a few tenths of a unit across, the water
// park's pets about one unit.
class ParticleEffects {
public:
    // Sparkles bursting out of an opened gift box: gold and white for a normal box, coin gold for a
    // coin box, red turning green for a Christmas box.
    static engine::ParticleSystem* GiftBoxSparkle(engine::GameObject* parent, GiftBoxType type);
    // A small puff of grey-brown dust where rubbish was picked up.
    static engine::ParticleSystem* RubbishDust(engine::GameObject* parent);

    // Water park: a wide swirl of bubbles between scenes.
    static engine::ParticleSystem* Transition(engine::GameObject* parent);
    // Water park: a white-blue puff where a pet vanishes.
    static engine::ParticleSystem* DisappearPuff(engine::GameObject* parent);
    // Water park: droplets jumping up where the water was touched.
    static engine::ParticleSystem* WaterSplash(engine::GameObject* parent);
    // Water park: golden stars for praise.
    static engine::ParticleSystem* PraiseStars(engine::GameObject* parent);
    // Water park: confetti raining down after a football goal.
    static engine::ParticleSystem* Confetti(engine::GameObject* parent);

    // Moves `effect` to `position` and plays it from the start; what it showed before is gone.
    static void PlayAt(engine::ParticleSystem* effect, const glm::vec3& position);
    // Plays `effect` from the start where it stands.
    static void Restart(engine::ParticleSystem* effect);

    // The pictures the effects draw (made once).
    static std::shared_ptr<engine::Texture> StarTexture();
    static std::shared_ptr<engine::Texture> TwinkleTexture();
    static std::shared_ptr<engine::Texture> ConfettiTexture();
};
