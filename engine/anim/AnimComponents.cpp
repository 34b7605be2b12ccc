/*
 * Ties two component names to the readers that fill such a component from its JSON fields. Each
 * reader loads the asset its field names and reports a failed load on the field context under that
 * field; the playback rate is read whether or not the load worked.
 */
#include "AnimComponents.h"

#include "Animator.h"
#include "SkeletonAnimation.h"
#include "engine/assets/ComponentFields.h"

namespace engine {

void RegisterAnimComponents() {
    using nlohmann::json;
    RegisterComponent<Animator>("Animator", [](Animator& a, const json& f, FieldContext& ctx) {
        std::string path;
        if (ctx.ReadString(f, "controller", path)) {
            // After a failed load SetController is not called, so the animator keeps the
            // controller it had.
            if (auto controller = AnimatorController::Load(path))
                a.SetController(controller);
            else
                ctx.Fail("controller", "no animator controller \"" + path + "\"");
        }
        ctx.ReadFloat(f, "speed", a.speed);
    });
    RegisterComponent<SkeletonAnimation>("SkeletonAnimation",
                                         [](SkeletonAnimation& s, const json& f, FieldContext& ctx) {
                                             std::string path;
                                             if (ctx.ReadString(f, "skeleton", path)) {
                                                 // Assigned before the check, so a failed load leaves
                                                 // the skeleton null.
                                                 s.skeleton = SkeletonData::Load(path);
                                                 if (!s.skeleton)
                                                     ctx.Fail("skeleton", "no skeleton \"" + path + "\"");
                                             }
                                             ctx.ReadFloat(f, "timeScale", s.timeScale);
                                         });
}

}  // namespace engine
