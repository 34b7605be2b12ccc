#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "TweenCore.h"

namespace engine {

// A tween that moves something away from where it was and brings it back (punches and shakes).
// `capture` remembers the resting value when the tween starts; `applyOffset` shows the resting
// value plus an offset. The kind decides the offset over the tween; it is zero at both ends.
class OffsetTweener : public TweenCore {
public:
    using Capture = std::function<void()>;
    using ApplyOffset = std::function<void(const glm::vec3&)>;

protected:
    OffsetTweener(Capture capture, ApplyOffset applyOffset, float seconds);
    virtual glm::vec3 OffsetAt(float eased) const = 0;
    void Startup() override;
    void Apply(float fraction, float eased, int loopIndex) override;

private:
    Capture capture_;
    ApplyOffset applyOffset_;
};

}  // namespace engine
