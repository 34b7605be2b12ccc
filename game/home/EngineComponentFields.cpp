/*
 * Registers, under each component's type name, a reader that copies the fields of a JSON object
 * into that component. The collider readers share ReadCollider, and the audio reader is a named
 * function where the others are lambdas. Asset names and the capsule direction are checked here
 * and reported through FieldContext::Fail under the field's name; the other values are passed on
 * without a range check.
 */
#include "EngineComponentFields.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentFields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"

using namespace engine;
using nlohmann::json;

namespace {

// Takes the base class, so the box, sphere and capsule readers can all call it before reading
// their own dimensions.
void ReadCollider(Collider& c, const json& f, FieldContext& ctx) {
    ctx.ReadVec3(f, "center", c.center);
    ctx.ReadBool(f, "isTrigger", c.isTrigger);
}

void ReadAudioSource(AudioSource& a, const json& f, FieldContext& ctx) {
    std::string clip;
    // The sound is looked up only when the document names one. The result is assigned before the
    // test, so an unknown name leaves the source with no clip as well as reporting the failure.
    if (ctx.ReadString(f, "clip", clip)) {
        a.clip = AudioClip::Load(clip);
        if (!a.clip) ctx.Fail("clip", "no sound \"" + clip + "\"");
    }
    ctx.ReadFloat(f, "volume", a.volume);
    ctx.ReadBool(f, "loop", a.loop);
    ctx.ReadBool(f, "mute", a.mute);
    ctx.ReadBool(f, "playOnAwake", a.playOnAwake);
    ctx.ReadFloat(f, "spatialBlend", a.spatialBlend);
    ctx.ReadFloat(f, "spread", a.spread);
}

}  // namespace

// The names given here are the ones documents write in "type", so renaming one breaks the prefabs
// that use it. Documents with these components can be read only after this has run.
void RegisterEngineComponentFields() {
    RegisterComponent<BoxCollider>("BoxCollider", [](BoxCollider& c, const json& f, FieldContext& ctx) {
        ReadCollider(c, f, ctx);
        ctx.ReadVec3(f, "size", c.size);
    });
    RegisterComponent<SphereCollider>("SphereCollider",
                                      [](SphereCollider& c, const json& f, FieldContext& ctx) {
                                          ReadCollider(c, f, ctx);
                                          ctx.ReadFloat(f, "radius", c.radius);
                                      });
    RegisterComponent<CapsuleCollider>("CapsuleCollider",
                                       [](CapsuleCollider& c, const json& f, FieldContext& ctx) {
                                           ReadCollider(c, f, ctx);
                                           ctx.ReadFloat(f, "radius", c.radius);
                                           ctx.ReadFloat(f, "height", c.height);
                                           ctx.ReadInt(f, "direction", c.direction);
                                           // Tests the component's value rather than the
                                           // document's, so the check also runs when the field is
                                           // absent. For example, 1 passes, while 3 or -1 is
                                           // reported.
                                           if (c.direction < 0 || c.direction > 2)
                                               ctx.Fail("direction", "must be 0 (x), 1 (y) or 2 (z)");
                                       });
    RegisterComponent<NavMeshAgent>("NavMeshAgent", [](NavMeshAgent& a, const json& f, FieldContext& ctx) {
        ctx.ReadFloat(f, "speed", a.speed);
        ctx.ReadFloat(f, "angularSpeed", a.angularSpeed);
        ctx.ReadFloat(f, "acceleration", a.acceleration);
        ctx.ReadFloat(f, "stoppingDistance", a.stoppingDistance);
        ctx.ReadBool(f, "updateRotation", a.updateRotation);
    });
    // These are the same three settings that InteractableBase::BuildTriggerShape fills from the
    // item's table row, so obstacles made there do not go through this reader.
    RegisterComponent<NavMeshObstacle>("NavMeshObstacle",
                                       [](NavMeshObstacle& o, const json& f, FieldContext& ctx) {
                                           ctx.ReadVec3(f, "center", o.center);
                                           ctx.ReadVec3(f, "size", o.size);
                                           ctx.ReadBool(f, "carving", o.carving);
                                       });
    RegisterComponent<Animator>("Animator", [](Animator& a, const json& f, FieldContext& ctx) {
        std::string path;
        if (ctx.ReadString(f, "controller", path)) {
            // The controller is set only after it has loaded, so an unknown path is reported and
            // leaves the animator's present controller in place, unlike the audio clip above.
            if (auto controller = AnimatorController::Load(path))
                a.SetController(controller);
            else
                ctx.Fail("controller", "no animator controller \"" + path + "\"");
        }
        ctx.ReadFloat(f, "speed", a.speed);
    });
    // ReadAudioSource already has the signature a reader needs, so it is passed directly.
    RegisterComponent<AudioSource>("AudioSource", ReadAudioSource);
}
