#pragma once
#include <glm/vec2.hpp>
#include <set>
#include <vector>

#include "ExcelDataBase.h"

// Rules by number of cats owned; Id = PlayerData.catNum, a row for every count 1..number of cats.
struct CatNumRuleExcelItem : ExcelItemBase {
    float HatchTime{0};                       // hatching duration in hours
    std::vector<int> PerMinChangeValue{};     // per need: change of the level per elapsed minute
    std::vector<int> PerBoutChangeValue{};    // not read
    int PerFeedAdd{0};                        // added to the eat level when the cat eats
    int PerDrinkAdd{0};                       // added to the drink level when the cat drinks
    int RefusePee{0};                         // not read
    int RefuseSleep{0};                       // not read
    glm::ivec2 PlayToyCD{0, 0};               // seconds between two attempts to play with a toy on its own
    glm::ivec2 SleepTime{0, 0};               // length of a sleep in seconds
    int MaxTrashCount{0};                     // most rubbish pieces in the house
    glm::ivec2 OnLineTrashGenInterval{0, 0};  // seconds between rubbish pieces while playing
    int OfflineTrashGenIntervale{0};          // seconds of absence per rubbish piece created on return
    int EagerCD{0};                           // seconds after a satisfied need before a new need may show

    void ReadColumns(JsonFieldReader& reader);
};

class CatNumRuleExcelData : public ExcelDataBase<CatNumRuleExcelItem> {
public:
    static constexpr const char* AssetName = "CatNumRuleExcelData";

    // The row for `catNum` cats; when the table has none, the row of the nearest count it has (the
    // smaller one on a tie), logged once per count. nullptr only for an empty table.
    const CatNumRuleExcelItem* RowFor(int catNum) const;

private:
    mutable std::set<int> reportedCounts_;
};

extern template class ExcelDataBase<CatNumRuleExcelItem>;
