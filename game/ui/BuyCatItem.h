#pragma once
#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine
struct CatBaseInfoExcelItem;

// One entry of the cat shop: the cat (owned) or its nest with the price (not owned), and a marker
// when the player can afford it.
class BuyCatItem : public engine::Component {
public:
    engine::GameObject* alreadyBuyObj = nullptr;
    engine::GameObject* buyObj = nullptr;
    engine::Text* costText = nullptr;
    engine::GameObject* redIcon = nullptr;
    engine::Image* buyBtnImage = nullptr;
    engine::Button* buyBtn = nullptr;
    std::array<std::shared_ptr<engine::Sprite>, 2> sprites;  // the cat's icon, its nest's icon

    const CatBaseInfoExcelItem* info = nullptr;
    bool unlock = false;

    void InitItem(const CatBaseInfoExcelItem& row, bool owned);
    void RefreshItem(bool owned);
    void SwitchRedIcon(bool show);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
