#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One command of an input script.
struct ScriptCommand {
    enum class Kind { Press, Move, Release, Tap, TapObject, DragObject, Wait, Key, Screenshot, Quit };
    Kind kind = Kind::Quit;
    int line = 0;           // 1-based line in the script text
    glm::vec2 point{0.0f};  // screen point in Input's convention (origin bottom left, y up)
    float seconds = 0.0f;   // wait
    std::string text;       // object path, key name or screenshot file
    std::string target;     // drag-object ... onto TARGET: the object to drop on
};

// An input script for `--script FILE`: one command a line, read and checked as a whole before it runs.
//
//   press X Y          finger down at X Y
//   move X Y           pointer to X Y
//   release X Y        finger up at X Y
//   tap X Y            press and release within one frame
//   tap-object PATH    tap at the screen point of the scene object PATH ("Root/Child/...")
//   drag-object PATH X Y   press at the object, hold, move over several frames to X Y, release
//   drag-object PATH onto TARGET   the same, dropping on the screen point of the object TARGET
//   wait SECONDS       let that much game time pass (frame time while the game is paused)
//   key NAME           press and release a key (names as in KeyNames, e.g. "escape", "left shift")
//   screenshot FILE    save a picture of the screen
//   quit               end the run
//
// `#` starts a comment; blank lines are skipped. X and Y are pixels of the 1334 x 750 reference screen
// with the origin at the TOP left and y down, as a person reads a screenshot; the parsed commands hold
// them converted to Input's convention (y up): y_input = 750 - Y.
class InputScript {
public:
    // The script, or nothing with `error` set to "line N: what is wrong".
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    // Reads and parses a file; an unreadable file is an error too.
    static std::optional<InputScript> Load(const std::string& file, std::string& error);

    const std::vector<ScriptCommand>& commands() const { return commands_; }

private:
    std::vector<ScriptCommand> commands_;
};

}  // namespace engine
