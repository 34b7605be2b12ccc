#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "game/foundation/TinyGameInfoData.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

// One carousel entry of the hub: its row, whether the player owns the unlocking cat, that cat's nest.
struct ItemData {
    TinyGameInfo tinyGameInfo;
    bool unlock = false;
    std::shared_ptr<engine::Sprite> nestIcon;
    // A game whose scene is not there yet shows as coming soon and cannot be opened.
    bool available = false;

    // unlock = the unlock flag of the save record of cat unlockCatId (false when there is none).
    void RefreshGameLockState();
};

// One carousel cell: the game's picture and name, the gift and coin badges, the lock overlay with the
// unlocking cat's nest, and the "coming soon" cover of a game that is not there yet.
class TinyGameTab : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::Image* gameImage = nullptr;
    engine::Text* gameName = nullptr;
    engine::GameObject* giftBadge = nullptr;
    engine::GameObject* coinBadge = nullptr;
    engine::GameObject* lockObj = nullptr;
    engine::Image* nestIcon = nullptr;
    engine::GameObject* comingSoon = nullptr;

    void Show(const ItemData& item);
    // The gift badge of an unlocked game with a gift, except while the fly game (record 0) stands at
    // level 7 or the bounce game (record 2) at level 8.
    static bool ShowsGift(const ItemData& item);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
