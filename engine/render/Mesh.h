#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Bounds.h"

namespace engine {

// Triangles with per-vertex positions, normals, texture coordinates and colours. Normals, uvs and
// colours are optional (empty, or one per position). Front faces wind so that the cross product
// (b - a) x (c - a) points out of the surface. Change the data, then MarkChanged() so the renderer
// uploads it again; RecalculateBounds() after moving vertices.
class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    // A copy has the same data, no GPU state of its own and no coarse version (it is made to be changed).
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<uint32_t> indices;  // three per triangle
    Bounds bounds;
    // Rebuilt every frame (particles, lines): the renderer streams it instead of keeping it.
    bool dynamic = false;
    // A simpler version drawn instead while the mesh's bounds span fewer than `coarseBelowPixels` on
    // screen (the round generators make one with half the segments). Drop it when changing the data.
    std::shared_ptr<Mesh> coarse;
    float coarseBelowPixels = 80.0f;

    void Clear();
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }
    void RecalculateBounds();
    // Smooth normals: the area-weighted average of the faces around each vertex.
    void RecalculateNormals();
    // Checks the data: every index inside the positions, optional arrays empty or one per position,
    // whole triangles. An empty text when fine.
    std::string Validate() const;

    // Generators, centred on the origin, with normals and uvs; one unit and 16 segments around by default
    // (smooth enough at the sizes the game shows them, and cheap for software GL).
    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 12);
    // Along y: a cylinder of `height` total (caps included) with hemispherical ends.
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16,
                                         int rings = 6);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
    // In the xz plane facing +y, `subdivisions` quads per side.
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 10);
    // In the xy plane facing -z (towards a camera that looks along +z).
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);

    // One mesh for every caller that asks with the same key (a primitive and its parameters, say
    // "sphere 0.5"): `make` runs only while no mesh of that key is alive. Shared meshes are never
    // changed; copy one to change it.
    static std::shared_ptr<Mesh> Shared(const std::string& key,
                                        const std::function<std::shared_ptr<Mesh>()>& make);

    // Renderer-owned GPU state (see GpuResources).
    struct GpuState {
        unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        uint64_t context = 0, version = 0;
        size_t vertexCapacity = 0, indexCapacity = 0;
    };
    mutable GpuState gpu;

private:
    uint64_t version_ = 1;
};

}  // namespace engine
