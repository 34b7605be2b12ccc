#pragma once
#include <glm/glm.hpp>

#include "engine/core/Singleton.h"

class SceneItem;

// Coins paid by the house. For now every drop goes straight into PlayerData.coin and is saved; the
// flying coin models come later.
class CoinManager : public engine::Singleton<CoinManager> {
public:
    // A cat has finished with `item`: a random number of coins from the tuning ranges.
    void PlayCoinAnimation(SceneItem* item, bool clearEager);
    // `coinNum` coins dropped from `pos`; nothing below 1.
    void CoinBuilder(const glm::vec3& pos, int coinNum);
    // One coin at `pos` + (0, offsetY, 0).
    void CoinBuilder(const glm::vec3& pos, float offsetY);
    // One coin at `pos` + offset.
    void CoinBuilder(const glm::vec3& pos, const glm::vec3& offset);

    // Adds to the balance and saves.
    static void AddCoins(int num);
};
