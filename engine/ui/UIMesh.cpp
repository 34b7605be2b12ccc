/*
 * Collects triangles in parts, one texture per part, with indices that count from the start of
 * their own part. AddQuad and AddFan both get their part from PartFor and append to it.
 */
#include "UIMesh.h"

namespace engine {

UIMesh::Part& UIMesh::PartFor(const std::shared_ptr<Texture>& texture) {
    // Only the last part is compared, which keeps the order of drawing: textures A, B, A make
    // three parts. A new part may move the others, so earlier references no longer hold.
    if (parts.empty() || parts.back().texture != texture) parts.push_back(Part{texture, {}, {}});
    return parts.back();
}

void UIMesh::AddQuad(const std::shared_ptr<Texture>& texture, glm::vec2 min, glm::vec2 max, glm::vec4 uv,
                     glm::vec4 color) {
    Part& p = PartFor(texture);
    auto base = static_cast<uint32_t>(p.vertices.size());
    p.vertices.push_back({{min.x, min.y, 0.0f}, {uv.x, uv.y}, color});
    p.vertices.push_back({{min.x, max.y, 0.0f}, {uv.x, uv.w}, color});
    p.vertices.push_back({{max.x, max.y, 0.0f}, {uv.z, uv.w}, color});
    p.vertices.push_back({{max.x, min.y, 0.0f}, {uv.z, uv.y}, color});
    p.indices.insert(p.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UIMesh::AddFan(const std::shared_ptr<Texture>& texture, const std::vector<glm::vec2>& points,
                    const std::vector<glm::vec2>& uvs, glm::vec4 color) {
    // Checked before PartFor, so rejected input leaves no empty part behind.
    if (points.size() < 3 || uvs.size() != points.size()) return;
    Part& p = PartFor(texture);
    auto base = static_cast<uint32_t>(p.vertices.size());
    for (size_t i = 0; i < points.size(); ++i) p.vertices.push_back({{points[i], 0.0f}, uvs[i], color});
    // Five points give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4), offset by base.
    for (uint32_t i = 1; i + 1 < points.size(); ++i)
        p.indices.insert(p.indices.end(), {base, base + i, base + i + 1});
}

int UIMesh::vertexCount() const {
    size_t n = 0;
    for (auto& p : parts) n += p.vertices.size();
    return static_cast<int>(n);
}

}  // namespace engine
