#pragma once
#include <vector>

#include "OffsetTweener.h"

namespace engine {

// Random jolts within `strength` on each axis: about `vibrato` jolts per second, each turned from
// the way back by at most `randomness` degrees (0: straight back and forth, 180: anywhere), dying
// down towards the end when `fadeOut`. The jolts are drawn from engine::Random when the tween
// starts, so seeded runs shake the same way.
class ShakeTweener : public OffsetTweener {
public:
    ShakeTweener(Capture capture, ApplyOffset applyOffset, float seconds, const glm::vec3& strength,
                 int vibrato, float randomness, bool fadeOut);

protected:
    void Startup() override;
    glm::vec3 OffsetAt(float eased) const override;

private:
    glm::vec3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    std::vector<glm::vec3> waypoints_;  // offsets at equal steps, zero at both ends
};

}  // namespace engine
