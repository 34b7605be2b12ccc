#pragma once
#include <algorithm>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Mesh.h"
#include "Renderer.h"

namespace engine {

// A polyline drawn as a flat band that always faces the camera. Width and colour run from the first
// point to the last; positions are world points, or points of the object's space when
// `useWorldSpace` is false. Drawn with its own unlit transparent material (texture from
// `texture`, else plain colour).
class LineRenderer : public Renderer {
public:
    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;  // joins the last point back to the first
    float startWidth = 0.1f, endWidth = 0.1f;
    glm::vec4 startColor{1.0f}, endColor{1.0f};
    std::shared_ptr<Texture> texture;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }
    void SetPosition(int index, const glm::vec3& p);
    void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(const glm::vec4& c) { startColor = endColor = c; }

    Bounds bounds() const override;
    void AppendDraws(const Camera& camera, RenderQueue& queue) override;
    // The band last built for a camera (tests look at it).
    const Mesh& band() const { return band_; }

private:
    std::vector<glm::vec3> WorldPoints() const;
    Mesh band_;
    Material material_{ShaderKind::UnlitTransparent, "Line"};
};

}  // namespace engine
