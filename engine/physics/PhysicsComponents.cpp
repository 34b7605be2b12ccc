/*
 * Ties component names in scene documents to the C++ types and to the code that fills them from
 * JSON. Each name is registered with a reader lambda that writes into the component's public
 * fields through FieldContext, which also takes the complaints about bad values. The readers only
 * set fields, so a collider that already has its shape needs RebuildShape before a new size
 * counts.
 */
#include "PhysicsComponents.h"

#include "Collider.h"
#include "Rigidbody.h"
#include "engine/assets/ComponentFields.h"

namespace engine {
namespace {
using nlohmann::json;

void ReadCollider(Collider& c, const json& f, FieldContext& ctx) {
    ctx.ReadVec3(f, "center", c.center);
    ctx.ReadBool(f, "isTrigger", c.isTrigger);
}
}  // namespace

void RegisterPhysicsComponents() {
    RegisterComponent<Rigidbody>("Rigidbody", [](Rigidbody& r, const json& f, FieldContext& ctx) {
        ctx.ReadFloat(f, "mass", r.mass);
        ctx.ReadBool(f, "isKinematic", r.isKinematic);
        ctx.ReadBool(f, "useGravity", r.useGravity);
        ctx.ReadBool(f, "freezeRotation", r.freezeRotation);
        // Checked after the read, so it judges whatever the field now holds; 0 fails too, as
        // Bullet takes zero mass for an immovable body.
        if (r.mass <= 0) ctx.Fail("mass", "must be above 0");
    });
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
                                           // Both ends are valid: 0 and 2 pass, -1 and 3 fail.
                                           if (c.direction < 0 || c.direction > 2)
                                               ctx.Fail("direction", "must be 0 (x), 1 (y) or 2 (z)");
                                       });
}

}  // namespace engine
