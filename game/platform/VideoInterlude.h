#pragma once
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
class FieldContext;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// A rewarded video where there are no adverts (a desktop run with a window): a full-screen cat
// cartoon that the player watches while a countdown runs from kSeconds (real time: it stops while the
// game is paused, as a video does in the background). Only a cartoon that ran out counts as watched;
// its close button ends it early and pays nothing. The cartoon is the prefab "UI/VideoInterlude",
// shown over every other interface; it takes every tap while it is up.
//
// Interludes are off unless the run turns them on: headless runs and tests keep paying a desktop
// video at once.
class VideoInterlude : public engine::Component {
public:
    static constexpr float kSeconds = 15.0f;
    static constexpr const char* kPrefab = "UI/VideoInterlude";

    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Shows the interlude; `onOver` runs once: with true when it ran out, with false when it was closed
    // early, taken away with its scene, or could not be shown. While one is up, another request is
    // refused (false at once).
    static VideoInterlude* Play(std::function<void(bool watched)> onOver);
    // The interlude on screen, or nullptr.
    static VideoInterlude* Current();

    engine::Text* countdownText = nullptr;  // whole seconds left
    engine::Image* progressBar = nullptr;   // filled by the share watched
    engine::Button* closeBtn = nullptr;
    engine::RectTransform* cat = nullptr;   // hops
    engine::RectTransform* tail = nullptr;  // swings
    engine::RectTransform* ball = nullptr;  // rolls to and fro

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The close button: ends it now, unpaid.
    void Close();
    float remaining() const { return remaining_; }

private:
    void Finish(bool watched);
    void Report(bool watched);
    void Animate();

    std::function<void(bool)> onOver_;
    float remaining_ = kSeconds;
    float watchedFor_ = 0;
    float catY_ = 0;
    bool over_ = false;
};
