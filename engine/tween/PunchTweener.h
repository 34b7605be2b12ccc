#pragma once
#include "OffsetTweener.h"

namespace engine {

// A blow in the direction of `punch` that swings back and forth and dies down to rest:
// `vibrato` half-swings over the tween, each smaller than the last; `elasticity` (0 … 1) is how
// far the swings go back past the resting value (0: never past it, 1: as far as forward).
class PunchTweener : public OffsetTweener {
public:
    PunchTweener(Capture capture, ApplyOffset applyOffset, const glm::vec3& punch, float seconds, int vibrato,
                 float elasticity);

protected:
    glm::vec3 OffsetAt(float eased) const override;

private:
    glm::vec3 punch_;
    int vibrato_;
    float elasticity_;
};

}  // namespace engine
