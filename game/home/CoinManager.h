#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"

namespace engine {
class FieldContext;
}
class CoinItem;
class SceneItem;

// Coins paid by the house: small coin models (children of this object) that drop in arcs, rest and
// fly to the coin counter, where each pays one coin through UIManager::SetCoin (which saves).
class CoinManager : public engine::Singleton<CoinManager> {
public:
    static constexpr float kSingleCoinDelay = 0.6f;

    std::string coinPrefab = "Prefabs/Coin";  // the coin model, carrying a CoinItem
    glm::vec2 dropPointX{-0.4f, 0.4f};        // landing x offset from the drop origin
    glm::vec2 dropPointY{0.15f, 0.2f};        // landing height (absolute)
    glm::vec2 dropPointZ{1.3f, 2.0f};         // landing z offset from the drop origin
    float parabolaHeight = 1.5f;
    float dropFlyTime = 0.5f;

    // A cat has finished with `item`: a random number of coins from the tuning ranges.
    void PlayCoinAnimation(SceneItem* item, bool clearEager);
    // `coinNum` coins dropped in arcs from `pos`; nothing below 1.
    void CoinBuilder(const glm::vec3& pos, int coinNum);
    // One coin at `pos` + (0, offsetY, 0); it flies to the counter after 0.6 s.
    void CoinBuilder(const glm::vec3& pos, float offsetY);
    // One coin at `pos` + offset; it flies after 0.6 s.
    void CoinBuilder(const glm::vec3& pos, const glm::vec3& offset);
    // The arc from `start` to `end`: a quadratic Bezier through a control point `parabolaHeight`
    // above the midpoint, 10 points.
    std::vector<glm::vec3> GeneratePath(const glm::vec3& start, const glm::vec3& end) const;

    // Coins in the room (dropping, resting or flying).
    std::vector<CoinItem*> Coins() const;

    // Adds to the balance through the interface (or the record when there is none) and saves.
    static void AddCoins(int num);

    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);

private:
    CoinItem* MakeCoin(const glm::vec3& pos);
};
