/*
 * Builds the ready-made tweens. Small part objects read and write one property of a Transform, and
 * the helpers turn them into getter and setter pairs for value, rotation, jump and path tweens.
 * Punches and shakes instead get a capture and an offset function that share a rest value. The new
 * core then receives its target, is handed to TweenManager and comes back as a handle; To does
 * these steps itself, while the other tweener kinds go through Start.
 */
#include "Tweens.h"

#include "JumpTweener.h"
#include "PunchTweener.h"
#include "ShakeTweener.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// The parts of a transform a tween can drive.
struct WorldPosition {
    Transform* t;
    glm::vec3 operator()() const { return t->position(); }
    void operator()(const glm::vec3& v) const { t->SetPosition(v); }
};
// Writes the field relative to the parent, whereas WorldPosition goes through the transform's
// position calls.
struct LocalPosition {
    Transform* t;
    glm::vec3 operator()() const { return t->localPosition; }
    void operator()(const glm::vec3& v) const { t->localPosition = v; }
};
struct LocalScale {
    Transform* t;
    glm::vec3 operator()() const { return t->localScale; }
    void operator()(const glm::vec3& v) const { t->localScale = v; }
};
struct WorldRotation {
    Transform* t;
    glm::quat operator()() const { return t->rotation(); }
    void operator()(const glm::quat& q) const { t->SetRotation(q); }
};
struct LocalRotation {
    Transform* t;
    glm::quat operator()() const { return t->localRotation; }
    void operator()(const glm::quat& q) const { t->localRotation = q; }
};

glm::vec3 Uniform(float v) {
    return glm::vec3(v);
}
}  // namespace

// Takes the base type, so it serves the tweener kinds that To cannot build. The target is set
// before the manager gets the tween, so the tween is never listed without it.
Tween Tweens::Start(const std::shared_ptr<TweenCore>& core, Object* target) {
    core->SetTarget(target);
    TweenManager::Add(core);
    return Tween(core);
}

Tween Tweens::AxisTween(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                        float end, float seconds) {
    // The type is named because it cannot be deduced from a lambda. The lambda adapts a setter
    // taking a plain float to the reference form that To expects.
    return To<float>(
        std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, end, seconds, target);
}

namespace {
// One axis of a vector part, the other axes left as they are at each step.
template <class Part>
Tween Axis(Transform& transform, int axis, float end, float seconds) {
    Part part{&transform};
    return Tweens::To<float>([part, axis] { return part()[axis]; },
                             [part, axis](const float& v) {
                                 // Reads the whole vector afresh at each step and replaces one
                                 // component: with the position at (2, 3, 4), an x value of 5
                                 // writes (5, 3, 4). Separate axis tweens can therefore run side
                                 // by side, while a tween of the whole vector would overwrite all
                                 // three.
                                 glm::vec3 value = part();
                                 value[axis] = v;
                                 part(value);
                             },
                             end, seconds, &transform);
}

template <class Part>
Tween Vector(Transform& transform, const glm::vec3& end, float seconds) {
    Part part{&transform};
    // The same part is passed twice, once to read the start value and once to write.
    return Tweens::To<glm::vec3>(part, part, end, seconds, &transform);
}
}  // namespace

Tween Tweens::DOMove(Transform& t, const glm::vec3& end, float seconds) {
    return Vector<WorldPosition>(t, end, seconds);
}
Tween Tweens::DOMoveX(Transform& t, float end, float seconds) {
    // Axis numbers index the vector: 0 is x, 1 is y, 2 is z.
    return Axis<WorldPosition>(t, 0, end, seconds);
}
Tween Tweens::DOMoveY(Transform& t, float end, float seconds) {
    return Axis<WorldPosition>(t, 1, end, seconds);
}
Tween Tweens::DOMoveZ(Transform& t, float end, float seconds) {
    return Axis<WorldPosition>(t, 2, end, seconds);
}
Tween Tweens::DOLocalMove(Transform& t, const glm::vec3& end, float seconds) {
    return Vector<LocalPosition>(t, end, seconds);
}
Tween Tweens::DOLocalMoveX(Transform& t, float end, float seconds) {
    return Axis<LocalPosition>(t, 0, end, seconds);
}
Tween Tweens::DOLocalMoveY(Transform& t, float end, float seconds) {
    return Axis<LocalPosition>(t, 1, end, seconds);
}
Tween Tweens::DOLocalMoveZ(Transform& t, float end, float seconds) {
    return Axis<LocalPosition>(t, 2, end, seconds);
}

