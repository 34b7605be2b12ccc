#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "TweenCore.h"

namespace engine {

// How a rotation tween turns:
//  Fast          the shortest way to the end rotation;
//  FastBeyond360 the Euler angles run from the start's to the end's, so (0, 360, 0) is a full turn;
//  LocalAxisAdd  turns by the given angles about the object's own axes;
//  WorldAxisAdd  turns by the given angles about the world axes.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd, WorldAxisAdd };

// Tweens a rotation (a quaternion getter/setter) to Euler angles in degrees, or to a quaternion.
class RotationTweener : public TweenCore {
public:
    using Getter = std::function<glm::quat()>;
    using Setter = std::function<void(const glm::quat&)>;

    RotationTweener(Getter getter, Setter setter, const glm::vec3& endEuler, float seconds, RotateMode mode,
                    Ease defaultEase);
    RotationTweener(Getter getter, Setter setter, const glm::quat& endRotation, float seconds,
                    Ease defaultEase);

protected:
    void Startup() override;
    void Apply(float fraction, float eased, int loopIndex) override;

private:
    Getter getter_;
    Setter setter_;
    RotateMode mode_;
    bool toQuaternion_ = false;
    glm::vec3 endEuler_{0.0f};
    glm::quat endRotation_{1, 0, 0, 0};
    glm::quat start_{1, 0, 0, 0};
    glm::vec3 startEuler_{0.0f};
    glm::vec3 changeEuler_{0.0f};
};

}  // namespace engine
