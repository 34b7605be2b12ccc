#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
class FieldContext;
}  // namespace engine

// The revive offer every arcade game shares after a failure: watch a rewarded video to go on, or give
// up (which leads to the game's end panel).
class TinyGameReviveUI : public engine::Component {
public:
    engine::Button* closeBtn = nullptr;
    engine::Button* adBtn = nullptr;
    std::function<void()> onRevive;
    std::function<void()> clickClose;
    int gameId = -1;

    void ShowUI(int _gameId, std::function<void()> _onRevive, std::function<void()> _clickClose);
    // Give up.
    void Close();
    // A rewarded video; only a video watched to the end revives (and sends the game's revive code).
    void WatchAd();
    // The analytics code of a revive in games 0 to 2; 0 (none) for the others.
    static int ReviveUmengPoint(int gameId);

    void Awake() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    bool wired_ = false;
};
