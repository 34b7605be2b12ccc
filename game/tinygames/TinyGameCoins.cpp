/*
 * Reads and changes the coin count in one of two places, chosen by whether an initialized
 * UIManager exists. Both methods make the same test, so they agree on the place.
 */
#include "TinyGameCoins.h"

#include "game/foundation/ExtendTools.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/ui/UIManager.h"

int TinyGameCoins::Balance() {
    if (UIManager* ui = UIManager::getInstance(); ui && ui->initialized()) return ui->Coin();
    return PlayerDataManager::playerData().coin;
}

void TinyGameCoins::Add(int amount) {
    if (UIManager* ui = UIManager::getInstance(); ui && ui->initialized()) {
        ui->SetCoin(ui->Coin() + amount);
        return;
    }
    PlayerData& record = PlayerDataManager::playerData();
    // A plain signed sum past the int range would be undefined, hence the saturating one.
    record.coin = ExtendTools::SaturatingAdd(record.coin, amount);
    PlayerDataManager::Save();
}