// The mode goes along with the angles, since Euler angles can ask for more than an end
// orientation; the quaternion forms below take none. The default ease is read at the call, so
// changing it later leaves this tween as it is.
Tween Tweens::DORotate(Transform& t, const glm::vec3& endEuler, float seconds, RotateMode mode) {
    WorldRotation part{&t};
    return Start(std::make_shared<RotationTweener>(part, part, endEuler, seconds, mode, defaultEase), &t);
}
Tween Tweens::DOLocalRotate(Transform& t, const glm::vec3& endEuler, float seconds, RotateMode mode) {
    LocalRotation part{&t};
    return Start(std::make_shared<RotationTweener>(part, part, endEuler, seconds, mode, defaultEase), &t);
}
Tween Tweens::DORotateQuaternion(Transform& t, const glm::quat& end, float seconds) {
    WorldRotation part{&t};
    return Start(std::make_shared<RotationTweener>(part, part, end, seconds, defaultEase), &t);
}
Tween Tweens::DOLocalRotateQuaternion(Transform& t, const glm::quat& end, float seconds) {
    LocalRotation part{&t};
    return Start(std::make_shared<RotationTweener>(part, part, end, seconds, defaultEase), &t);
}

Tween Tweens::DOScale(Transform& t, const glm::vec3& end, float seconds) {
    return Vector<LocalScale>(t, end, seconds);
}
Tween Tweens::DOScale(Transform& t, float end, float seconds) {
    // One number scales all axes alike: 2 becomes (2, 2, 2), whatever proportions the transform
    // has now.
    return Vector<LocalScale>(t, Uniform(end), seconds);
}
Tween Tweens::DOScaleX(Transform& t, float end, float seconds) {
    return Axis<LocalScale>(t, 0, end, seconds);
}
Tween Tweens::DOScaleY(Transform& t, float end, float seconds) {
    return Axis<LocalScale>(t, 1, end, seconds);
}
Tween Tweens::DOScaleZ(Transform& t, float end, float seconds) {
    return Axis<LocalScale>(t, 2, end, seconds);
}

// Drives the whole world position, so a move or axis tween on the same transform at the same time
// would compete with it for the same value.
Tween Tweens::DOJump(Transform& t, const glm::vec3& end, float height, int jumps, float seconds) {
    WorldPosition part{&t};
    return Start(std::make_shared<JumpTweener>(part, part, end, height, jumps, seconds, defaultEase), &t);
}
Tween Tweens::DOLocalJump(Transform& t, const glm::vec3& end, float height, int jumps, float seconds) {
    LocalPosition part{&t};
    return Start(std::make_shared<JumpTweener>(part, part, end, height, jumps, seconds, defaultEase), &t);
}

namespace {
// Capture/offset pairs for punches and shakes: the rest value is kept in shared state.
template <class Part>
std::pair<OffsetTweener::Capture, OffsetTweener::ApplyOffset> AddedOffset(Transform& t) {
    // Held by shared pointer because both functions are copied into the tween and must see the
    // same value. Capture has to run before the first offset, or the offset would be added to
    // zero.
    auto rest = std::make_shared<glm::vec3>(0.0f);
    Part part{&t};
    return {[part, rest] { *rest = part(); },
            [part, rest](const glm::vec3& offset) { part(*rest + offset); }};
}
// Rotations combine by multiplying, not adding, so this cannot use AddedOffset. The starting
// quaternion, w first, is the identity.
std::pair<OffsetTweener::Capture, OffsetTweener::ApplyOffset> RotationOffset(Transform& t) {
    auto rest = std::make_shared<glm::quat>(1, 0, 0, 0);
    Transform* tp = &t;
    return {
        [tp, rest] { *rest = tp->localRotation; },
        [tp, rest](const glm::vec3& offset) { tp->localRotation = *rest * Transform::EulerToQuat(offset); }};
}
}  // namespace

Tween Tweens::DOPunchPosition(Transform& t, const glm::vec3& punch, float seconds, int vibrato,
                              float elasticity) {
    auto [capture, apply] = AddedOffset<LocalPosition>(t);
    // No ease is passed, unlike for the moves above, so defaultEase has no effect on punches or
    // shakes.
    return Start(std::make_shared<PunchTweener>(capture, apply, punch, seconds, vibrato, elasticity), &t);
}
Tween Tweens::DOPunchScale(Transform& t, const glm::vec3& punch, float seconds, int vibrato,
                           float elasticity) {
    auto [capture, apply] = AddedOffset<LocalScale>(t);
    return Start(std::make_shared<PunchTweener>(capture, apply, punch, seconds, vibrato, elasticity), &t);
}
Tween Tweens::DOPunchRotation(Transform& t, const glm::vec3& punch, float seconds, int vibrato,
                              float elasticity) {
    auto [capture, apply] = RotationOffset(t);
    return Start(std::make_shared<PunchTweener>(capture, apply, punch, seconds, vibrato, elasticity), &t);
}

