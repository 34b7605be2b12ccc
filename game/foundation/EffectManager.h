#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/GiftBoxType.h"

namespace engine {
class FieldContext;
}

// The house's effects played at a chosen spot: one particle system per gift box type and one for
// picked-up rubbish. Each is moved to the spot and played from the start, so one of a kind shows at
// a time. Effects the scene does not name are built in code when the manager wakes.
class EffectManager : public engine::Singleton<EffectManager> {
public:
    static constexpr float kRubbishLift = 0.15f;

    std::vector<engine::Handle<engine::ParticleSystem>> giftBoxOpenEffects;  // by GiftBoxType
    engine::Handle<engine::ParticleSystem> pickRubbishEffect;

    void PlayGiftBoxOpenEffect(const glm::vec3& pos, GiftBoxType type);
    // At `pos` raised by kRubbishLift.
    void PlayPickRubbishEffect(const glm::vec3& pos);

    void Awake() override;
    // "giftBoxOpenEffects": [refs to particle systems, by type], "pickRubbishEffect": ref.
    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);
};
