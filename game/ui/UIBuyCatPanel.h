#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "UIBase.h"

namespace engine {
class Button;
class FieldContext;
class Transform;
}  // namespace engine
class BuyCatItem;
class CatBaseInfoExcelData;

// The cat shop: one entry per row of the cat table, in table order. A row not on sale stays out of
// sight until the cat is owned by other means; an entry once shown is never hidden again.
class UIBuyCatPanel : public UIBase {
public:
    engine::Transform* itemParent = nullptr;
    // The entry document copied once per row (the entries are built from it, so no hidden template
    // lives in the panel).
    std::string buyCatItem = "UI/BuyCatItem";
    engine::Button* closeBtn = nullptr;
    engine::Button* CloseButton() override { return closeBtn; }
    std::vector<BuyCatItem*> buyCatItems;
    const CatBaseInfoExcelData* catBaseInfo = nullptr;

    void Initialize(const CatBaseInfoExcelData* table, std::function<void(int32_t)> buyAct);
    // Each entry shows whether the saved record of its cat is owned.
    void RefreshBuyPanel();
    // Marks the affordable entries; true when some cat on sale and not owned is affordable.
    bool RefreshBuyCatItemRedWarn(int coin);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
