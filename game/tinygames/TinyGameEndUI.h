#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class FieldContext;
class GameObject;
class Text;
}  // namespace engine

// The end panel every arcade game shares: the run's score, the best score and the coins, with buttons
// home and (when the game offers it) replay. Showing it records the play in the game's save record.
class TinyGameEndUI : public engine::Component {
public:
    engine::Button* homeBtn = nullptr;
    engine::Button* replayBtn = nullptr;  // optional
    engine::Text* currScoreTxt = nullptr;
    engine::Text* highScoreTxt = nullptr;
    engine::Text* currDiamondTxt = nullptr;
    engine::GameObject* gift = nullptr;  // shown when a gift was unlocked; a tap on it leads home
    engine::GameObject* pet = nullptr;   // shown otherwise
    std::function<void()> onReplay;
    int unlockGiftId = -1;

    // Records the play in tinyGameDatas[gameId] (best score, level and wins, plays) and saves; a game id
    // without a record is refused (logged) and writes nothing, but the panel still shows.
    void ShowUI(int gameId, bool isWin, int _score, int diamond, std::function<void()> _onReplay);
    void HomeBtn();
    void Replay();
    // The analytics text "<game prefix><level played><0|1>" of games 0 to 2; nothing for the others.
    static std::string UmengEventText(int GameId, int level, bool win);
    void SendUmengEvent(int GameId, int level, bool win);

    void Awake() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    bool wired_ = false;
};
