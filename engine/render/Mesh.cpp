/*
 * Generates basic shapes as indexed triangles and looks after mesh data: copying, clearing,
 * bounds, smooth normals and consistency checks. Sphere, capsule and cylinder walls come from
 * Lathe, which sweeps a profile around y; the cylinder adds two Cap discs, while box, plane and
 * quad write their vertices directly. Each generator calls Finish once its vertices are in place,
 * and the round ones then attach a coarser version of themselves. Clear, RecalculateNormals and
 * Finish raise the version, by which the renderer knows to upload again.
 */
#include "Mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <unordered_map>

#include "GpuResources.h"

namespace engine {

// `gpu` is left out because the destructor releases its handles: two meshes holding the same ones
// would release them twice. `version_` starts again at 1, ahead of the fresh GpuState's 0.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      colors(other.colors),
      indices(other.indices),
      bounds(other.bounds),
      dynamic(other.dynamic),
      coarseBelowPixels(other.coarseBelowPixels) {}

Mesh::~Mesh() {
    GpuResources::Release(GpuResources::Kind::VertexArray, gpu.vertexArray, gpu.context);
    GpuResources::Release(GpuResources::Kind::Buffer, gpu.vertexBuffer, gpu.context);
    GpuResources::Release(GpuResources::Kind::Buffer, gpu.indexBuffer, gpu.context);
}

// Name, `dynamic` and `coarseBelowPixels` survive, and the vectors keep their capacity, so
// refilling a mesh of similar size need not allocate.
void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    bounds = {};
    // Otherwise the old shape would still be drawn at small sizes.
    coarse.reset();
    MarkChanged();
}

// Does not raise the version, as the vertex data is untouched. No positions give default bounds.
void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex, not zero, keeps the origin out of the box of a mesh that lies
    // away from it.
    glm::vec3 lo = positions[0], hi = positions[0];
    for (const auto& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds = Bounds::FromMinMax(lo, hi);
}

// Works per index, so vertices duplicated at a seam or hard edge are not smoothed together.
void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    // Written as t + 2 < size so that an incomplete last triangle is skipped and an empty list
    // cannot wrap the unsigned subtraction.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Left unnormalised on purpose: its length is twice the triangle's area, which provides
        // the weighting. Legs of 1 and 2 at a right angle give length 2.
        glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        float len = glm::length(n);
        // A vertex used by no triangle, or whose faces cancel out, has no direction to normalise;
        // it gets straight up instead of a division by zero.
        n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    }
    MarkChanged();
}

// Returns the first problem found, checking array sizes before the indices.
std::string Mesh::Validate() const {
    auto optional = [&](size_t count, const char* what) -> std::string {
        // An empty array passes as absent; 10 normals for 12 positions do not.
        if (count != 0 && count != positions.size())
            return std::string("mesh ") + name + ": " + std::to_string(count) + " " + what + " for " +
                   std::to_string(positions.size()) + " positions";
        return {};
    };
    if (auto e = optional(normals.size(), "normals"); !e.empty()) return e;
    if (auto e = optional(uvs.size(), "uvs"); !e.empty()) return e;
    if (auto e = optional(colors.size(), "colours"); !e.empty()) return e;
    if (indices.size() % 3 != 0)
        return "mesh " + name + ": " + std::to_string(indices.size()) + " indices is not whole triangles";
    for (uint32_t i : indices)
        if (i >= positions.size())
            return "mesh " + name + ": index " + std::to_string(i) + " outside " +
                   std::to_string(positions.size()) + " positions";
    return {};
}

