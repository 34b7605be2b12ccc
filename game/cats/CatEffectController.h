#pragma once
#include "engine/assets/FieldContext.h"
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

// The cat's particle effects: dizzy stars after a hard tap, dirt while it wants a bath, hearts while
// it licks the screen.
class CatEffectController : public engine::Component {
public:
    engine::Transform* catBody = nullptr;  // the cat's root bone: where the cat is
    engine::ParticleSystem* dizzyEffect = nullptr;
    engine::ParticleSystem* dirtyEffect = nullptr;
    engine::ParticleSystem* loveEffect = nullptr;
    bool fllow = false;  // the dizzy effect follows the cat

    void SwitchDirtyEffect(bool play);
    void SwitchLoveEffect(bool play);
    // Plays the dizzy effect and lets it follow the cat for 4 seconds.
    void PlayDizzyEffect();

    void LateUpdate() override;
    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);

private:
    void StopFollow();
    static void Switch(engine::ParticleSystem* effect, bool play);
    bool dizzyPinned_ = false;
    glm::vec3 dizzyRest_{0.0f};
};
