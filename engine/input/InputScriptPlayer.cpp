/*
 * Steps through a parsed script, turning each command into injected Input events or a callback.
 * Advance is meant to run once a frame and works from next_, running commands until one needs a
 * frame that is already used, a wait or drag is unfinished, or the script ends. Waits and drags
 * keep their progress in members, so the same command is entered again on later frames. Waits run
 * on game time plus time spent paused, while drags run on unscaled time.
 */
#include "InputScriptPlayer.h"

#include <algorithm>

#include "Input.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Game time sums float frame steps; this keeps "wait 1" from missing its frame by a rounding error.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

// Setting failed_ makes finished() true, so later calls to Advance run no more commands.
void InputScriptPlayer::Fail(const ScriptCommand& c, const std::string& message) {
    failed_ = true;
    error_ = "line " + std::to_string(c.line) + ": " + message;
    Log::Error("input script " + error_);
    FrameLoop::RequestQuit();
}

void InputScriptPlayer::Advance() {
    using K = ScriptCommand::Kind;
    bool frameUsed = false;
    // A paused game's time stands still; a wait then runs on the frames' own time, so that a script
    // can pause the game and go on.
    double real = Time::realtimeSinceStartup();
    // lastRealtime_ starts at -1, so the first call only records the time and adds nothing.
    if (Time::paused() && lastRealtime_ >= 0) pausedSeconds_ += real - lastRealtime_;
    lastRealtime_ = real;
    // Continues smoothly across a pause: game time 10 with 2 seconds spent paused gives 12.
    const double scriptTime = Time::time() + pausedSeconds_;
    while (!finished()) {
        const ScriptCommand& c = script_.commands()[next_];
        // wait and quit use no frame of their own, so they start in the same frame as the command
        // before them.
        bool takesFrame = c.kind != K::Wait && c.kind != K::Quit;
        if (takesFrame && frameUsed) return;
        switch (c.kind) {
            case K::Press:
                Input::InjectPress(c.point);
                break;
            case K::Move:
                Input::InjectMove(c.point);
                break;
            case K::Release:
                Input::InjectRelease(c.point);
                break;
            case K::Tap:
                Input::InjectPress(c.point);
                Input::InjectRelease(c.point);
                break;
            case K::Key:
                // Down and up are queued together, so no key stays held between commands.
                Input::InjectKey(c.text, true);
                Input::InjectKey(c.text, false);
                break;
            case K::TapObject: {
                std::optional<glm::vec2> at = locator_ ? locator_(c.text) : std::nullopt;
                if (!at) return Fail(c, "tap-object: object '" + c.text + "' not found on screen");
                Input::InjectPress(*at);
                Input::InjectRelease(*at);
                break;
            }
            case K::DragObject:
                frameUsed = true;
                // next_ stays put while the drag goes on, so the next frame comes back to this
                // command.
                if (!RunDrag(c)) return;
                break;
            case K::Wait:
                // The deadline is set once, on first reaching the wait: at script time 10, "wait
                // 1" ends in the first frame at or after 11. The following command can then run in
                // that same frame.
                if (!waiting_) {
                    waiting_ = true;
                    waitUntil_ = scriptTime + c.seconds;
                }
                if (scriptTime + kTimeTolerance < waitUntil_) return;
                waiting_ = false;
                break;
            case K::Screenshot:
                if (!screenshot_) return Fail(c, "screenshot: this run cannot take screenshots");
                if (!screenshot_(c.text)) return Fail(c, "screenshot: could not save '" + c.text + "'");
                break;
            case K::Quit:
                FrameLoop::RequestQuit();
                // Moves past any remaining commands, so finished() holds from here on.
                next_ = script_.commands().size();
                return;
        }
        if (takesFrame) frameUsed = true;
        ++next_;
    }
}

bool InputScriptPlayer::RunDrag(const ScriptCommand& c) {
    double now = Time::unscaledTime();
    switch (dragStage_) {
        case DragStage::NotStarted: {
            std::optional<glm::vec2> at = locator_ ? locator_(c.text) : std::nullopt;
            if (!at) {
                Fail(c, "drag-object: object '" + c.text + "' not found on screen");
                return false;
            }
            dragFrom_ = *at;
            dragTo_ = c.point;
            if (!c.target.empty()) {
                // locator_ is known to be set here, since the dragged object was found through it.
                // Both points are resolved before the press, so a failure leaves the pointer up.
                std::optional<glm::vec2> to = locator_(c.target);
                if (!to) {
                    Fail(c, "drag-object: object '" + c.target + "' not found on screen");
                    return false;
                }
                dragTo_ = *to;
            }
            dragPressedAt_ = now;
            Input::InjectPress(dragFrom_);
            dragStage_ = DragStage::Holding;
            return false;
        }
        case DragStage::Holding:
        case DragStage::Moving: {
            double moveStart = dragPressedAt_ + kDragHoldSeconds;
            if (now + kTimeTolerance < moveStart) return false;
            // The fraction of the path covered: at 5.55 in the example it is about 0.5. The
            // tolerance lets a time just short of the end count as 1. A long frame may jump
            // straight to 1, but a move to the end point is still injected before the release.
            float t =
                static_cast<float>(std::min(1.0, (now - moveStart) / kDragMoveSeconds + kTimeTolerance));
            // If the target can no longer be found, the last known point is kept.
            if (!c.target.empty())  // the view may move during the drag: follow the target
                if (auto to = locator_(c.target)) dragTo_ = *to;
            Input::InjectMove(dragFrom_ + (dragTo_ - dragFrom_) * std::min(t, 1.0f));
            if (t >= 1.0f) {
                dragStage_ = DragStage::Releasing;
                dragArrivedAt_ = now;
            } else {
                dragStage_ = DragStage::Moving;
            }
            return false;
        }
        case DragStage::Releasing:
            if (now + kTimeTolerance < dragArrivedAt_ + kDragHoldSeconds) return false;
            // Releases where the pointer arrived; the target is not followed during this last
            // hold.
            Input::InjectRelease(dragTo_);
            dragStage_ = DragStage::NotStarted;
            return true;
    }
    return false;
}

}  // namespace engine
