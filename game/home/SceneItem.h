#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "game/foundation/CatEagerState.h"
#include "game/foundation/InteractableItemExcelData.h"
#include "game/foundation/ToyType.h"

class CatController;
class GiftBox;
class ItemBase;

// Any item in the house, built by GameManager from a row of the item table.
class SceneItem : public engine::Component {
public:
    int32_t itemId = 0;
    int32_t itemType = 0;                                 // the row's InteractType
    engine::Handle<GiftBox> giftBox;                      // the box that still hides the item, or none
    ItemBase* itemBase = nullptr;                         // data component of the item's model
    const InteractableItemExcelItem* itenInfo = nullptr;  // the row it was built from
    engine::Handle<CatController> currentCat;             // the cat using it, or none

    CatEagerState GetEagerType() const;  // itemBase.itemForEager (NoEager without an ItemBase)
    ToyType GetToyType() const;          // itemBase.toyType
    void SetCatPlay(CatController* cat);
    bool HasCatPlay() const;
};
