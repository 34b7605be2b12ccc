#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class FieldContext;
}

// The water park's effects: the scene transition, a pet disappearing, praise, the football goal, and a
// splash wherever the player touches the water surface. Effects the scene does not name are built in
// code when the manager wakes.
class EffectMgr : public engine::Singleton<EffectMgr> {
public:
    engine::Handle<engine::Camera> sceneCamera;  // the main camera when not set
    engine::Handle<engine::ParticleSystem> transitionsEffect;
    engine::Handle<engine::ParticleSystem> disappearEffect;
    engine::Handle<engine::ParticleSystem> clickWaterEffect;
    engine::Handle<engine::ParticleSystem> praiseEffect;
    engine::Handle<engine::ParticleSystem> footBallEffect;
    std::string waterPanelTag = "WaterPanel";  // the tag of the water surface's collider
    float zOffest = 5.0f;                      // how far in front of the camera the splash shows

    // Sound 过场 and the transition effect where it stands.
    void PlayTransitionEffect();
    // Sounds 撞击落水 and one of 撞到同色1..3, then the disappear effect at `pos`.
    void PlayDisapperEffect(const glm::vec3& pos);
    void PlayPraiseEffect();
    void FootBallEffect();

    void Awake() override;
    // The splash: a press this frame whose ray first hits the water surface.
    void Update() override;
    // "sceneCamera", "transitionsEffect", "disappearEffect", "clickWaterEffect", "praiseEffect",
    // "footBallEffect": refs; "waterPanelTag": text; "zOffest": number.
    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);

private:
    engine::Camera* CurrentCamera() const;
};
