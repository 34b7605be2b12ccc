/*
 * Ties two component types to their names and to readers that fill public members from JSON. The
 * keys are part of the scene format, so renaming one changes which documents load correctly.
 */
#include "NavComponents.h"

#include "NavMeshAgent.h"
#include "engine/assets/ComponentFields.h"

namespace engine {

void RegisterNavComponents() {
    using nlohmann::json;
    // isStopped is not read from the document; a new member likewise needs its own line here.
    RegisterComponent<NavMeshAgent>("NavMeshAgent", [](NavMeshAgent& a, const json& f, FieldContext& ctx) {
        ctx.ReadFloat(f, "speed", a.speed);
        ctx.ReadFloat(f, "angularSpeed", a.angularSpeed);
        ctx.ReadFloat(f, "acceleration", a.acceleration);
        ctx.ReadFloat(f, "stoppingDistance", a.stoppingDistance);
        ctx.ReadBool(f, "updateRotation", a.updateRotation);
    });
    RegisterComponent<NavMeshObstacle>("NavMeshObstacle",
                                       [](NavMeshObstacle& o, const json& f, FieldContext& ctx) {
                                           ctx.ReadVec3(f, "center", o.center);
                                           ctx.ReadVec3(f, "size", o.size);
                                           ctx.ReadBool(f, "carving", o.carving);
                                       });
}

}  // namespace engine
