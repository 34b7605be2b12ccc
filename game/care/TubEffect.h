#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "game/cats/ICatInTub.h"

namespace engine {
class Button;
class FieldContext;
class ParticleSystem;
}  // namespace engine
class SceneItem;
class SoapDrag;

// The house's bath tub while a cat bathes in it: water flows and the soap floats by for 5 s; the
// player's first touch of the soap (or the enter button) foams the tub and soaps the cat, once per
// time a cat gets in. Tapping the tub itself lets the water run.
class TubEffect : public engine::Component, public ICatInTub {
public:
    static constexpr float kSoapShown = 5.0f, kSoapAfterUse = 4.0f;
    SceneItem* sceneItem = nullptr;
    engine::ParticleSystem* bubble = nullptr;
    engine::ParticleSystem* waterFlow = nullptr;
    SoapDrag* soap = nullptr;
    bool soapTrigger = false;  // the soap was used in this bath
    engine::Button* enterBtn = nullptr;

    void PlayTubEffect();
    void PlayBubble();
    void OnCatInTub(CatController& cat) override;

    void Start() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void PutSoapAwayIn(float seconds);
};
