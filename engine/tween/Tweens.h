#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "PathTweener.h"
#include "RotationTweener.h"
#include "Tween.h"
#include "TweenManager.h"
#include "ValueTweener.h"

namespace engine {

class Transform;

// Starting tweens. Each call starts one at once (it moves from the next frame) and returns its
// handle. Transform tweens take the transform as their target; the rest drive a getter/setter pair
// and take the object given (may be null) as their target. A tween dies quietly when its target is
// destroyed. Eases default to `defaultEase` (punches and shakes: linear).
class Tweens {
public:
    static inline Ease defaultEase = Ease::OutQuad;

    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(const T&)> setter, const T& endValue,
                    float seconds, Object* target = nullptr) {
        auto core = std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), endValue, seconds,
                                                      defaultEase);
        core->SetTarget(target);
        TweenManager::Add(core);
        return Tween(core);
    }

    // Position: world, local, one axis.
    static Tween DOMove(Transform& transform, const glm::vec3& end, float seconds);
    static Tween DOMoveX(Transform& transform, float end, float seconds);
    static Tween DOMoveY(Transform& transform, float end, float seconds);
    static Tween DOMoveZ(Transform& transform, float end, float seconds);
    static Tween DOLocalMove(Transform& transform, const glm::vec3& end, float seconds);
    static Tween DOLocalMoveX(Transform& transform, float end, float seconds);
    static Tween DOLocalMoveY(Transform& transform, float end, float seconds);
    static Tween DOLocalMoveZ(Transform& transform, float end, float seconds);

    // Rotation to Euler angles (degrees) or to a quaternion.
    static Tween DORotate(Transform& transform, const glm::vec3& endEuler, float seconds,
                          RotateMode mode = RotateMode::Fast);
    static Tween DOLocalRotate(Transform& transform, const glm::vec3& endEuler, float seconds,
                               RotateMode mode = RotateMode::Fast);
    static Tween DORotateQuaternion(Transform& transform, const glm::quat& end, float seconds);
    static Tween DOLocalRotateQuaternion(Transform& transform, const glm::quat& end, float seconds);

    // Local scale.
    static Tween DOScale(Transform& transform, const glm::vec3& end, float seconds);
    static Tween DOScale(Transform& transform, float end, float seconds);
    static Tween DOScaleX(Transform& transform, float end, float seconds);
    static Tween DOScaleY(Transform& transform, float end, float seconds);
    static Tween DOScaleZ(Transform& transform, float end, float seconds);

    // Hops to a point (world or local) `jumps` times, `height` above the line between start and end.
    static Tween DOJump(Transform& transform, const glm::vec3& end, float height, int jumps, float seconds);
    static Tween DOLocalJump(Transform& transform, const glm::vec3& end, float height, int jumps,
                             float seconds);

    // Punches of the local position, local scale and local rotation (Euler degrees), back to rest.
    static Tween DOPunchPosition(Transform& transform, const glm::vec3& punch, float seconds,
                                 int vibrato = 10, float elasticity = 1.0f);
    static Tween DOPunchScale(Transform& transform, const glm::vec3& punch, float seconds, int vibrato = 10,
                              float elasticity = 1.0f);
    static Tween DOPunchRotation(Transform& transform, const glm::vec3& punch, float seconds,
                                 int vibrato = 10, float elasticity = 1.0f);

    // Shakes of the local position, local rotation (Euler degrees) and local scale, back to rest.
    static Tween DOShakePosition(Transform& transform, float seconds, const glm::vec3& strength,
                                 int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween DOShakePosition(Transform& transform, float seconds, float strength = 1.0f, int vibrato = 10,
                                 float randomness = 90.0f, bool fadeOut = true);
    static Tween DOShakeRotation(Transform& transform, float seconds, const glm::vec3& strength,
                                 int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween DOShakeRotation(Transform& transform, float seconds, float strength = 90.0f,
                                 int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween DOShakeScale(Transform& transform, float seconds, const glm::vec3& strength,
                              int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween DOShakeScale(Transform& transform, float seconds, float strength = 1.0f, int vibrato = 10,
                              float randomness = 90.0f, bool fadeOut = true);

    // Along points (world or local), starting from where the transform is.
    static Tween DOPath(Transform& transform, std::vector<glm::vec3> points, float seconds,
                        PathType type = PathType::Linear, int resolution = 10, bool closed = false);
    static Tween DOLocalPath(Transform& transform, std::vector<glm::vec3> points, float seconds,
                             PathType type = PathType::Linear, int resolution = 10, bool closed = false);

    // Values behind setters: an interface element's anchored position, an opacity, a fill amount,
    // a colour (r, g, b, a), any float (a material property).
    using Vec2Getter = std::function<glm::vec2()>;
    using Vec2Setter = std::function<void(const glm::vec2&)>;
    using FloatGetter = std::function<float()>;
    using FloatSetter = std::function<void(float)>;
    static Tween DOAnchorPos(Object* target, Vec2Getter getter, Vec2Setter setter, const glm::vec2& end,
                             float seconds);
    static Tween DOAnchorPosX(Object* target, Vec2Getter getter, Vec2Setter setter, float end, float seconds);
    static Tween DOAnchorPosY(Object* target, Vec2Getter getter, Vec2Setter setter, float end, float seconds);
    static Tween DOFade(Object* target, FloatGetter getter, FloatSetter setter, float end, float seconds);
    static Tween DOFillAmount(Object* target, FloatGetter getter, FloatSetter setter, float end,
                              float seconds);
    static Tween DOFloat(Object* target, FloatGetter getter, FloatSetter setter, float end, float seconds);
    static Tween DOColor(Object* target, std::function<glm::vec4()> getter,
                         std::function<void(const glm::vec4&)> setter, const glm::vec4& end, float seconds);

    // Control by target (any object) or by id. Counts include tweens inside sequences.
    static int Kill(const Object* target, bool complete = false) {
        return TweenManager::Kill(target, complete);
    }
    static int KillById(const std::string& id, bool complete = false) {
        return TweenManager::KillById(id, complete);
    }
    static int KillAll(bool complete = false) { return TweenManager::KillAll(complete); }
    static int Complete(const Object* target) { return TweenManager::Complete(target); }
    static int Pause(const Object* target) { return TweenManager::Pause(target); }
    static int Play(const Object* target) { return TweenManager::Play(target); }
    static bool IsTweening(const Object* target) { return TweenManager::IsTweening(target); }

private:
    static Tween Start(const std::shared_ptr<TweenCore>& core, Object* target);
    static Tween AxisTween(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                           float end, float seconds);
};

}  // namespace engine
