#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "TweenCore.h"

namespace engine {

// Moves a position to an end point in `jumps` hops of `height` above the straight line between
// them: the ease shapes the travel, each hop is a parabola of equal time.
class JumpTweener : public TweenCore {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    JumpTweener(Getter getter, Setter setter, const glm::vec3& end, float height, int jumps, float seconds,
                Ease defaultEase);

protected:
    void Startup() override;
    void Apply(float fraction, float eased, int loopIndex) override;

private:
    Getter getter_;
    Setter setter_;
    glm::vec3 end_;
    float height_;
    int jumps_;
    glm::vec3 start_{0.0f};
    glm::vec3 change_{0.0f};
};

}  // namespace engine
