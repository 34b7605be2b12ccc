/*
 * Turns one hub entry into what its cell displays. RefreshGameLockState derives the lock from the
 * saved cats, and Show writes the entry into the widgets the cell has, asking ShowsGift about the
 * badge. The lock must be refreshed before Show, because Show and ShowsGift read the stored flag
 * and do not look at the cat records.
 */
#include "TinyGameTab.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/ui/UIIcons.h"

void ItemData::RefreshGameLockState() {
    const auto& cats = PlayerDataManager::playerData().catData;
    auto it = cats.find(tinyGameInfo.unlockCatId);
    unlock = it != cats.end() && it->second.unlock;
}

bool TinyGameTab::ShowsGift(const ItemData& item) {
    if (!item.unlock || !item.tinyGameInfo.hasGift) return false;
    const auto& records = PlayerDataManager::playerData().tinyGameDatas;
    // A game without a record reads as level 0, below both limits, so its gift still shows.
    auto levelOf = [&](size_t game) { return game < records.size() ? records[game].level : 0; };
    // The fly game's level 7 and the bounce game's level 8 are endless and give no gift; a stored
    // level past them plays that same endless level.
    if (item.tinyGameInfo.gameIndex == 0 && levelOf(0) >= 7) return false;
    if (item.tinyGameInfo.gameIndex == 2 && levelOf(2) >= 8) return false;
    return true;
}

void TinyGameTab::Show(const ItemData& item) {
    if (gameName) gameName->text = item.tinyGameInfo.gameName;
    if (gameImage && !item.tinyGameInfo.gameIcon.empty())
        if (auto sprite = UIIcons::Get(item.tinyGameInfo.gameIcon)) gameImage->sprite = sprite;
    bool gift = ShowsGift(item);
    // An unavailable game gets the cover but neither lock nor badges, even when its cat is not
    // owned.
    if (comingSoon) comingSoon->SetActive(!item.available);
    if (lockObj) lockObj->SetActive(item.available && !item.unlock);
    if (nestIcon) {
        nestIcon->sprite = item.nestIcon;
        nestIcon->gameObject()->SetActive(item.nestIcon != nullptr);
    }
    if (giftBadge) giftBadge->SetActive(item.available && gift);
    // A gift game at its endless level shows neither badge: ShowsGift is false, and hasGift still
    // rules out the coins.
    if (coinBadge) coinBadge->SetActive(item.available && item.unlock && !item.tinyGameInfo.hasGift);
}

void TinyGameTab::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "button", button);
    ctx.ReadRef(f, "gameImage", gameImage);
    ctx.ReadRef(f, "gameName", gameName);
    ctx.ReadRef(f, "giftBadge", giftBadge);
    ctx.ReadRef(f, "coinBadge", coinBadge);
    ctx.ReadRef(f, "lockObj", lockObj);
    ctx.ReadRef(f, "nestIcon", nestIcon);
    ctx.ReadRef(f, "comingSoon", comingSoon);
}
