/*
 * Converts points between world, viewport and screen space and builds the view and projection
 * matrices, working from the transform and the public fields on each call, so nothing is cached.
 * World points go through the view-projection to viewport coordinates and then through pixelRect()
 * to pixels. The way back undoes the pixel rectangle first and rebuilds the point from the field
 * of view in ViewportPointAtDepth. Enabled cameras sit in one shared list that OnEnable and
 * OnDisable maintain and that allCameras() and main() read.
 */
#include "Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "RenderSystem.h"
#include "RenderTexture.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Holds handles, which the readers test for null, in the order of enabling; main() falls back on
// the first.
std::vector<Handle<Camera>>& EnabledCameras() {
    static std::vector<Handle<Camera>> list;
    return list;
}
}  // namespace

void Camera::OnEnable() {
    EnabledCameras().push_back(Handle<Camera>(this));
}

void Camera::OnDisable() {
    auto& list = EnabledCameras();
    // Drops this camera and, in the same pass, entries whose camera has gone.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Handle<Camera>& h) { return !h || h.Get() == this; }),
               list.end());
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const auto& h : EnabledCameras())
        if (Camera* c = h.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

Camera* Camera::main() {
    auto cameras = allCameras();
    for (Camera* c : cameras)
        if (c->gameObject()->tag == "MainCamera") return c;
    return cameras.empty() ? nullptr : cameras.front();
}

glm::ivec2 Camera::targetSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    return {RenderSystem::screenWidth(), RenderSystem::screenHeight()};
}

glm::vec4 Camera::pixelRect() const {
    glm::vec2 size = targetSize();
    glm::vec4 r = glm::clamp(rect, glm::vec4(0.0f), glm::vec4(1.0f));
    // A rectangle reaching past the right or top edge is cut there: x 0.5 with width 1 on a target
    // 800 pixels wide gives x 400 and width min(1, 0.5) * 800 = 400.
    return {r.x * size.x, r.y * size.y, std::min(r.z, 1.0f - r.x) * size.x,
            std::min(r.w, 1.0f - r.y) * size.y};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().z));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().w));
}

float Camera::aspect() const {
    glm::vec4 r = pixelRect();
    return r.w > 0 ? r.z / r.w : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    glm::mat4 world =
        glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    // our cameras look along +z; OpenGL's look along -z
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic)
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                          nearClipPlane, farClipPlane);
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 clip = viewProjectionMatrix() * glm::vec4(world, 1.0f);
    // Under perspective a point in the camera's own plane has w 0; the tiny value avoids dividing
    // by zero.
    float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    glm::vec2 ndc = glm::vec2(clip) / w;
    float z = glm::dot(world - transform().position(), transform().forward());
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
    glm::vec4 r = pixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
    glm::vec4 r = pixelRect();
    return {r.z > 0 ? (s.x - r.x) / r.z : 0.0f, r.w > 0 ? (s.y - r.y) / r.w : 0.0f, s.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportPointAtDepth(float vx, float vy, float z) const {
    glm::vec2 ndc{vx * 2.0f - 1.0f, vy * 2.0f - 1.0f};
    float a = aspect();
    glm::vec3 local;
    if (orthographic) {
        local = {ndc.x * orthographicSize * a, ndc.y * orthographicSize, z};
    } else {
        // Half the view's height at distance 1: 60 degrees gives 0.577, so at z = 10 the top edge
        // (vy = 1) lies 5.77 above the axis.
        float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        local = {ndc.x * t * a * z, ndc.y * t * z, z};
    }
    return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
    return ViewportPointAtDepth(v.x, v.y, v.z);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

float Camera::PixelsAcross(float worldSize, float depth) const {
    // An orthographicSize of 5 makes the view 10 units high, so 1 unit spans 60 pixels of a
    // rectangle 600 pixels high. Under perspective, a depth nearer than the near plane counts as
    // the near plane.
    float viewHeight =
        orthographic ? 2.0f * orthographicSize
                     : 2.0f * std::max(depth, nearClipPlane) * std::tan(glm::radians(fieldOfView) * 0.5f);
    return viewHeight > 0 ? worldSize / viewHeight * pixelRect().w : 0.0f;
}

Ray Camera::ViewportPointToRay(const glm::vec3& v) const {
    Ray ray;
    ray.origin = ViewportPointAtDepth(v.x, v.y, nearClipPlane);
    // Perspective rays fan out from the camera's position; orthographic ones run parallel to
    // forward and differ only in origin.
    ray.direction = orthographic
                        ? transform().forward()
                        : glm::normalize(ViewportPointAtDepth(v.x, v.y, 1.0f) - transform().position());
    return ray;
}

Ray Camera::ScreenPointToRay(const glm::vec3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

}  // namespace engine
