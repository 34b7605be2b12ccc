#pragma once
#include <string>
#include <vector>

#include "ExcelDataBase.h"

// One row per kind of cat; Id is the cat id of the save. The first row is the cat of the first start.
struct CatBaseInfoExcelItem : ExcelItemBase {
    int Cost{0};                            // price in coins in the cat shop
    std::string CatIcon{};                  // sprite ("CatSprite/") of the cat in the shop
    std::string CatHeadIcon{};              // sprite ("CatSprite/") of the cat's head
    std::string CatNestIcon{};              // sprite ("CatSprite/") of the nest in the shop
    std::string CatSkipIcon{};              // not read
    std::string CatNestSkipIcon{};          // not read
    std::string NestTex{};                  // texture ("CatTexture/") of the nest while hatching
    std::vector<int> MaxEagerValues{};      // per need: upper bound of the need level
    std::vector<int> InitialEagerValues{};  // per need: levels of a new cat record
    bool InSale{false};                     // offered in the cat shop (otherwise shown only once owned)
    float EagerPlayToyInterval{0};          // minutes between two rolls for the play-with-toy need
    float EagerPlayToyProbability{0};       // probability added at each roll

    void ReadColumns(JsonFieldReader& reader);
};

class CatBaseInfoExcelData : public ExcelDataBase<CatBaseInfoExcelItem> {
public:
    static constexpr const char* AssetName = "CatBaseInfoExcelData";
};

extern template class ExcelDataBase<CatBaseInfoExcelItem>;
