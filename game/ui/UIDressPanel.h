#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "UIBase.h"
#include "engine/ui/PointerEventData.h"
#include "game/foundation/DressType.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class CatDressExcelData;
struct CatDressExcelItem;
struct CatSave;
class DressItem;
class DressLabelItem;
class DressScrollItem;

// Dress-up: the model cat of the dress room, three strips of accessories (hats, glasses, backpacks),
// trying on, buying locked accessories with coins or a rewarded video, and confirming. Trying on an
// owned accessory saves it with the cat at once; a locked one is only shown on the model.
class UIDressPanel : public UIBase, public engine::IDragHandler {
public:
    engine::Button* closeBtn = nullptr;
    engine::Button* CloseButton() override { return closeBtn; }
    engine::Button* sureBtn = nullptr;
    engine::Button* lastCatBtn = nullptr;
    engine::Button* nextCatBtn = nullptr;
    engine::Button* unDressBtn = nullptr;
    engine::Button* coinBuyBtn = nullptr;
    engine::Button* ADBuyBtn = nullptr;
    std::string dressItemPrefab = "UI/DressItem";  // the strip entry document
    DressScrollItem* dressScrolls_hat = nullptr;
    DressScrollItem* dressScrolls_glasses = nullptr;
    DressScrollItem* dressScrolls_backpack = nullptr;
    std::array<DressLabelItem*, 3> labels{};  // by DressType
    engine::Transform* tipTsf = nullptr;      // the purchase tip, scale 0 when hidden
    engine::Image* dressIcon = nullptr;
    engine::GameObject* adObj = nullptr;
    engine::GameObject* coinObj = nullptr;
    engine::Text* coinText = nullptr;
    engine::Text* coinText2 = nullptr;

    int32_t catId = -1;
    int currentCatIndex = 0;
    DressItem* hatItem = nullptr;
    DressItem* glassesItem = nullptr;
    DressItem* backpackItem = nullptr;
    DressItem* currentDressItem = nullptr;  // what the tip is about

    void Initialize();
    // Opens on cat `Id`, or on the hatched cat at currentCatIndex when Id is -1. False (nothing
    // opens) while no cat has hatched.
    bool ShowDressPanel(int32_t Id);
    void ChangeCat(int change);
    void OnSelectDressItem(DressItem* item);
    void ShowTip(DressItem* item);
    void SwitchTip(bool show);
    void UnlockDressByCoin();
    void UnlockDressByAD();
    void UnDress();
    void OnSureBtnClick();
    void OnBtnClick_Close();
    void OnDrag(engine::PointerEventData& eventData) override;

    // The purchases behind the labels and the tip.
    void BuyByCoin(DressItem* item);
    void BuyByVideo(DressItem* item);

    const std::vector<DressItem*>& Entries(DressType type) const;
    DressItem* ChosenItem(DressType type) const;
    bool tipShown() const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void GenerateDressItem(DressScrollItem* strip, DressType type,
                           const std::vector<const CatDressExcelItem*>& rows);
    DressItem*& Chosen(DressType type);
    CatSave* Cat() const;
    void SetSavedId(DressType type, int32_t id);
    void Unlock(DressItem* item);
    void ClearChosen();
    void Leave();
    void StripEntrance();

    std::shared_ptr<const CatDressExcelData> dressInfo_;
    std::array<std::vector<DressItem*>, 3> entries_;
    bool initialized_ = false;
};
