/*
 * Plays the water park's effects and watches for presses on the water. Awake builds whichever
 * effects ReadFields left unset. The transition, praise and football effects restart where they
 * stand, while the disappear effect and the splash are placed at a position first. Update runs the
 * splash on its own, going from pointer to camera ray to collider tag.
 */
#include "EffectMgr.h"

#include "engine/assets/FieldContext.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/ParticleEffects.h"
#include "game/foundation/SoundManager.h"

void EffectMgr::Awake() {
    engine::Singleton<EffectMgr>::Awake();
    if (!transitionsEffect) transitionsEffect = ParticleEffects::Transition(gameObject());
    if (!disappearEffect) disappearEffect = ParticleEffects::DisappearPuff(gameObject());
    if (!clickWaterEffect) clickWaterEffect = ParticleEffects::WaterSplash(gameObject());
    if (!praiseEffect) praiseEffect = ParticleEffects::PraiseStars(gameObject());
    if (!footBallEffect) footBallEffect = ParticleEffects::Confetti(gameObject());
}

engine::Camera* EffectMgr::CurrentCamera() const {
    // Looked up on each call, so the main camera takes over whenever the handle yields null.
    if (engine::Camera* camera = sceneCamera.Get()) return camera;
    return engine::Camera::main();
}

void EffectMgr::PlayTransitionEffect() {
    SoundManager::getInstance()->PlaySound(SoundName::过场, 1.0f, 1);
    ParticleEffects::Restart(transitionsEffect.Get());
}

void EffectMgr::PlayDisapperEffect(const glm::vec3& pos) {
    static constexpr SoundName kSameColour[] = {SoundName::撞到同色1, SoundName::撞到同色2,
                                                SoundName::撞到同色3};
    SoundManager* sounds = SoundManager::getInstance();
    sounds->PlaySound(SoundName::撞击落水, 2.0f, 1);
    sounds->PlaySound(kSameColour[ExtendTools::RandomInt(0, 3)], 0.2f, 1);
    ParticleEffects::PlayAt(disappearEffect.Get(), pos);
}

void EffectMgr::PlayPraiseEffect() {
    ParticleEffects::Restart(praiseEffect.Get());
}

void EffectMgr::FootBallEffect() {
    ParticleEffects::Restart(footBallEffect.Get());
}

void EffectMgr::Update() {
    // Only the frame in which the button goes down counts, so holding it does not repeat the
    // splash or the raycast.
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = CurrentCamera();
    if (!camera) return;
    // Pointer positions are on the reference screen; the camera works in its target's pixels.
    glm::vec2 reference = engine::Input::mousePosition();
    // Dividing by the reference size gives a fraction of the screen, which is then scaled to the
    // target. A pointer halfway across becomes pixel 960 on a target 1920 wide, whatever the
    // reference width.
    glm::vec2 pixels = reference / glm::vec2(engine::Input::kScreenWidth, engine::Input::kScreenHeight) *
                       glm::vec2(camera->targetSize());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(pixels), hit)) return;
    engine::GameObject* touched = hit.gameObject();
    // Only the hit returned by the raycast is tested, so a collider with another tag in front of
    // the water blocks the splash.
    if (!touched || touched->tag != waterPanelTag) return;
    // The splash goes under the pointer at depth zOffest, not at the hit point, so its distance
    // from the camera does not depend on how far away the water is.
    ParticleEffects::PlayAt(clickWaterEffect.Get(), camera->ScreenToWorldPoint(glm::vec3(pixels, zOffest)));
}

void EffectMgr::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    ctx.ReadRef(fields, "sceneCamera", sceneCamera);
    ctx.ReadRef(fields, "transitionsEffect", transitionsEffect);
    ctx.ReadRef(fields, "disappearEffect", disappearEffect);
    ctx.ReadRef(fields, "clickWaterEffect", clickWaterEffect);
    ctx.ReadRef(fields, "praiseEffect", praiseEffect);
    ctx.ReadRef(fields, "footBallEffect", footBallEffect);
    ctx.ReadString(fields, "waterPanelTag", waterPanelTag);
    // The key has the same spelling as the field, and scene data must match it.
    ctx.ReadFloat(fields, "zOffest", zOffest);
}
