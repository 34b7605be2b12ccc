#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "ExcelDataBase.h"

// Every object that can appear in the house; Id is the item id.
struct InteractableItemExcelItem : ExcelItemBase {
    std::string ItemName{};            // model resource ("InteractableItem/") and object name
    glm::vec3 ItemPos{0.0f};           // local position under the item node
    glm::vec3 ItemOffset{0.0f};        // offset of its gift box and of dropped coins
    glm::vec3 ItemAngle{0.0f};         // local Euler angles in degrees
    int InteractType{0};               // SceneItemType
    glm::vec3 ObstacleCenter{0.0f};    // centre of the carved navigation obstacle
    glm::vec3 ObstacleSize{0.0f};      // size of that obstacle
    std::string GiftBoxName{};         // gift box model ("GiftBox/")
    int GiftBoxType{0};                // GiftBoxType: selects the opening effect
    std::string GiftBoxTextureName{};  // gift box texture ("GiftBox/")
    float GiftScale{1};                // uniform scale of the gift box

    void ReadColumns(JsonFieldReader& reader);
};

class InteractableItemExcelData : public ExcelDataBase<InteractableItemExcelItem> {
public:
    static constexpr const char* AssetName = "InteractableItemExcelData";
};

extern template class ExcelDataBase<InteractableItemExcelItem>;
