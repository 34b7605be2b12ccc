/*
 * Runs one platform: its coin, its animations when the pet lands or leaves, and the switch of its
 * landing box. Init decides whether the coin shows, HasDiamond takes it, and Update turns it only
 * while it is active.
 */
#include "FlyStage.h"

#include <algorithm>
#include <cmath>

#include "FlyStageCollider.h"
#include "FlyStageMover.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

namespace {
const char* const kDiamondName = "钻石";
}

void FlyStage::Init(bool hasDiamond, int _stageIndex, bool addSpeed) {
    // Without a reference from the scene the coin is found by its name among the direct children.
    if (!diamond)
        for (auto& child : gameObject()->children())
            if (child->name == kDiamondName) diamond = child.get();
    if (diamond) diamond->SetActive(hasDiamond);
    stageIdnex = _stageIndex;
    if (addSpeed && dAnima) dAnima->SpeedUp(kSpeedUpSeconds);
}

// Asking also takes the coin: a second call returns false, so a coin counts once.
bool FlyStage::HasDiamond() {
    if (!diamond || !diamond->activeSelf()) return false;
    diamond->SetActive(false);
    return true;
}

void FlyStage::OnLanded() {
    if (mAnima) mAnima->Play("stand2", 1);
    if (dAnima) dAnima->Pause();
}

void FlyStage::OnLeft() {
    if (mAnima) mAnima->Play("stand4", 1);
}

void FlyStage::SetLandingOn(bool on) {
    if (colliderNode && colliderNode->box) colliderNode->box->SetEnabled(on);
}

void FlyStage::Update() {
    // The coin turns about its upright axis: seen side-on, it narrows and widens again.
    if (!diamond || !diamond->activeSelf()) return;
    engine::Transform& t = diamond->transform();
    // The full width is read before the first turn changes the scale; reading it each frame would
    // shrink the coin further and further.
    if (coinWidth_ < 0.0f) coinWidth_ = t.localScale.x;
    coinAngle_ = std::fmod(coinAngle_ + kCoinSpinDegreesPerSecond * engine::Time::deltaTime(), 360.0f);
    // At 60 degrees the coin has half its width, and at 90 the floor of 0.08 keeps a thin edge
    // visible.
    t.localScale.x = coinWidth_ * std::max(0.08f, std::abs(std::cos(glm::radians(coinAngle_))));
}

void FlyStage::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "mAnima", mAnima);
    ctx.ReadRef(f, "dAnima", dAnima);
    ctx.ReadRef(f, "diamond", diamond);
    ctx.ReadRef(f, "colliderNode", colliderNode);
    ctx.ReadRef(f, "giftBone", giftBone);
}
