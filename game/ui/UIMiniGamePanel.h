#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "UIBase.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Image;
}  // namespace engine

// The care-activity chooser: which cat (stepping through the cats that have hatched) and which
// activity. The activity entries belong to the care activities and are listed in miniGameItems.
class UIMiniGamePanel : public UIBase {
public:
    engine::Button* closeBtn = nullptr;
    engine::Button* CloseButton() override { return closeBtn; }
    std::vector<engine::GameObject*> miniGameItems;
    engine::GameObject* selectPanel = nullptr;  // the cat selector
    engine::Image* catIcon = nullptr;
    engine::Button* lastCatBtn = nullptr;
    engine::Button* nextCatBtn = nullptr;
    int32_t currentCatId = -1;  // -1 while no cat has hatched
    int currentCatIndex = 0;

    void Initialize();
    void RefreshMiniGamePanel();
    void RefreshCatIcon();
    void OnClickNextOrLastCatBtn(int change);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
