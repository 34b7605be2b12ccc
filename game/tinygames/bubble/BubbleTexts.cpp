/*
 * Makes the player's texts by joining fixed Chinese phrases with the numbers and names passed in;
 * colour and booster words come from tables indexed by the enum's value, without a range check.
 */
#include "BubbleTexts.h"

#include <array>

namespace OrbVolley {

namespace {

// In the order of ColorBubbleType: Red is 7 and finds "红色".
const std::array<const char*, kNumColors> kColourNames = {"黑色", "蓝色", "棕色", "绿色", "橙色",
                                                         "粉色", "紫色", "红色", "白色", "黄色"};
// In the order of PurchasableBoosterBubbleType: HorizontalBomb is 2 and finds "横排炸弹".
const std::array<const char*, kNumPurchasableBoosters> kBoosterNames = {"超级瞄准", "彩虹泡泡", "横排炸弹",
                                                                      "圆形炸弹"};
// Same order as the names above. A new booster needs an entry in both tables, since a missing one
// would be a null pointer that can't become a string.
const std::array<const char*, kNumPurchasableBoosters> kBoosterDescriptions = {
    "瞄准线变得更长", "和任何颜色的泡泡都能消除", "炸掉碰到的一整排泡泡", "炸掉碰到的地方周围一圈泡泡"};

}  // namespace

std::string BubbleTexts::LevelTitle(int level) {
    return "第 " + std::to_string(level) + " 关";
}

std::string BubbleTexts::NumBubbles(int count) {
    return "共 " + std::to_string(count) + " 个泡泡";
}

// Needs a real colour: the -1 that ColorFromName gives for an unknown name must be caught earlier.
std::string BubbleTexts::ColourName(ColorBubbleType type) {
    return kColourNames[static_cast<size_t>(type)];
}

std::string BubbleTexts::CollectColour(int amount, ColorBubbleType type) {
    return "收集 " + std::to_string(amount) + " 个" + ColourName(type) + "泡泡";
}

// Slots count from 0 but are shown from 1, so slot 1 reads "随机色 2".
std::string BubbleTexts::CollectRandomColour(int amount, int slot) {
    return "收集 " + std::to_string(amount) + " 个随机色 " + std::to_string(slot + 1) + " 泡泡";
}

std::string BubbleTexts::CollectFish(int amount) {
    return "收集 " + std::to_string(amount) + " 条小鱼";
}

std::string BubbleTexts::CollectLeaves(int amount) {
    return "收集 " + std::to_string(amount) + " 片叶子";
}

std::string BubbleTexts::NoSuchLevel() {
    return "这一关还不存在。";
}

// `type` must be 0 to 3, here and for the description.
std::string BubbleTexts::BoosterName(int type) {
    return kBoosterNames[static_cast<size_t>(type)];
}

std::string BubbleTexts::BoosterDescription(int type) {
    return kBoosterDescriptions[static_cast<size_t>(type)];
}

std::string BubbleTexts::ExtraBubblesQuestion(int count) {
    return "再加 " + std::to_string(count) + " 个泡泡，接着玩吗？";
}

std::string BubbleTexts::LivesFull() {
    return "生命已满";
}

std::string BubbleTexts::NextLifeAt(const std::string& time) {
    return "下一颗心 " + time + " 恢复";
}

std::string BubbleTexts::RefillPrice(int coins) {
    return "花 " + std::to_string(coins) + " 泡泡币补满";
}

std::string BubbleTexts::CoinsHeld(int coins) {
    return "你有 " + std::to_string(coins) + " 泡泡币";
}

std::string BubbleTexts::NotEnoughCoins() {
    return "泡泡币不够";
}

}  // namespace OrbVolley
