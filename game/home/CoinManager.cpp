#include "CoinManager.h"

#include "SceneItem.h"
#include "engine/core/Log.h"
#include "game/cats/GameManager.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/PlayerDataManager.h"

namespace {
const GameStaticData* Tuning() {
    if (auto* gm = GameManager::getInstance(); gm && gm->data) return gm->data.get();
    static std::shared_ptr<const GameStaticData> loaded = DataAssetManager::LoadAsset<GameStaticData>();
    return loaded.get();
}
}  // namespace

void CoinManager::AddCoins(int num) {
    if (num <= 0) return;
    PlayerDataManager::playerData().coin += num;
    PlayerDataManager::Save();
}

void CoinManager::PlayCoinAnimation(SceneItem* item, bool clearEager) {
    const GameStaticData* data = Tuning();
    if (!data) return;
    glm::vec3 origin = item ? item->transform().position() : glm::vec3(0.0f);
    if (item && item->itenInfo) origin += item->itenInfo->ItemOffset;
    CoinBuilder(origin,
                ExtendTools::RandomInt(clearEager ? data->clearEagerCoinLimit : data->noClearEagerCoinLimit));
}

void CoinManager::CoinBuilder(const glm::vec3&, int coinNum) {
    if (coinNum < 1) return;
    AddCoins(coinNum);
}

void CoinManager::CoinBuilder(const glm::vec3&, float) {
    AddCoins(1);
}

void CoinManager::CoinBuilder(const glm::vec3&, const glm::vec3&) {
    AddCoins(1);
}
