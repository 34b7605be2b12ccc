/*
 * Closes a round of an arcade game: it writes the result into the save, fills the end panel, shows
 * it, plays the sound and sends an analytics code. ShowUI does all this in one pass and keeps the
 * replay callback, which runs only if the player chooses to play again; the home and gift buttons
 * leave through GameManager.
 */
#include "TinyGameEndUI.h"

#include "TinyGamePanelDisplay.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cats/GameManager.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/SoundManager.h"
#include "game/platform/SDKManager.h"

void TinyGameEndUI::Awake() {
    // A second call would add the listeners again, and one click would then run its action twice.
    if (wired_) return;
    wired_ = true;
    if (homeBtn) homeBtn->onClick.AddListener([this] { HomeBtn(); });
    if (replayBtn) replayBtn->onClick.AddListener([this] { Replay(); });
    if (gift)
        if (auto* button = gift->GetComponent<engine::Button>())
            button->onClick.AddListener([this] { HomeBtn(); });
}

void TinyGameEndUI::ShowUI(int gameId, bool isWin, int _score, int diamond, std::function<void()> _onReplay) {
    if (currScoreTxt) currScoreTxt->text = std::to_string(_score);
    auto& records = PlayerDataManager::playerData().tinyGameDatas;
    int highScore = _score;
    int level = 0;
    // gameId is the index into the save's records. An unknown game still gets its panel, with this
    // score as the high score, but nothing is saved and the level stays 0.
    if (gameId >= 0 && gameId < static_cast<int>(records.size())) {
        TinyGameData& record = records[static_cast<size_t>(gameId)];
        if (_score > record.highScore) record.highScore = _score;
        if (isWin) {
            // Raised before the level is read for analytics below, which is why UmengEventText
            // takes 1 off after a win.
            record.level += 1;
            record.passCount += 1;
        }
        record.playCount += 1;
        // Saved before the panel comes up, so the result is kept whichever button the player
        // presses.
        PlayerDataManager::Save();
        highScore = record.highScore;
        level = record.level;
    } else {
        engine::Log::Error("tiny game " + std::to_string(gameId) + " has no save record (0.." +
                           std::to_string(records.size() - 1) + "); the play is not recorded");
    }
    if (highScoreTxt) highScoreTxt->text = std::to_string(highScore);
    if (currDiamondTxt) currDiamondTxt->text = std::to_string(diamond);
    // An unlockGiftId of -1 means no gift, and the pet takes its place; the two are not shown
    // together.
    if (gift) gift->SetActive(unlockGiftId != -1);
    if (pet) pet->SetActive(unlockGiftId == -1);
    onReplay = std::move(_onReplay);
    TinyGamePanelDisplay::Show(*gameObject());
    SoundManager* sound = SoundManager::getInstance();
    if (!isWin)
        sound->playSound(TinyGameSound::失败);
    else
        sound->playSound(gameId == 0 ? TinyGameSound::fly_胜利 : TinyGameSound::胜利);
    SendUmengEvent(gameId, level, isWin);
}

void TinyGameEndUI::HomeBtn() {
    TinyGamePanelDisplay::Hide(*gameObject());
    if (GameManager* gm = GameManager::getInstance()) gm->ExitTinyGame();
}

void TinyGameEndUI::Replay() {
    // Hidden before the callback, so a panel shown again from within it stays up.
    TinyGamePanelDisplay::Hide(*gameObject());
    if (onReplay) onReplay();
}

std::string TinyGameEndUI::UmengEventText(int GameId, int level, bool win) {
    // Only games 0, 1 and 2 have a prefix; the empty text returned for others makes SendUmengEvent
    // send nothing.
    const char* prefix = GameId == 0 ? "10" : GameId == 1 ? "40" : GameId == 2 ? "20" : nullptr;
    if (!prefix) return {};
    // Joins prefix, level played and outcome. Winning level 4 of game 0 arrives here with level 5
    // and gives "10" + "4" + "1" = "1041"; losing it arrives with 4 and gives "1040".
    return prefix + std::to_string(level - (win ? 1 : 0)) + (win ? "1" : "0");
}

void TinyGameEndUI::SendUmengEvent(int GameId, int level, bool win) {
    std::string text = UmengEventText(GameId, level, win);
    // Goes through the text overload, which logs the code and turns it into a number before
    // sending.
    if (!text.empty()) SDKManager::sendUmengEvent(text);
}

void TinyGameEndUI::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "homeBtn", homeBtn);
    ctx.ReadRef(f, "replayBtn", replayBtn);
    ctx.ReadRef(f, "currScoreTxt", currScoreTxt);
    ctx.ReadRef(f, "highScoreTxt", highScoreTxt);
    ctx.ReadRef(f, "currDiamondTxt", currDiamondTxt);
    ctx.ReadRef(f, "gift", gift);
    ctx.ReadRef(f, "pet", pet);
    ctx.ReadInt(f, "unlockGiftId", unlockGiftId);
}
