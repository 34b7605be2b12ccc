/*
 * Keeps an activity button in step with its saved cool-down. Refresh works out the seconds left
 * and either makes the button playable or starts IE_CountDown, which does so at zero. OnEnable
 * refreshes and OnDisable stops the count, so time spent hidden is made up from the clock. Presses
 * consult the same playable_ flag.
 */
#include "MiniGameItem.h"

#include "CareActivity.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/platform/SDKManager.h"
#include "game/ui/UIManager.h"

// Each call adds a listener, so a second call would start the activity twice per press. An owner
// has to call this before Start, which otherwise wires the default.
void MiniGameItem::InitPlayBtn(std::function<void(int)> playMiniGameAct) {
    if (!playBtn) return;
    wired_ = true;
    playBtn->onClick.AddListener([this, act = std::move(playMiniGameAct)] {
        if (!playable_) return;
        act(gameId);
        // A code of 0 means there is nothing to send.
        if (int32_t code = CareActivity::AnalyticsCode(gameId)) SDKManager::sendUmengEvent(code);
    });
}

void MiniGameItem::Start() {
    // Without an owner that wired the button, it starts the activity through the house interface.
    if (!wired_)
        InitPlayBtn([](int id) {
            if (UIManager* ui = UIManager::getInstance()) ui->PlayMiniGame(id);
        });
}

void MiniGameItem::SwitchPlayInteract(bool playable) {
    playable_ = playable;
    if (playBtn) playBtn->interactable = playable;
    if (icon) icon->color = playable ? glm::vec4(1.0f) : disableColor;
    if (countDownText) countDownText->gameObject()->SetActive(!playable);
}

void MiniGameItem::Refresh() {
    auto& games = PlayerDataManager::playerData().miniGameData;
    auto it = games.find(gameId);
    engine::DateTime now = engine::WallClock::Now();
    // The mended time is saved at once, and SecondsLeft below already works from it.
    if (it != games.end() && CareActivity::MendCooldown(it->second.lastPlayDt, now)) {
        engine::Log::Warning("care activity " + std::to_string(gameId) +
                             ": a cool-down that was not a time or longer than 15 minutes now ends at \"" +
                             it->second.lastPlayDt.value_or("") + "\"");
        PlayerDataManager::Save();
    }
    lastTime = it == games.end() ? 0 : CareActivity::SecondsLeft(it->second.lastPlayDt, now);
    // A count still running would also lower lastTime, and the time would run at double speed.
    StopRoutine(_countDown);
    _countDown = {};
    if (lastTime > 0) {
        SwitchPlayInteract(false);
        _countDown = StartRoutine(IE_CountDown());
    } else {
        SwitchPlayInteract(true);
    }
}

engine::Routine MiniGameItem::IE_CountDown() {
    while (true) {
        // From 3 the text shows 3, 2 and 1 for a second each; at 0 the button turns playable
        // instead.
        if (lastTime <= 0) {
            SwitchPlayInteract(true);
            co_return;
        }
        if (countDownText) countDownText->text = CareActivity::CountDownText(lastTime);
        co_await engine::WaitSeconds{1.0f};
        --lastTime;
    }
}

void MiniGameItem::OnEnable() {
    Refresh();
}

void MiniGameItem::OnDisable() {
    StopRoutine(_countDown);
    _countDown = {};
}

void MiniGameItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadInt(f, "gameId", gameId);
    ctx.ReadRef(f, "playBtn", playBtn);
    ctx.ReadRef(f, "icon", icon);
    ctx.ReadColor(f, "disableColor", disableColor);
    ctx.ReadRef(f, "countDownText", countDownText);
}
