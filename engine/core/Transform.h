#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Component.h"

namespace engine {

// Position, rotation and scale of a game object relative to its parent. Every game object has one;
// the interface replaces it with a RectTransform. Rotation is a quaternion; Euler angles are degrees,
// applied in the order z, x, y (roll, then pitch, then yaw), as cameras and props expect.
//
// World values (matrix, rotation, scale) are kept once made. The local fields are plain fields that any
// code may write, so a kept value is checked before use: it stands while the object's local values and
// parent are the ones it was made from and the parent's own kept value has not been remade since. A
// check walks up to the root comparing a few numbers per level; only a level that changed (and what
// lies under it) multiplies matrices again.
class Transform : public Component {
public:
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A descendant by path of names separated by '/', e.g. "body/eye_left"; nullptr when absent.
    Transform* Find(const std::string& path) const;
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;
    // position(), rotation() and lossyScale() at once (one check of the kept values up the parents).
    void GetWorldPose(glm::vec3& position, glm::quat& rotation, glm::vec3& scale) const;
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const;  // +z of the object in world space
    glm::vec3 right() const;    // +x
    glm::vec3 up() const;       // +y

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    void Translate(const glm::vec3& delta, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    // While one lives, no code writes a transform (a pass reading many poses, e.g. the physics sync): a
    // kept value checked once in it stands for the rest of it, so shared parents are checked once.
    class Settled {
    public:
        Settled();
        ~Settled();
        Settled(const Settled&) = delete;
        Settled& operator=(const Settled&) = delete;
    };

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& q);  // degrees in [0, 360)

private:
    struct WorldCache {
        // What the kept values were made from.
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        const Transform* parent = nullptr;
        uint64_t parentStamp = 0;
        // Which making this is (0: none yet); children compare it with the one they saw.
        uint64_t stamp = 0;
        uint64_t checkedIn = 0;  // the settled pass that last checked it
        glm::mat4 matrix{1.0f};
        glm::vec3 worldPosition{0.0f};  // the parent's matrix applied to the local position
        glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 worldScale{1.0f};
    };
    const WorldCache& World() const;
    mutable WorldCache world_;
};

}  // namespace engine