namespace {
constexpr float kTau = glm::two_pi<float>();

// Must run after the vertices are filled in, since the bounds are measured from them.
void Finish(Mesh& m, const char* name) {
    m.name = name;
    m.RecalculateBounds();
    m.MarkChanged();
}

// A surface of revolution around y. `profile` runs from top to bottom: ring radius, height and the
// normal in the (radial, y) plane. Rows repeat the seam vertex so uvs wrap cleanly.
struct ProfilePoint {
    float radius, y;
    glm::vec2 normal;  // (radial, y)
    float v;
};
void Lathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    // Indices are offset by the vertices already present, so a shape can be assembled from several
    // parts.
    uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (const auto& p : profile)
        for (int j = 0; j <= segments; ++j) {
            // j runs to `segments` inclusive: the last vertex lies where the first does but has u
            // = 1 instead of 0.
            float phi = kTau * static_cast<float>(j) / static_cast<float>(segments);
            float c = std::cos(phi), s = std::sin(phi);
            m.positions.push_back({p.radius * c, p.y, p.radius * s});
            m.normals.push_back(glm::normalize(glm::vec3(p.normal.x * c, p.normal.y, p.normal.x * s)));
            m.uvs.push_back({static_cast<float>(j) / static_cast<float>(segments), p.v});
        }
    // With 16 segments a row holds 17 vertices, so the vertex below number 3 is number 20.
    uint32_t row = static_cast<uint32_t>(segments + 1);
    for (uint32_t i = 0; i + 1 < profile.size(); ++i)
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            uint32_t a = base + i * row + j, b = a + 1, d = a + row, c = d + 1;
            // rows go down and segments go around: (b - a) x (d - a) points outward
            if (profile[i].radius > 1e-6f) m.indices.insert(m.indices.end(), {a, b, c});
            // At a pole the whole ring shrinks to a point and one triangle of each quad has no
            // area. The test above drops it for an upper pole, this one for a lower pole.
            if (profile[i + 1].radius > 1e-6f) m.indices.insert(m.indices.end(), {a, c, d});
        }
}

