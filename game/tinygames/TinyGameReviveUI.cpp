/*
 * Runs the revive offer between a failed run and what follows it. ShowUI stores the game id and
 * two callbacks and pops the panel in; closing it calls one of them, and the video's reward
 * callback calls the other.
 */
#include "TinyGameReviveUI.h"

#include "TinyGamePanelDisplay.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/platform/SDKManager.h"

void TinyGameReviveUI::Awake() {
    // A second Awake must not add the listeners again, or one tap would act twice.
    if (wired_) return;
    wired_ = true;
    if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
    if (adBtn) adBtn->onClick.AddListener([this] { WatchAd(); });
}

void TinyGameReviveUI::ShowUI(int _gameId, std::function<void()> _onRevive,
                              std::function<void()> _clickClose) {
    gameId = _gameId;
    onRevive = std::move(_onRevive);
    clickClose = std::move(_clickClose);
    TinyGamePanelDisplay::Show(*gameObject());
}

void TinyGameReviveUI::Close() {
    // Hidden before the callback runs, so the panel the game opens next does not share the screen
    // with this one.
    TinyGamePanelDisplay::Hide(*gameObject());
    if (clickClose) clickClose();
}

void TinyGameReviveUI::WatchAd() {
    // Paid only while this panel lives: a video that ends after the game was left revives nothing.
    SDKManager::showVideo(
        [this] {
            TinyGamePanelDisplay::Hide(*gameObject());
            if (onRevive) onRevive();
            // A code of 0 counts as false here, so game 3, for example, revives without sending an
            // event.
            if (int point = ReviveUmengPoint(gameId)) SDKManager::sendUmengEvent(point);
        },
        UmengPoint::NONE, this);
}

int TinyGameReviveUI::ReviveUmengPoint(int gameId) {
    switch (gameId) {
        case 0:
            return 10400;
        case 1:
            return 10420;
        case 2:
            return 10410;
        default:
            return 0;
    }
}

void TinyGameReviveUI::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "closeBtn", closeBtn);
    ctx.ReadRef(f, "adBtn", adBtn);
}
