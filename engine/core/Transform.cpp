/*
 * Turns the local position, rotation and scale of game objects into world values and back. World()
 * brings the parent's kept values up to date first, then remakes this object's own if an input
 * differs. Setters of world values undo the parent's part and write the local fields, so they need
 * not mark anything as stale. Parent, child and sibling methods work on the lists held by
 * GameObject and Scene. The kept values, the stamp counter and the settled pass number change even
 * in const reads and have no lock, so reading world values from several threads at once is a data
 * race.
 */
#include "Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "Scene.h"

namespace engine {
namespace {
// fmod keeps the sign, so -90 becomes 270. Values within 1e-4 below 360 become 0; this also
// catches a tiny negative angle, whose sum with 360 rounds to 360 itself.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}
// The settled pass under way (0: none).
uint64_t g_settledPass = 0;
// Pass numbers are not reused, so a checkedIn left over from an earlier pass cannot match a later
// one.
uint64_t g_lastSettledPass = 0;
}  // namespace

Transform::Settled::Settled() {
    g_settledPass = ++g_lastSettledPass;
}
// Ends the pass whichever object began it: after an inner Settled dies, an outer one no longer
// skips checks, and World() compares inputs again.
Transform::Settled::~Settled() {
    g_settledPass = 0;
}

// The matrix is Ry * Rx * Rz, so a vector is turned by z first, then x, then y. QuatToEuler() must
// extract in the same order.
glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

// Normalized first because mat4_cast expects a unit quaternion. Pitch is extracted between -90 and
// 90 degrees before wrapping, so angles may come back as another triple for the same rotation:
// (100, 0, 0) reads as about (80, 180, 180).
glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    float y, x, z;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const {
    return gameObject() ? static_cast<int>(gameObject()->children().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &gameObject()->children()[index]->transform();
}

// A path that resolves to this very object counts as not found.
Transform* Transform::Find(const std::string& path) const {
    GameObject* g = gameObject()->FindChild(path);
    return g && g != gameObject() ? &g->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject()->SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::GetSiblingIndex() const {
    GameObject* g = gameObject();
    const auto& list = g->parent() ? g->parent()->children() : g->scene()->GetRootGameObjects();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == g) return static_cast<int>(i);
    return -1;
}

// The index counts positions after the object has been taken out: in [A, B, C], moving A to 2
// leaves [B, C], then gives [B, C, A]. Clamping comes after the erase because the shorter list
// sets the upper limit.
void Transform::SetSiblingIndex(int index) {
    GameObject* g = gameObject();
    auto& list = g->parent() ? g->parent()->children_ : g->scene()->roots_;
    int current = GetSiblingIndex();
    if (current < 0) return;
    // Copied before the erase, which destroys the list's own element.
    auto self = list[current];
    list.erase(list.begin() + current);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, self);
}

void Transform::SetAsLastSibling() {
    // Larger than a real list, so the clamp turns it into the end position.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

glm::mat4 Transform::localMatrix() const {
    // Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
    glm::mat3 r = glm::mat3_cast(localRotation);
    return glm::mat4(glm::vec4(r[0] * localScale.x, 0.0f), glm::vec4(r[1] * localScale.y, 0.0f),
                     glm::vec4(r[2] * localScale.z, 0.0f), glm::vec4(localPosition, 1.0f));
}

const Transform::WorldCache& Transform::World() const {
    static uint64_t lastStamp = 0;
    WorldCache& w = world_;
    // Outside a pass both numbers may be 0, hence the separate test for 0; without it unchecked
    // values would be returned.
    if (g_settledPass != 0 && w.checkedIn == g_settledPass) return w;
    w.checkedIn = g_settledPass;
    const Transform* p = parent();
    // The parent is refreshed before its stamp is compared. If it had stamp 5 when this object was
    // made and its position was written since, this call remakes it with, say, stamp 9; 5 differs
    // from 9, so this object is remade too.
    const WorldCache* above = p ? &p->World() : nullptr;
    // Bitwise equal inputs give bitwise equal values (a sign of zero or a NaN counts as a change).
    auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (w.stamp != 0 && w.parent == p && (!above || w.parentStamp == above->stamp) &&
        same(w.position, localPosition) && same(w.rotation, localRotation) && same(w.scale, localScale))
        return w;
    w.position = localPosition;
    w.rotation = localRotation;
    w.scale = localScale;
    w.parent = p;
    w.parentStamp = above ? above->stamp : 0;
    glm::mat4 local = localMatrix();
    w.matrix = above ? above->matrix * local : local;
    // The same expression as in position(), so both ways of asking agree.
    w.worldPosition = above ? glm::vec3(above->matrix * glm::vec4(localPosition, 1.0f)) : localPosition;
    w.worldRotation = above ? above->worldRotation * localRotation : localRotation;
    // A product per axis that ignores rotation. Under a parent scaled (2, 1, 1), a child turned 90
    // degrees about z still reports x as 2, although the matrix stretches its y axis.
    w.worldScale = above ? above->worldScale * localScale : localScale;
    // One counter serves all transforms, so a stamp names a single making of a single object and
    // children cannot mistake an old parent state for the current one.
    w.stamp = ++lastStamp;
    return w;
}

glm::mat4 Transform::localToWorldMatrix() const {
    return World().matrix;
}

// Needs a nonzero scale on every axis up to the root, as a flattened matrix has no inverse.
// SetPosition() has the same need for the parent.
glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

// Asks for the parent's kept values alone, so moving this object and reading its position does not
// remake its own matrix.
glm::vec3 Transform::position() const {
    Transform* p = parent();
    return p ? glm::vec3(p->World().matrix * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    Transform* p = parent();
    localPosition = p ? glm::vec3(p->worldToLocalMatrix() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const {
    return parent() ? World().worldRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    Transform* p = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left: under a parent
    // yawed 30 degrees, a world yaw of 90 is stored as 60.
    localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

glm::vec3 Transform::lossyScale() const {
    return parent() ? World().worldScale : localScale;
}

void Transform::GetWorldPose(glm::vec3& position, glm::quat& rotation, glm::vec3& scale) const {
    const Transform* p = parent();
    if (!p) {
        position = localPosition;
        rotation = localRotation;
        scale = localScale;
        return;
    }
    const WorldCache& w = World();  // checks the parent's kept values on the way
    position = w.worldPosition;
    rotation = w.worldRotation;
    scale = w.worldScale;
}

glm::vec3 Transform::eulerAngles() const {
    return QuatToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}
glm::vec3 Transform::localEulerAngles() const {
    return QuatToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = EulerToQuat(degrees);
}

glm::vec3 Transform::forward() const {
    // Normalized because localRotation is a writable field and may not be of unit length, which
    // would stretch the result.
    return glm::normalize(rotation() * glm::vec3(0, 0, 1));
}
glm::vec3 Transform::right() const {
    return glm::normalize(rotation() * glm::vec3(1, 0, 0));
}
glm::vec3 Transform::up() const {
    return glm::normalize(rotation() * glm::vec3(0, 1, 0));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}
// Rotation alone: neither position nor scale affects the result.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return rotation() * local;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

// The step is in world units even when given along the object's axes. With no rotations and a
// parent scaled by 2, a step of 1 in x moves the object 1 in the world and adds 0.5 to
// localPosition.
void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    glm::quat q = EulerToQuat(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own
    // axes.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        localRotation = localRotation * q;
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    // Too close to give a direction; normalizing would divide by almost zero, so the rotation is
    // kept.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // Within about 0.8 degrees of parallel, the cross product with up gives no dependable sideways
    // axis. For a target straight above and the default up, the dot product is 1 and z takes over
    // as up.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = {0, 0, 1};
    // quatLookAtLH points +z along dir, as forward() expects.
    SetRotation(glm::quatLookAtLH(dir, up));
}

}  // namespace engine
