/*
 * Turns the physics contacts of a platform's box into one landing and its leaving, both passed on
 * to the FlyStage in root.
 */
#include "FlyStageCollider.h"

#include "FlyPhysics.h"
#include "FlyStage.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

void FlyStageCollider::Awake() {
    FlyPhysics::SetUp();
    box = gameObject()->GetComponent<engine::BoxCollider2D>();
    // A box already on the object keeps its own size and material; size applies only to a box made
    // here.
    if (!box) {
        box = gameObject()->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        box->sharedMaterial = FlyPhysics::JellyMaterial();
        box->Rebuild();
    }
}

void FlyStageCollider::OnCollisionEnter2D(engine::Collision2D&) {
    if (isTriggerEnter) return;
    isTriggerEnter = true;
    if (root) root->OnLanded();
}

void FlyStageCollider::OnCollisionExit2D(engine::Collision2D&) {
    if (isTriggerEnter && root) root->OnLeft();
}

void FlyStageCollider::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "root", root);
    ctx.ReadVec2(f, "size", size);
}