Tween Tweens::DOShakePosition(Transform& t, float seconds, const glm::vec3& strength, int vibrato,
                              float randomness, bool fadeOut) {
    auto [capture, apply] = AddedOffset<LocalPosition>(t);
    return Start(
        std::make_shared<ShakeTweener>(capture, apply, seconds, strength, vibrato, randomness, fadeOut), &t);
}
Tween Tweens::DOShakePosition(Transform& t, float seconds, float strength, int vibrato, float randomness,
                              bool fadeOut) {
    // Same shake on each axis: strength 1 becomes (1, 1, 1). Only this form has a default
    // strength, so a call that gives none ends up here.
    return DOShakePosition(t, seconds, Uniform(strength), vibrato, randomness, fadeOut);
}
Tween Tweens::DOShakeRotation(Transform& t, float seconds, const glm::vec3& strength, int vibrato,
                              float randomness, bool fadeOut) {
    auto [capture, apply] = RotationOffset(t);
    return Start(
        std::make_shared<ShakeTweener>(capture, apply, seconds, strength, vibrato, randomness, fadeOut), &t);
}
Tween Tweens::DOShakeRotation(Transform& t, float seconds, float strength, int vibrato, float randomness,
                              bool fadeOut) {
    // The strength is in Euler degrees, so 90 becomes (90, 90, 90).
    return DOShakeRotation(t, seconds, Uniform(strength), vibrato, randomness, fadeOut);
}
Tween Tweens::DOShakeScale(Transform& t, float seconds, const glm::vec3& strength, int vibrato,
                           float randomness, bool fadeOut) {
    auto [capture, apply] = AddedOffset<LocalScale>(t);
    return Start(
        std::make_shared<ShakeTweener>(capture, apply, seconds, strength, vibrato, randomness, fadeOut), &t);
}
Tween Tweens::DOShakeScale(Transform& t, float seconds, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    return DOShakeScale(t, seconds, Uniform(strength), vibrato, randomness, fadeOut);
}

// The points arrive by value and are moved on, so the caller's list can change or vanish
// afterwards without affecting the path.
Tween Tweens::DOPath(Transform& t, std::vector<glm::vec3> points, float seconds, PathType type,
                     int resolution, bool closed) {
    WorldPosition part{&t};
    return Start(std::make_shared<PathTweener>(part, part, std::move(points), seconds, type, resolution,
                                               closed, defaultEase),
                 &t);
}
Tween Tweens::DOLocalPath(Transform& t, std::vector<glm::vec3> points, float seconds, PathType type,
                          int resolution, bool closed) {
    // The points are read in the parent's space here, so the path follows a parent that moves.
    LocalPosition part{&t};
    return Start(std::make_shared<PathTweener>(part, part, std::move(points), seconds, type, resolution,
                                               closed, defaultEase),
                 &t);
}

Tween Tweens::DOAnchorPos(Object* target, Vec2Getter getter, Vec2Setter setter, const glm::vec2& end,
                          float seconds) {
    return To<glm::vec2>(std::move(getter), std::move(setter), end, seconds, target);
}
Tween Tweens::DOAnchorPosX(Object* target, Vec2Getter getter, Vec2Setter setter, float end, float seconds) {
    // The getter is copied into both functions, so any state it needs to share must sit behind a
    // pointer or reference. As with transform axes, the current y is read back at each step and
    // kept.
    return AxisTween(
        target, [getter] { return getter().x; },
        [getter, setter](float v) {
            glm::vec2 p = getter();
            p.x = v;
            setter(p);
        },
        end, seconds);
}
Tween Tweens::DOAnchorPosY(Object* target, Vec2Getter getter, Vec2Setter setter, float end, float seconds) {
    return AxisTween(
        target, [getter] { return getter().y; },
        [getter, setter](float v) {
            glm::vec2 p = getter();
            p.y = v;
            setter(p);
        },
        end, seconds);
}
// Fade, fill amount and float differ only in name. None of them limits the value to a range, so
// that is up to the caller and the setter. With a null target nothing ends the tween when the
// owner goes away, so what the functions refer to must outlive it, and the calls that look up
// tweens by target will not find it.
Tween Tweens::DOFade(Object* target, FloatGetter getter, FloatSetter setter, float end, float seconds) {
    return AxisTween(target, std::move(getter), std::move(setter), end, seconds);
}
Tween Tweens::DOFillAmount(Object* target, FloatGetter getter, FloatSetter setter, float end, float seconds) {
    return AxisTween(target, std::move(getter), std::move(setter), end, seconds);
}
Tween Tweens::DOFloat(Object* target, FloatGetter getter, FloatSetter setter, float end, float seconds) {
    return AxisTween(target, std::move(getter), std::move(setter), end, seconds);
}
Tween Tweens::DOColor(Object* target, std::function<glm::vec4()> getter,
                      std::function<void(const glm::vec4&)> setter, const glm::vec4& end, float seconds) {
    // Alpha is the fourth component and is tweened with the rest, so an end colour meant to keep
    // the present opacity must carry it.
    return To<glm::vec4>(std::move(getter), std::move(setter), end, seconds, target);
}

}  // namespace engine
