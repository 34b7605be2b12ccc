#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "TinyGameTab.h"
#include "game/foundation/TinyGameInfoData.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Carousel;
class FieldContext;
}  // namespace engine

// The arcade hub: the tiny games in a looping carousel, each locked until the player owns its cat.
// A tap on an unlocked game opens it over the house. It builds its cells the first time it shows and
// refreshes their locks every time it shows (so also after a game was left or a cat bought).
class UITinyGamePanel : public UIBase {
public:
    engine::Button* closeBtn = nullptr;
    engine::Button* CloseButton() override { return closeBtn; }
    engine::Button* lastBtn = nullptr;
    engine::Button* nextBtn = nullptr;
    engine::Carousel* scrollView = nullptr;
    std::string tabPrefab = "UI/TinyGameTab";  // one cell
    std::shared_ptr<const TinyGameInfoData> tinyInfoData;
    std::vector<ItemData> items;
    std::vector<TinyGameTab*> tabs;

    void Initialize();
    void SetItemData();
    void DefaultSelectItem();
    void RefreshGameItem();
    void OnSelectionChanged(int index, int direction);
    void OnGameClick(int index);

    void OnEnable() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void BuildTabs();
    bool initialized_ = false;
};
