/*
 * A tap starts a turn to upright and a flight up, with canClick held false until the flight ends
 * and the pose stored by Awake is restored. The coin chance, sound and analytics lie outside that
 * lock.
 */
#include "BallonClick.h"

#include "SceneClickTools.h"
#include "engine/assets/FieldContext.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/SoundManager.h"

using namespace SceneClickTools;
using engine::Tweens;

void BallonClick::Awake() {
    beginPos = transform().position();
    endPos = beginPos + glm::vec3(0.0f, kRise, 0.0f);
    rotation = transform().rotation();
}

void BallonClick::OnMouseUpAsButtonHandler() {
    if (canClick) {
        canClick = false;
        // glm takes w first, so this is the identity rotation. The turn lasts 3 seconds and the
        // flight 10, so it is over before the flight's end restores the old rotation.
        Tweens::DORotateQuaternion(transform(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), kUprightSeconds);
        Tweens::DOMove(transform(), endPos, kFlightSeconds).OnComplete([this] {
            transform().SetPosition(beginPos);
            transform().SetRotation(rotation);
            canClick = true;
        });
    }
    if (Chance(0.3f)) Coin(transform().position(), {0.0f, 0.5f, 0.0f});
    SoundManager::getInstance()->PlaySound(ExtendTools::RandomFloat(0.0f, 1.0f) > 0.5f ? "气球点击随机1"
                                                                                       : "气球点击随机2");
    Analytics(UmengPoint::主动与236的Balloonclick互动总次数);
}

void BallonClick::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadBool(f, "canClick", canClick);
}
