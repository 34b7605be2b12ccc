/*
 * Binds the name "Animator" to a reader that turns a controller path into a loaded state machine;
 * a path that fails to load is reported against its field, and speed is still read.
 */
#include "AnimComponents.h"

#include "Animator.h"
#include "engine/assets/ComponentFields.h"

namespace engine {

void RegisterAnimComponents() {
    using nlohmann::json;
    RegisterComponent<Animator>("Animator", [](Animator& a, const json& f, FieldContext& ctx) {
        std::string path;
        if (ctx.ReadString(f, "controller", path)) {
            if (auto controller = AnimatorController::Load(path))
                a.SetController(controller);
            else
                ctx.Fail("controller", "no animator controller \"" + path + "\"");
        }
        ctx.ReadFloat(f, "speed", a.speed);
    });
}

}  // namespace engine
