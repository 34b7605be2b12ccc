/*
 * Takes a coconut through one cycle: SetFall hands it to physics, the first touch of the ground
 * starts a timer, Landed hides it, and ResetItem hangs it back in the pose stored by Awake. isFall
 * stays true after the landing, so HasItem is false until ResetItem runs.
 */
#include "CoconutItem.h"

#include "SceneClickTools.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/ExtendTools.h"

using namespace SceneClickTools;

void CoconutItem::Awake() {
    if (!body) body = GetComponent<engine::Rigidbody>();
    pos = transform().localPosition;
    angle = transform().localEulerAngles();
    SetPhysics(false);
}

void CoconutItem::SetPhysics(bool falling) {
    if (!body) return;
    body->isKinematic = !falling;
    body->useGravity = falling;
    // The body is made again with the new settings.
    body->SetEnabled(false);
    body->SetEnabled(true);
    // Comes after the body is made again, so that the new body starts its fall from rest.
    if (falling) body->SetVelocity(glm::vec3(0.0f));
}

void CoconutItem::SetFall() {
    isFall = true;
    landed_ = false;
    SetPhysics(true);
}

void CoconutItem::ResetItem() {
    // A Landed still waiting from the last fall would otherwise hide the coconut just after it was
    // hung back.
    ExtendTools::UnsetTimeOut(this, "Landed");
    SetPhysics(false);
    transform().localPosition = pos;
    transform().SetLocalEulerAngles(angle);
    isFall = false;
    landed_ = false;
    gameObject()->SetActive(true);
}

void CoconutItem::OnCollisionEnter(engine::Collision& collision) {
    // Only the first landing of a fall counts: a bounce is not a second coin.
    if (!isFall || landed_ || !collision.gameObject || collision.gameObject->tag != "Ground") return;
    landed_ = true;
    Sound(SoundName::椰子落地);
    ExtendTools::SetTimeOut(this, TIMER_METHOD(this, CoconutItem, Landed), kLandDelay);
}

void CoconutItem::Landed() {
    if (Chance()) Coin(transform().position(), {0.0f, 0.0245f, 0.0f});
    SetPhysics(false);
    gameObject()->SetActive(false);
}

void CoconutItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "body", body);
}