// A fan with its own centre and rim vertices: the rim cannot share the wall's vertices because its
// normals point along y. The uvs map the disc to the circle inscribed in the texture.
void Cap(Mesh& m, float radius, float y, bool top, int segments) {
    uint32_t centre = static_cast<uint32_t>(m.positions.size());
    glm::vec3 n{0, top ? 1.0f : -1.0f, 0};
    m.positions.push_back({0, y, 0});
    m.normals.push_back(n);
    m.uvs.push_back({0.5f, 0.5f});
    for (int j = 0; j <= segments; ++j) {
        float phi = kTau * static_cast<float>(j) / static_cast<float>(segments);
        float c = std::cos(phi), s = std::sin(phi);
        m.positions.push_back({radius * c, y, radius * s});
        m.normals.push_back(n);
        m.uvs.push_back({0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
        uint32_t a = centre + 1 + j, b = a + 1;
        // Angles run from +x towards +z, so centre, b, a faces up and the reverse order faces
        // down.
        if (top)
            m.indices.insert(m.indices.end(), {centre, b, a});
        else
            m.indices.insert(m.indices.end(), {centre, a, b});
    }
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Box(const glm::vec3& size) {
    auto m = std::make_shared<Mesh>();
    glm::vec3 h = size * 0.5f;
    const glm::vec3 faces[6][2] = {
        {{1, 0, 0}, {0, 1, 0}},   {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
        {{0, -1, 0}, {0, 0, -1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        // u runs to the right of a viewer who looks at the face from outside with v up
        glm::vec3 n = f[0], v = f[1], u = glm::cross(n, v);
        uint32_t base = static_cast<uint32_t>(m->positions.size());
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            // n, u and v are unit axes, so multiplying by the half size component by component
            // scales each correctly: size (2, 4, 6) puts the first corner of the +x face at (1,
            // -2, -3).
            m->positions.push_back((n + u * c.x + v * c.y) * h);
            m->normals.push_back(n);
            m->uvs.push_back({(c.x + 1) * 0.5f, (c.y + 1) * 0.5f});
        }
        m->indices.insert(m->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    Finish(*m, "Box");
    return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    // Fewer than 3 segments or 2 rings would enclose no volume.
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    auto m = std::make_shared<Mesh>();
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        float theta = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
        float s = std::sin(theta), c = std::cos(theta);
        profile.push_back(
            {radius * s, radius * c, {s, c}, 1.0f - static_cast<float>(i) / static_cast<float>(rings)});
    }
    Lathe(*m, profile, segments);
    Finish(*m, "Sphere");
    // Recurses with half the segments until 8 or fewer remain: 32 gives a chain of 32, 16 and 8,
    // and the default 16 stops after one.
    if (segments > 8) m->coarse = Sphere(radius, segments / 2, std::max(4, rings / 2));
    return m;
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments, int rings) {
    segments = std::max(3, segments);
    rings = std::max(1, rings);
    // Height includes the ends, so it cannot be less than the diameter; at that limit `half` is 0
    // and the shape is a sphere.
    height = std::max(height, 2.0f * radius);
    float half = height * 0.5f - radius;
    auto m = std::make_shared<Mesh>();
    std::vector<ProfilePoint> profile;
    auto add = [&](float theta, float centreY) {
        float s = std::sin(theta), c = std::cos(theta);
        float y = centreY + radius * c;
        // v follows height, not angle: with radius 0.5 and height 2 it is 1 at the top, 0.75 and
        // 0.25 at the two equators and 0 at the bottom.
        profile.push_back({radius * s, y, {s, c}, 0.5f + y / height});
    };
    for (int i = 0; i <= rings; ++i)
        add(glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(rings), half);
    // Starts with a second equator ring at -half; the quads between it and the first one form the
    // straight wall.
    for (int i = 0; i <= rings; ++i)
        add(glm::half_pi<float>() * (1.0f + static_cast<float>(i) / static_cast<float>(rings)), -half);
    Lathe(*m, profile, segments);
    Finish(*m, "Capsule");
    if (segments > 8) m->coarse = Capsule(radius, height, segments / 2, std::max(2, rings / 2));
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    segments = std::max(3, segments);
    auto m = std::make_shared<Mesh>();
    float h = height * 0.5f;
    // Two rings with purely radial normals make the wall; the slope-free profile needs no more.
    Lathe(*m, {{radius, h, {1, 0}, 1.0f}, {radius, -h, {1, 0}, 0.0f}}, segments);
    Cap(*m, radius, h, true, segments);
    Cap(*m, radius, -h, false, segments);
    Finish(*m, "Cylinder");
    if (segments > 8) m->coarse = Cylinder(radius, height, segments / 2);
    return m;
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float depth, int subdivisions) {
    int n = std::max(1, subdivisions);
    auto m = std::make_shared<Mesh>();
    for (int k = 0; k <= n; ++k)
        for (int i = 0; i <= n; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(n),
                  v = static_cast<float>(k) / static_cast<float>(n);
            m->positions.push_back({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth});
            m->normals.push_back({0, 1, 0});
            m->uvs.push_back({u, v});
        }
    uint32_t row = static_cast<uint32_t>(n + 1);
    for (uint32_t k = 0; k < static_cast<uint32_t>(n); ++k)
        for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
            // With n = 2 a row has 3 vertices, so the quad at k = 1, i = 0 uses a = 3, b = 4, d =
            // 6, c = 7.
            uint32_t a = k * row + i, b = a + 1, d = a + row, c = d + 1;
            m->indices.insert(m->indices.end(), {a, d, c, a, c, b});
        }
    Finish(*m, "Plane");
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
    auto m = std::make_shared<Mesh>();
    float w = width * 0.5f, h = height * 0.5f;
    m->positions = {{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}};
    m->normals.assign(4, {0, 0, -1});
    m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Wound to face -z, in agreement with the normals.
    m->indices = {0, 2, 1, 0, 3, 2};
    Finish(*m, "Quad");
    return m;
}

std::shared_ptr<Mesh> Mesh::Shared(const std::string& key,
                                   const std::function<std::shared_ptr<Mesh>()>& make) {
    // Weak entries: a mesh nobody draws any more goes, and its key is made again when asked.
    static std::unordered_map<std::string, std::weak_ptr<Mesh>> meshes;
    // The reference stays valid even if `make` calls Shared for another key, since rehashing an
    // unordered_map does not move its elements.
    auto& entry = meshes[key];
    if (auto alive = entry.lock()) return alive;
    auto made = make();
    // Only the callers own the mesh. A null result is not remembered, so the next request runs
    // `make` again.
    entry = made;
    return made;
}

}  // namespace engine
