#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "InputScript.h"

namespace engine {

// Plays an InputScript into Input, one step per frame. InputSystem advances it in the Input phase,
// before the frame's events are applied, so what it injects is seen in the same frame.
//
// Timing: press, move, release, tap, tap-object, key and screenshot take one frame each, so a
// screenshot comes a frame after the command before it and shows that command's result (it is taken
// in the Input phase, of the frame rendered last). wait lets game time (Time::time; while the game is
// paused, frame time) pass, counted from
// the frame of the command before it; quit ends the run in the current frame. drag-object presses at the
// object, holds still for kDragHoldSeconds, moves in a straight line to the target over
// kDragMoveSeconds, one step per frame, holds still there for kDragHoldSeconds again (as a finger
// does before letting go, long enough for what it is over to notice) and releases (real time, as touch
// handlers measure it: Time::unscaledTime).
//
// A run-time failure (an object that cannot be found, a screenshot that cannot be taken) stops the
// player with an error naming the line, logs it and asks the frame loop to quit.
class InputScriptPlayer {
public:
    // The screen point (Input's convention, y up) of the scene object at a path, or nothing when it
    // cannot be found or is not visible.
    using ObjectLocator = std::function<std::optional<glm::vec2>(const std::string& path)>;
    // Saves a picture of the screen to the file; false when it could not.
    using ScreenshotHandler = std::function<bool(const std::string& file)>;

    static constexpr float kDragHoldSeconds = 0.3f;
    static constexpr float kDragMoveSeconds = 0.5f;

    explicit InputScriptPlayer(InputScript script);

    void SetObjectLocator(ObjectLocator locator) { locator_ = std::move(locator); }
    void SetScreenshotHandler(ScreenshotHandler handler) { screenshot_ = std::move(handler); }

    // Runs what is due this frame.
    void Advance();

    // Every command ran, or an error stopped the player.
    bool finished() const { return failed_ || next_ >= script_.commands().size(); }
    bool failed() const { return failed_; }
    const InputScript& script() const { return script_; }
    // "line N: ..." once failed.
    const std::string& error() const { return error_; }

private:
    enum class DragStage { NotStarted, Holding, Moving, Releasing };

    // True once the drag has released; false while it goes on next frame, or when it failed.
    bool RunDrag(const ScriptCommand& c);
    void Fail(const ScriptCommand& c, const std::string& message);

    InputScript script_;
    ObjectLocator locator_;
    ScreenshotHandler screenshot_;
    size_t next_ = 0;
    bool failed_ = false;
    std::string error_;
    bool waiting_ = false;
    double waitUntil_ = 0;
    double pausedSeconds_ = 0, lastRealtime_ = -1;  // frame time spent paused
    DragStage dragStage_ = DragStage::NotStarted;
    glm::vec2 dragFrom_{0.0f};
    glm::vec2 dragTo_{0.0f};
    double dragArrivedAt_ = 0;
    double dragPressedAt_ = 0;
};

}  // namespace engine
