#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "UIBase.h"

namespace engine {
class Button;
class FieldContext;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class Toggle;
class Transform;
}  // namespace engine
class DecorateItemInfoExcelData;
struct DecorateItemInfoExcelItem;
struct DecorateSave;
class DecorateLabelItem;
class DecorateScrollRect;
class UIDecorateItem;

// Decoration mode's panel: a floating label on every decoratable thing, the list of the chosen
// thing's looks, previewing, buying and saving. Looks, prices and unlock kinds come from the
// decoration table; which looks are owned and in use from the save. A look the table or the save do
// not fully describe is treated as locked (no purchase) and free of cost; a saved look past the
// thing's looks shows look 0.
class UIDecoratePanel : public UIBase {
public:
    engine::Button* closeBtn = nullptr;
    engine::Button* CloseButton() override { return closeBtn; }
    engine::Toggle* extraToggle = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    engine::RectTransform* gridlayoutRect = nullptr;
    engine::GridLayoutGroup* layoutGroup = nullptr;
    DecorateScrollRect* decorateScrollRect = nullptr;
    std::vector<UIDecorateItem*> decorateItems;  // the look buttons
    std::string decorateLabelPrefab = "UI/DecorateLabelItem";
    engine::Transform* labelParent = nullptr;
    std::vector<DecorateLabelItem*> labels;
    DecorateLabelItem* item = nullptr;  // the chosen label
    int32_t currentId = -1;
    int currentIindex = 0;
    static constexpr float kListWidth = 248.0f;

    void Initialize();
    // A label for a thing that has none yet (a thing unpacked since the last time).
    DecorateLabelItem* GenerateLabel(int32_t decorateId, engine::Transform* thing);
    // Labels for every decoratable thing the house knows now.
    void RefreshLabels();
    void DefaultSelectItem();
    void OnLabelSelect(DecorateLabelItem* label, const DecorateItemInfoExcelItem& info);
    void OnSelectItemTexture(int index);
    void OnUnlockSkin(int type);
    void UnlockDecorateItem();

    // What look `index` of the chosen decoration asks: 1 coins, 2 video, 3 locked (no purchase).
    int UnlockTypeOf(int index) const;
    int CostOf(int index) const;
    bool IsLocked(int index) const;
    int LookCount() const;
    DecorateLabelItem* LabelOf(int32_t decorateId) const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    DecorateSave* Saved() const;
    const DecorateItemInfoExcelItem* Row() const;
    std::shared_ptr<const DecorateItemInfoExcelData> decorateInfo_;
    bool initialized_ = false;
};
