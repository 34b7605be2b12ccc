/*
 * Turns a tap on a piece of rubbish into its rewards, frees its place in RubbishManager's count,
 * and removes the object.
 */
#include "RubbishItem.h"

#include "CoinManager.h"
#include "RubbishManager.h"
#include "engine/core/GameObject.h"
#include "game/foundation/EffectManager.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/SoundManager.h"
#include "game/foundation/SoundName.h"
#include "game/platform/SDKManager.h"

void RubbishItem::PickUp() {
    if (picked_) return;
    // Set before any reward, so a second tap before the object is gone pays nothing.
    picked_ = true;
    // Read once, so the coin and the effect start from the same spot.
    glm::vec3 pos = transform().position();
    if (RubbishManager* rubbish = RubbishManager::getInstance()) rubbish->ClearOneRubbish();
    if (CoinManager* coins = CoinManager::getInstance()) coins->CoinBuilder(pos, kCoinLift);
    if (EffectManager* effects = EffectManager::getInstance()) effects->PlayPickRubbishEffect(pos);
    SDKManager::sendUmengEvent(UmengPoint::点击场景垃圾数);
    SoundManager::getInstance()->PlaySound(ToString(SoundName::捡垃圾点击时随机播) +
                                           std::to_string(ExtendTools::RandomInt(1, 3)));
    engine::Object::Destroy(gameObject());
}
