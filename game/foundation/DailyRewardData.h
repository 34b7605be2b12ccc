#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "DailyRewardType.h"
#include "DataProblem.h"

class JsonFieldReader;

// One day of the daily reward. Pictures are names of the interface's drawn pictures ("hat") or of
// the cat pictures ("CatIcon_6"), resolved by the panel.
struct DailyItemData {
    DailyRewardType rewardType = DailyRewardType::Coin;
    int coinNum = 0;
    int dressId = 0;
    std::string dressSprite;
    int decorateId = 0;
    int decorateIndex = 0;
    std::string decorateSprite;
    int catId = 0;
    std::string catSprite;

    void ReadColumns(JsonFieldReader& reader);
};

// "ExcelAsset/DailyRewardData.json": {"list": [ {DailyItemData}, ... ]}, the rewards in day order.
class DailyRewardData {
public:
    static constexpr const char* AssetName = "DailyRewardData";
    std::vector<DailyItemData> list;

    static bool ReadAsset(const nlohmann::json& doc, const std::string& file, DataProblems& problems,
                          DailyRewardData& out, bool keepFaultyRows = false);
};
