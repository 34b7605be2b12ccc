/*
 * Fills in the house's missing effects on waking, then replays them on request at a given
 * position. The play methods only look up a handle and pass it to ParticleEffects::PlayAt.
 * ReadFields supplies the scene's own effects, and Awake leaves those in place.
 */
#include "EffectManager.h"

#include "engine/assets/FieldContext.h"
#include "game/foundation/ParticleEffects.h"

void EffectManager::Awake() {
    engine::Singleton<EffectManager>::Awake();
    constexpr int kTypes = 3;
    // Only grows the list: one authored entry becomes three, the last two empty and built below.
    if (giftBoxOpenEffects.size() < kTypes) giftBoxOpenEffects.resize(kTypes);
    for (int type = 0; type < kTypes; ++type)
        if (!giftBoxOpenEffects[type])
            giftBoxOpenEffects[type] =
                ParticleEffects::GiftBoxSparkle(gameObject(), static_cast<GiftBoxType>(type));
    if (!pickRubbishEffect) pickRubbishEffect = ParticleEffects::RubbishDust(gameObject());
}

void EffectManager::PlayGiftBoxOpenEffect(const glm::vec3& pos, GiftBoxType type) {
    int index = static_cast<int>(type);
    // A type outside the list plays nothing.
    if (index < 0 || index >= static_cast<int>(giftBoxOpenEffects.size())) return;
    ParticleEffects::PlayAt(giftBoxOpenEffects[index].Get(), pos);
}

void EffectManager::PlayPickRubbishEffect(const glm::vec3& pos) {
    ParticleEffects::PlayAt(pickRubbishEffect.Get(), pos + glm::vec3(0.0f, kRubbishLift, 0.0f));
}

void EffectManager::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    std::vector<engine::ParticleSystem*> effects;
    // The old list is replaced only when the read succeeds; list order decides the gift box type.
    if (ctx.ReadList(fields, "giftBoxOpenEffects", effects)) {
        giftBoxOpenEffects.clear();
        for (auto* e : effects) giftBoxOpenEffects.emplace_back(e);
    }
    ctx.ReadRef(fields, "pickRubbishEffect", pickRubbishEffect);
}
