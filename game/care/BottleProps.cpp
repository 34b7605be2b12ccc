/*
 * Swings a bottle's lid between its resting pose and an open one, and destroys the insects under
 * insectNode. Init has to run before ResetCover, which tweens back to the pose Init recorded.
 */
#include "BottleProps.h"

#include "InsectItem.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/SoundManager.h"

using engine::Tweens;

void BottleProps::Init() {
    // Without a cover the flag stays unset, so a later call can still record the pose. Recording
    // once keeps an open lid from being taken as the resting one.
    if (initialised_ || !cover) return;
    initialised_ = true;
    startPos = cover->position();
    startAngle = cover->eulerAngles();
}

void BottleProps::OpenCover() {
    if (hasOpen || !cover) return;
    hasOpen = true;
    Tweens::Kill(cover);
    Tweens::DOLocalMove(*cover, targetPos, 0.3f);
    Tweens::DOLocalRotate(*cover, targetAngle, 0.3f);
    SoundManager::getInstance()->PlaySound(SoundName::打开瓶盖);
}

void BottleProps::ResetCover() {
    hasOpen = false;
    if (!cover) return;
    Tweens::Kill(cover);
    // The resting pose was read in world space, so it is restored with the world tweens, while the
    // open pose is local.
    Tweens::DOMove(*cover, startPos, 0.3f);
    Tweens::DORotate(*cover, startAngle, 0.3f);
}

void BottleProps::ClearInsects() {
    if (!insectNode) return;
    // Only the insects go: whatever else lies in the bottle (the place they land on) stays.
    for (InsectItem* insect : insectNode->gameObject()->GetComponentsInChildren<InsectItem>(true))
        engine::Object::Destroy(insect->gameObject());
}

void BottleProps::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "insectNode", insectNode);
    ctx.ReadRef(f, "cover", cover);
    ctx.ReadVec3(f, "targetPos", targetPos);
    ctx.ReadVec3(f, "targetAngle", targetAngle);
}
