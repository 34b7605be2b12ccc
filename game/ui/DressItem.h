#pragma once
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "game/foundation/DressType.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Image;
class Text;
}  // namespace engine
struct CatDressExcelItem;

// One entry of a dress strip: an accessory's icon with its lock badge (video, coins or the daily
// reward), or, without a dress row, the empty entry that leaves the slot bare.
class DressItem : public engine::Component {
public:
    DressType dressType = DressType::Hat;
    engine::Button* selectBtn = nullptr;
    engine::Image* dressIcon = nullptr;
    engine::GameObject* adLabel = nullptr;
    engine::GameObject* coinLabel = nullptr;
    engine::GameObject* lockLabel = nullptr;
    engine::Text* costText = nullptr;
    // Icon sizes by dress type: hat, glasses, backpack.
    std::array<glm::vec2, 3> sizeDelta{glm::vec2(200, 150), glm::vec2(180, 168), glm::vec2(300, 256)};
    const CatDressExcelItem* info = nullptr;  // none for the empty entry

    // A click calls onClickAct with this entry. The badges follow the saved unlock of the row.
    void Initialize(DressType type, std::function<void(DressItem*)> onClickAct, const CatDressExcelItem* row);
    // Hides every badge (the accessory is owned now).
    void SetUnlock();
    bool IsUnlocked() const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
