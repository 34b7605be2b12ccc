/*
 * Turns a list of points into a camera-facing triangle band, rebuilt on each AppendDraws call.
 * WorldPoints first brings the points into world space and closes the loop; each point then
 * becomes a pair of vertices, pushed sideways from the line, and neighbouring pairs are joined by
 * two triangles. bounds() works from the same points without needing a band.
 */
#include "LineRenderer.h"

#include <algorithm>

#include "Camera.h"
#include "RenderQueue.h"
#include "engine/core/GameObject.h"

namespace engine {

void LineRenderer::SetPosition(int index, const glm::vec3& p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
    std::vector<glm::vec3> points;
    points.reserve(positions.size() + 1);
    glm::mat4 m = useWorldSpace ? glm::mat4(1.0f) : transform().localToWorldMatrix();
    for (const auto& p : positions) points.push_back(useWorldSpace ? p : glm::vec3(m * glm::vec4(p, 1.0f)));
    // Two points can't enclose anything, so a loop needs three; the first point is then repeated
    // at the end, and three positions give four points.
    if (loop && points.size() > 2) points.push_back(points.front());
    return points;
}

Bounds LineRenderer::bounds() const {
    auto points = WorldPoints();
    if (points.empty()) return {transform().position(), glm::vec3(0.0f)};
    Bounds b{points[0], glm::vec3(0.0f)};
    for (const auto& p : points) b.Encapsulate(p);
    // The band can turn any way with the camera, so half the larger width is added on every axis.
    b.extents += glm::vec3(std::max(startWidth, endWidth) * 0.5f);
    return b;
}

void LineRenderer::AppendDraws(const Camera& camera, RenderQueue& queue) {
    auto points = WorldPoints();
    if (points.size() < 2) return;
    // Distance along the line of every point, for width and colour.
    std::vector<float> along(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    // When all points coincide the length is 0; dividing by 1 instead keeps t at 0 rather than
    // NaN.
    float total = along.back() > 0 ? along.back() : 1.0f;

    band_.Clear();
    band_.dynamic = true;
    glm::vec3 eye = camera.transform().position();
    glm::vec3 forward = camera.transform().forward();
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec3& p = points[i];
        glm::vec3 prev = points[i > 0 ? i - 1 : i], next = points[i + 1 < points.size() ? i + 1 : i];
        // At the seam both copies of the shared point take the same neighbours, so they get the
        // same tangent.
        if (loop && points.size() > 3 && (i == 0 || i + 1 == points.size())) {
            prev = points[points.size() - 2];
            next = points[1];
        }
        glm::vec3 tangent = next - prev;
        if (glm::length(tangent) < 1e-6f) tangent = camera.transform().right();
        glm::vec3 toEye = camera.orthographic ? -forward : eye - p;
        glm::vec3 side = glm::cross(tangent, toEye);
        // A line running straight at the eye gives a zero cross product, which normalize would
        // turn into NaN.
        if (glm::length(side) < 1e-6f) side = camera.transform().up();
        float t = along[i] / total;
        // Widths 0.1 to 0.3 at t = 0.5 give a band 0.2 wide, so halfWidth is 0.1.
        float halfWidth = (startWidth + (endWidth - startWidth) * t) * 0.5f;
        side = glm::normalize(side) * halfWidth;
        glm::vec4 c = startColor + (endColor - startColor) * t;
        band_.positions.push_back(p - side);
        band_.positions.push_back(p + side);
        band_.uvs.push_back({t, 0.0f});
        band_.uvs.push_back({t, 1.0f});
        band_.colors.push_back(c);
        band_.colors.push_back(c);
    }
    band_.normals.assign(band_.positions.size(), -forward);
    for (uint32_t i = 0; i + 1 < points.size(); ++i) {
        // Point i owns vertices 2i and 2i + 1: the first segment uses triangles 0, 2, 1 and 1, 2,
        // 3.
        uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        band_.indices.insert(band_.indices.end(), {a, c, b, b, c, d});
    }
    band_.RecalculateBounds();
    band_.MarkChanged();

    material_.SetMainTexture(texture);
    queue.AddTransparentSheet(band_, material_, sortingOrder);
}

}  // namespace engine
