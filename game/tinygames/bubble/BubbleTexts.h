#pragma once
#include <string>

#include "BubbleTypes.h"

namespace OrbVolley {

// Everything the bubble game says to the player, in the game's Chinese. Texts fixed in the scene and
// popup documents are written there; the ones that carry a number or a name are made here.
class BubbleTexts {
public:
    static std::string LevelTitle(int level);  // "第 3 关"
    static std::string NumBubbles(int count);  // "共 25 个泡泡"
    static std::string ColourName(ColorBubbleType type);
    // The goals, by kind: "收集 8 个红色泡泡", "收集 6 个随机色 2 泡泡", "收集 3 条小鱼", "收集 4 片叶子".
    static std::string CollectColour(int amount, ColorBubbleType type);
    static std::string CollectRandomColour(int amount, int slot);
    static std::string CollectFish(int amount);
    static std::string CollectLeaves(int amount);
    static std::string NoSuchLevel();
    static std::string BoosterName(int type);
    static std::string BoosterDescription(int type);
    static std::string ExtraBubblesQuestion(int count);
    // The lives popup.
    static std::string LivesFull();
    static std::string NextLifeAt(const std::string& time);
    static std::string RefillPrice(int coins);
    static std::string CoinsHeld(int coins);
    static std::string NotEnoughCoins();
};

}  // namespace OrbVolley
