#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A moment in a clip at which the animator calls a named function on its object's receivers.
struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip start
    std::string functionName;
    std::string stringParameter;
};

// One animated value of one child: position, rotation (Euler degrees) or scale, keyed over time and
// linearly interpolated.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };
    std::string path;  // child path from the animated object ("" = the object itself)
    Property property = Property::Position;
    std::vector<std::pair<float, glm::vec3>> keys;  // (seconds, value), ascending
    glm::vec3 Evaluate(float seconds) const;
};

// A named clip: its length, frame rate, whether it loops, its events and the poses it drives.
//
// Document form ("Clips/<name>.json"):
//   {"length": 1.2, "frameRate": 30, "loop": true,
//    "events": [{"time": 0.5, "function": "HideFoodStep1", "param": ""}],
//    "tracks": [{"path": "body", "property": "position", "keys": [[0, [0,0,0]], [0.6, [0,0.05,0]]]}]}
class AnimationClip {
public:
    std::string name;
    float length = 1.0f;
    float frameRate = 30.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<AnimationTrack> tracks;

    // From a document text; nothing with `error` set when it is malformed.
    static std::shared_ptr<AnimationClip> FromJson(const std::string& name, const std::string& text, std::string& error);
    // "Clips/<name>" through the resource folders, cached; nothing (and "<path>丢失") when absent.
    static std::shared_ptr<AnimationClip> Load(const std::string& resourcePath);
};

}  // namespace engine
