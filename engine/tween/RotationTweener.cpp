/*
 * Turns a rotation from its value at the start to an end given as angles or as a quaternion.
 * Startup prepares either an end quaternion or a change in Euler angles, depending on the mode,
 * and Apply must use the same one. Each frame is computed from the stored start, not from the
 * previous frame.
 */
#include "RotationTweener.h"

#include "engine/core/Transform.h"

namespace engine {

RotationTweener::RotationTweener(Getter getter, Setter setter, const glm::vec3& endEuler, float seconds,
                                 RotateMode mode, Ease defaultEase)
    : TweenCore(defaultEase),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      mode_(mode),
      endEuler_(endEuler) {
    duration = seconds;
}

RotationTweener::RotationTweener(Getter getter, Setter setter, const glm::quat& endRotation, float seconds,
                                 Ease defaultEase)
    : TweenCore(defaultEase),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      mode_(RotateMode::Fast),
      toQuaternion_(true),
      endRotation_(endRotation) {
    duration = seconds;
}

void RotationTweener::Startup() {
    start_ = getter_();
    startEuler_ = Transform::QuatToEuler(start_);
    switch (mode_) {
        case RotateMode::Fast:
            if (toQuaternion_) {
                // Multiplying on the right makes the relative turn act in the object's own axes.
                if (relative) endRotation_ = start_ * endRotation_;
            } else {
                endRotation_ =
                    relative ? start_ * Transform::EulerToQuat(endEuler_) : Transform::EulerToQuat(endEuler_);
            }
            break;
        case RotateMode::FastBeyond360:
            // From a start of 30 degrees, an end of 360 gives a change of 330, or of 360 when
            // relative.
            changeEuler_ = relative ? endEuler_ : endEuler_ - startEuler_;
            break;
        case RotateMode::LocalAxisAdd:
        case RotateMode::WorldAxisAdd:
            // These modes add by nature, so `relative` makes no difference.
            changeEuler_ = endEuler_;
            break;
    }
}

void RotationTweener::Apply(float, float eased, int) {
    switch (mode_) {
        case RotateMode::Fast:
            // Normalizing keeps rounding in the slerp from giving the setter a quaternion that is
            // not unit length.
            setter_(glm::normalize(glm::slerp(start_, endRotation_, eased)));
            break;
        case RotateMode::FastBeyond360:
            // The angles are blended before conversion because a quaternion cannot tell 360
            // degrees from 0; blending quaternions would lose the full turn.
            setter_(Transform::EulerToQuat(startEuler_ + changeEuler_ * eased));
            break;
        case RotateMode::LocalAxisAdd:
            setter_(start_ * Transform::EulerToQuat(changeEuler_ * eased));
            break;
        case RotateMode::WorldAxisAdd:
            setter_(Transform::EulerToQuat(changeEuler_ * eased) * start_);
            break;
    }
}

}  // namespace engine
