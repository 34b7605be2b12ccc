#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AssetManager.h"
#include "CatAnimationExcelData.h"
#include "CatEagerState.h"
#include "CatMaterialExcelData.h"
#include "CatNumRuleExcelData.h"
#include "ClickClipWeightDataExcelData.h"
#include "ClipCorrespondenceExcelData.h"
#include "DataAssetManager.h"
#include "IdleClipWeightDataExcelData.h"
#include "InteractableItemExcelData.h"
#include "NavgateWeightExcelData.h"
#include "RandomObject.h"
#include "SleepClipDataExcelData.h"
#include "engine/core/Component.h"

// The home scene's table service. Each accessor loads its table on first use and keeps it; while the
// load fails (the accessor returns nullptr) every call tries again. Rows returned by pointer live as long
// as this component.
class GameDataManager : public engine::Component {
public:
    const ::CatMaterialExcelData* CatMatData() { return Cached(catMatData_); }
    const ::CatAnimationExcelData* CatAniData() { return Cached(catAniData_); }
    const ::IdleClipWeightDataExcelData* IdleClipWeightData() { return Cached(idleClipWeightData_); }
    const ::ClickClipWeightDataExcelData* ClickClipWeightDataExcelData() {
        return Cached(clickClipWeightData_);
    }
    const ::ClipCorrespondenceExcelData* ClipCorrespondenceData() { return Cached(clipCorrespondenceData_); }
    const ::InteractableItemExcelData* InteractableItemData() { return Cached(interactableItemData_); }
    const ::SleepClipDataExcelData* SleepClipDataExcelData() { return Cached(sleepClipData_); }
    const ::CatNumRuleExcelData* CatNumRuleExcelData() { return Cached(catNumRuleData_); }
    const ::NavgateWeightExcelData* NavgateWeightExcelData() { return Cached(navgateWeightData_); }

    const CatMaterialExcelItem* GetCatMatDataItemById(int Id);
    const ClipCorrespondenceExcelItem* GetClipCorrespondencelItemById(int Id);
    // The first clip correspondence row of item `Id`, or nullptr.
    const ClipCorrespondenceExcelItem* GetClipCorrespondencelItemByInteractItemId(int Id);

    // The clip named by clip row `Id`, through AssetManager::LoadAnimationClip<Clip>. nullptr when the
    // row or the clip is missing.
    template <class Clip>
    std::shared_ptr<Clip> GetCatAnimationClip(int Id) {
        const auto* table = CatAniData();
        const auto* row = table ? table->GetExcelItem(Id) : nullptr;
        return row ? AssetManager::LoadAnimationClip<Clip>(row->ClipName) : nullptr;
    }
    // Id of the first clip row named `clipName`; nothing when none.
    std::optional<int> GetClipId(const std::string& clipName);

    // The cat-count rule row for `catNum` (pass PlayerData.catNum); nullptr when the table has none.
    const CatNumRuleExcelItem* GetEagerRule(int catNum);

    // New lists, one entry per weight row in row order, weighted by the column of `state`
    // (Weight 0 for a state that names no column).
    std::vector<IdleClipWeightRandom> GetIdleWeightList(CatEagerState state);
    std::vector<ClickClipWeightRandom> GetClickWeightList(CatEagerState state);
    // From the first row whose HasEager equals `noEager`: {walk, NavWeight}, {idle, IdleWeight}.
    // Empty when there is no such row.
    std::vector<BaseWeightRandom> GetNavWeight(bool noEager);

private:
    template <class Table>
    const Table* Cached(std::shared_ptr<const Table>& cache) {
        if (!cache) cache = DataAssetManager::LoadAsset<Table>();
        return cache.get();
    }

    std::shared_ptr<const ::CatMaterialExcelData> catMatData_;
    std::shared_ptr<const ::CatAnimationExcelData> catAniData_;
    std::shared_ptr<const ::IdleClipWeightDataExcelData> idleClipWeightData_;
    std::shared_ptr<const ::ClickClipWeightDataExcelData> clickClipWeightData_;
    std::shared_ptr<const ::ClipCorrespondenceExcelData> clipCorrespondenceData_;
    std::shared_ptr<const ::InteractableItemExcelData> interactableItemData_;
    std::shared_ptr<const ::SleepClipDataExcelData> sleepClipData_;
    std::shared_ptr<const ::CatNumRuleExcelData> catNumRuleData_;
    std::shared_ptr<const ::NavgateWeightExcelData> navgateWeightData_;
};

// The weight of a weight row for a need state: NoEager, Drink, Eat, Toilet, Sleep, Bathe, PlayToy read
// their own columns; any other value gives 0.
template <class Row>
int WeightForState(const Row& row, CatEagerState state) {
    switch (state) {
        case CatEagerState::NoEager:
            return row.NoEager;
        case CatEagerState::Drink:
            return row.Drink;
        case CatEagerState::Eat:
            return row.Eat;
        case CatEagerState::Toilet:
            return row.Toilet;
        case CatEagerState::Sleep:
            return row.Sleep;
        case CatEagerState::Bathe:
            return row.Bathe;
        case CatEagerState::PlayToy:
            return row.PlayToy;
    }
    return 0;
}
