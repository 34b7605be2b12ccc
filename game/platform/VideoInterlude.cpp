/*
 * Runs a timed cartoon from a prefab and tells the requester once whether it was watched to the
 * end. Play creates the instance and hands it the callback, Update advances the clock and the
 * drawing, and both the countdown's end and the close button go through Finish. Removal from
 * outside arrives through OnDestroy instead; both ways meet in Report. A file-wide handle keeps
 * track of the one on screen.
 */
#include "VideoInterlude.h"

#include <cmath>

#include "engine/assets/FieldContext.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
bool g_enabled = false;
Handle<VideoInterlude> g_current;
}  // namespace

void VideoInterlude::SetEnabled(bool enabled) { g_enabled = enabled; }
bool VideoInterlude::Enabled() { return g_enabled; }
VideoInterlude* VideoInterlude::Current() { return g_current.Get(); }

VideoInterlude* VideoInterlude::Play(std::function<void(bool watched)> onOver) {
    if (Current()) {
        // A refused request is still answered, so the caller is not left waiting for a result.
        if (onOver) onOver(false);
        return nullptr;
    }
    auto prefab = Resources::Load<Prefab>(kPrefab);
    GameObject* shown = prefab ? prefab->Instantiate() : nullptr;
    VideoInterlude* interlude = shown ? shown->GetComponent<VideoInterlude>() : nullptr;
    if (!interlude) {
        Log::Error(std::string("the video interlude ") + kPrefab + " could not be shown; nothing is paid");
        // A prefab without this component would stay on screen with nothing to close it.
        if (shown) Destroy(shown);
        if (onOver) onOver(false);
        return nullptr;
    }
    interlude->onOver_ = std::move(onOver);
    g_current = Handle<VideoInterlude>(interlude);
    return interlude;
}

void VideoInterlude::ReadFields(const nlohmann::json& f, FieldContext& ctx) {
    ctx.ReadRef(f, "countdownText", countdownText);
    ctx.ReadRef(f, "progressBar", progressBar);
    ctx.ReadRef(f, "closeBtn", closeBtn);
    ctx.ReadRef(f, "cat", cat);
    ctx.ReadRef(f, "tail", tail);
    ctx.ReadRef(f, "ball", ball);
}

void VideoInterlude::Start() {
    if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
    // Keeps the height the cat was placed at as the ground for its hops; adding to the current
    // height instead would carry it upwards frame by frame.
    if (cat) catY_ = cat->anchoredPosition().y;
    Animate();
}

void VideoInterlude::Update() {
    if (over_) return;
    float dt = Time::unscaledDeltaTime();
    watchedFor_ += dt;
    // Held at 0, because the last frame usually runs past 15 s.
    remaining_ = std::max(0.0f, kSeconds - watchedFor_);
    Animate();
    if (watchedFor_ >= kSeconds) Finish(true);
}

void VideoInterlude::Animate() {
    // Rounded up, so 15 shows at the start and 0.2 s left still reads 1.
    if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(remaining_)));
    if (progressBar) progressBar->fillAmount = std::min(1.0f, watchedFor_ / kSeconds);
    float t = watchedFor_;
    if (cat) {
        glm::vec2 at = cat->anchoredPosition();
        // The absolute sine keeps the cat at or above its ground: hops up to 46 units high, one
        // about every second (pi / 3.1).
        cat->SetAnchoredPosition({at.x, catY_ + 46.0f * std::abs(std::sin(t * 3.1f))});
    }
    if (tail) tail->SetLocalEulerAngles({0, 0, 28.0f * std::sin(t * 5.0f)});
    if (ball) {
        glm::vec2 at = ball->anchoredPosition();
        float x = 430.0f * std::sin(t * 0.8f);
        ball->SetAnchoredPosition({x, at.y});
        // The turn follows the position, so the ball rolls back as it returns: x = 100 gives -90
        // degrees, x = -100 gives 90.
        ball->SetLocalEulerAngles({0, 0, -x * 0.9f});
    }
}

void VideoInterlude::Close() { Finish(false); }

void VideoInterlude::Finish(bool watched) {
    if (over_) return;
    Destroy(gameObject());
    Report(watched);
}

void VideoInterlude::Report(bool watched) {
    // Set before the callback runs: a Close from inside it, or the OnDestroy that follows Finish,
    // then finds the result already given.
    over_ = true;
    // The callback is taken out and the current handle cleared before the call, so the callback
    // may itself start another interlude without being refused.
    auto onOver = std::move(onOver_);
    onOver_ = nullptr;
    if (g_current.Get() == this) g_current = Handle<VideoInterlude>();
    if (onOver) onOver(watched);
}

void VideoInterlude::OnDestroy() {
    // Taken away before it ended (its scene went): nothing was watched to the end.
    if (!over_) Report(false);
}
