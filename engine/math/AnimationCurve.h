#pragma once
#include <vector>

namespace engine {

// One key of a curve: the value at a time and the slopes (value per second) arriving and leaving.
// An infinite slope holds the value until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// What a curve gives outside its keys: the nearest end value, a repeat, or a repeat that runs back and forth.
enum class WrapMode { Clamp, Loop, PingPong };

// A value over time given by keys, with cubic Hermite segments between them (animation curves of
// the tables and the designers' custom eases).
class AnimationCurve {
public:
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line, smooth start and stop (flat ends), or a constant between two times.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Keeps keys sorted by time; a key at the time of an existing one replaces it. Returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // 0 without keys; the one value with one key.
    float Evaluate(float time) const;

private:
    float WrapTime(float time) const;
    std::vector<Keyframe> keys_;
};

}  // namespace engine
