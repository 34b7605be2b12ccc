/*
 * Makes coins and adds to the balance. A shower drops in arcs and each coin starts bobbing as it
 * lands, while a single coin appears at full size and is told at once when to fly. Both kinds come
 * from MakeCoin as children of this object, which is where Coins looks for them.
 */
#include "CoinManager.h"

#include <nlohmann/json.hpp>

#include "CoinItem.h"
#include "SceneItem.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/Prefab.h"
#include "engine/math/Bezier.h"
#include "engine/tween/Tweens.h"
#include "game/cats/GameManager.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/ui/UIManager.h"

namespace {
// Prefers the game manager's tuning, else loads the asset once and keeps it alive in the static. A
// load that fails is not tried again, so callers must expect null.
const GameStaticData* Tuning() {
    if (auto* gm = GameManager::getInstance(); gm && gm->data) return gm->data.get();
    static std::shared_ptr<const GameStaticData> loaded = DataAssetManager::LoadAsset<GameStaticData>();
    return loaded.get();
}

}  // namespace

void CoinManager::AddCoins(int num) {
    // Zero and negative amounts are ignored, so this cannot be used to spend coins.
    if (num <= 0) return;
    if (UIManager* ui = UIManager::getInstance(); ui && ui->initialized()) {
        ui->SetCoin(ExtendTools::SaturatingAdd(ui->Coin(), num));
        return;
    }
    PlayerData& pd = PlayerDataManager::playerData();
    pd.coin = ExtendTools::SaturatingAdd(pd.coin, num);
    // With no initialized interface to go through, the record is changed and saved here.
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

std::vector<glm::vec3> CoinManager::GeneratePath(const glm::vec3& start, const glm::vec3& end) const {
    // The curve peaks well below the control point: from height 1 to 0.2 with parabolaHeight 1.5,
    // the control point is at 2.1 but the middle of the arc at 1.35.
    glm::vec3 control = (start + end) * 0.5f + glm::vec3(0.0f, parabolaHeight, 0.0f);
    return engine::Bezier::Bezier2Path(start, control, end, 10);
}

CoinItem* CoinManager::MakeCoin(const glm::vec3& pos) {
    engine::GameObject* coinObject = nullptr;
    if (auto prefab = engine::Prefab::Load(coinPrefab)) coinObject = prefab->Instantiate(gameObject(), pos);
    if (!coinObject) {
        // Without the model the coin is still a coin: a small gold disc that can be touched.
        coinObject = engine::GameObject::Create("Coin", gameObject());
        coinObject->transform().SetPosition(pos);
    }
    // A prefab without a CoinItem, like the plain fallback object, gets one here, so the result is
    // never null.
    auto* coin = coinObject->GetComponent<CoinItem>();
    if (!coin) coin = coinObject->AddComponent<CoinItem>();
    return coin;
}

void CoinManager::CoinBuilder(const glm::vec3& origin, int coinNum) {
    for (int i = 0; i < coinNum; ++i) {
        glm::vec3 end(origin.x + ExtendTools::RandomFloat(dropPointX), ExtendTools::RandomFloat(dropPointY),
                      origin.z + ExtendTools::RandomFloat(dropPointZ));
        CoinItem* coin = MakeCoin(origin);
        // The coin grows from nothing to full size in the same dropFlyTime as its flight, so it is
        // whole on landing.
        coin->transform().localScale = glm::vec3(0.0f);
        std::vector<glm::vec3> path = GeneratePath(origin, end);
        // The coin may be destroyed in flight; the handle then gives null where a raw pointer
        // would dangle.
        engine::Handle<CoinItem> handle(coin);
        engine::Tweens::DOPath(coin->transform(), std::move(path), dropFlyTime)
            .SetEase(engine::Ease::Linear)
            .OnComplete([handle] {
                if (CoinItem* c = handle.Get()) c->CoinShakeTween();
            });
        engine::Tweens::DOScale(coin->transform(), 1.0f, dropFlyTime).SetEase(engine::Ease::Linear);
    }
}

// The type of the second argument picks the overload: CoinBuilder(p, 1) drops one coin in an arc,
// CoinBuilder(p, 1.0f) places one coin a unit higher.
void CoinManager::CoinBuilder(const glm::vec3& pos, float offsetY) {
    CoinBuilder(pos, glm::vec3(0.0f, offsetY, 0.0f));
}

void CoinManager::CoinBuilder(const glm::vec3& pos, const glm::vec3& offset) {
    CoinItem* coin = MakeCoin(pos + offset);
    coin->transform().localScale = glm::vec3(1.0f);
    coin->DelayFly(kSingleCoinDelay);
}

std::vector<CoinItem*> CoinManager::Coins() const {
    std::vector<CoinItem*> coins;
    // A destroyed child can still be in the list, so it is filtered out here.
    for (const auto& child : gameObject()->children())
        if (auto* coin = child->GetComponent<CoinItem>(); coin && !child->IsDestroyed())
            coins.push_back(coin);
    return coins;
}

void CoinManager::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    ctx.ReadString(fields, "coinPrefab", coinPrefab);
    ctx.ReadVec2(fields, "dropPointX", dropPointX);
    ctx.ReadVec2(fields, "dropPointY", dropPointY);
    ctx.ReadVec2(fields, "dropPointZ", dropPointZ);
    ctx.ReadFloat(fields, "parabolaHeight", parabolaHeight);
    ctx.ReadFloat(fields, "dropFlyTime", dropFlyTime);
}
