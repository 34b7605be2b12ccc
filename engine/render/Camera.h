#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"

namespace engine {

class RenderTexture;

// Looks along its object's +z axis (x right, y up on screen). Screen points are pixels with the origin
// at the bottom left of the screen (or of the target texture) and z the distance in world units along
// the camera's forward axis; viewport points are 0..1 across the camera's own rectangle.
class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, DepthOnly, Nothing };

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Objects are drawn when the bit of their layer is set.
    uint32_t cullingMask = 0xffffffffu;
    // Cameras draw in increasing depth; later ones draw over earlier ones.
    float depth = 0.0f;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Normalised viewport rectangle: x, y, width, height.
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Renders into this instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    // The enabled camera tagged "MainCamera", else the first enabled camera; nullptr when none.
    static Camera* main();
    // Every enabled camera in an active object, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    // The target size in pixels (target texture, else the screen) and the pixel rectangle of `rect`.
    glm::ivec2 targetSize() const;
    glm::vec4 pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const;  // the view matrix (OpenGL convention, looks down -z)
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // How many pixels something `worldSize` across spans at `depth` along the forward axis.
    float PixelsAcross(float worldSize, float depth) const;
    // From the near plane through the screen point (z ignored).
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const { return ScreenPointToRay(glm::vec3(screen, 0.0f)); }
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The point at viewport (x, y) and distance `z` along forward.
    glm::vec3 ViewportPointAtDepth(float vx, float vy, float z) const;
};

}  // namespace engine
