/*
 * Checks generated meshes and the sharing of meshes that documents ask for. The geometry tests
 * work out facing again from positions and indices and compare it with the stored normals, and a
 * hand-built strip is damaged step by step to see what Validate reports. The sharing test goes
 * through MeshOf, which runs the registered MeshFilter reader on a short-lived object and returns
 * just the mesh. Sharing is judged by pointer, so which handles the test holds matters to the
 * result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentFields.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderComponents.h"

using namespace engine;

namespace {

struct Generated {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    glm::vec3 halfSize;
};

TEST(MeshTest, ClosedPrimitivesFaceOutwardWithMatchingNormalsAndBounds) {
    // Half sizes are half of the full size: Box({2, 1, 3}) reaches {1, 0.5, 1.5}. The capsule's
    // height includes its round ends, so height 2 gives 1 and not 1.5.
    const Generated cases[] = {
        {"box", Mesh::Box({2, 1, 3}), {1, 0.5f, 1.5f}},
        {"sphere", Mesh::Sphere(0.5f), {0.5f, 0.5f, 0.5f}},
        {"capsule", Mesh::Capsule(0.5f, 2.0f), {0.5f, 1.0f, 0.5f}},
        {"cylinder", Mesh::Cylinder(0.5f, 2.0f), {0.5f, 1.0f, 0.5f}},
    };
    for (const auto& c : cases) {
        const Mesh& m = *c.mesh;
        EXPECT_EQ(m.Validate(), "") << c.name;
        EXPECT_EQ(m.normals.size(), m.positions.size()) << c.name;
        EXPECT_EQ(m.uvs.size(), m.positions.size()) << c.name;
        EXPECT_LT(glm::length(m.bounds.center), 1e-5f) << c.name;
        EXPECT_LT(glm::length(m.bounds.extents - c.halfSize), 1e-4f) << c.name;
        int inward = 0, disagreeing = 0, degenerate = 0;
        for (size_t t = 0; t < m.indices.size(); t += 3) {
            glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                      d = m.positions[m.indices[t + 2]];
            glm::vec3 face = glm::cross(b - a, d - a);
            // The cross product is twice the triangle's area long; one near zero has no direction
            // to judge, so it is counted here and left out of the other two tallies.
            if (glm::length(face) < 1e-9f) {
                ++degenerate;
                continue;
            }
            glm::vec3 centroid = (a + b + d) / 3.0f;
            // These shapes are convex and centred on the origin, so the way from the origin to a
            // face's centroid is outward and a positive dot product means an outward face.
            if (glm::dot(face, centroid) <= 0) ++inward;
            // Compares signs alone: a smooth normal on a round shape leans away from the flat
            // face's.
            if (glm::dot(face, m.normals[m.indices[t]]) <= 0) ++disagreeing;
        }
        EXPECT_EQ(inward, 0) << c.name << ": triangles must wind outward (front faces)";
        EXPECT_EQ(disagreeing, 0) << c.name << ": normals must point the way the faces do";
        EXPECT_EQ(degenerate, 0) << c.name;
    }
}

TEST(MeshTest, FlatPrimitivesFaceTheirDocumentedWay) {
    auto facing = [](const Mesh& m) {
        glm::vec3 a = m.positions[m.indices[0]], b = m.positions[m.indices[1]], c = m.positions[m.indices[2]];
        return glm::normalize(glm::cross(b - a, c - a));
    };
    auto plane = Mesh::Plane(10, 10, 3);
    EXPECT_EQ(plane->Validate(), "");
    EXPECT_EQ(plane->indices.size(), 3u * 3u * 6u);
    EXPECT_LT(glm::length(facing(*plane) - glm::vec3(0, 1, 0)), 1e-5f);
    auto quad = Mesh::Quad(2, 1);
    EXPECT_LT(glm::length(facing(*quad) - glm::vec3(0, 0, -1)), 1e-5f);
    EXPECT_EQ(quad->bounds.extents, glm::vec3(1, 0.5f, 0));
}

TEST(MeshTest, GeneratedMeshesRecalculateAndValidate) {
    Mesh m;
    m.name = "strip";
    m.positions = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    m.indices = {0, 3, 2, 0, 2, 1};  // faces +y
    m.RecalculateNormals();
    m.RecalculateBounds();
    for (const auto& n : m.normals) EXPECT_LT(glm::length(n - glm::vec3(0, 1, 0)), 1e-5f);
    EXPECT_EQ(m.bounds.min(), glm::vec3(0, 0, 0));
    EXPECT_EQ(m.bounds.max(), glm::vec3(1, 0, 1));
    EXPECT_EQ(m.Validate(), "");
    uint64_t before = m.version();
    m.MarkChanged();
    EXPECT_GT(m.version(), before);

    // Seven indices cannot form whole triangles; two more make nine, which leaves the stray 9 as
    // the fault to report.
    m.indices.push_back(9);
    EXPECT_NE(m.Validate().find("not whole triangles"), std::string::npos);
    m.indices.insert(m.indices.end(), {1, 2});
    EXPECT_NE(m.Validate().find("index 9 outside 4 positions"), std::string::npos);
    m.indices.resize(6);
    m.uvs = {{0, 0}};
    EXPECT_NE(m.Validate().find("1 uvs for 4 positions"), std::string::npos);
}

}  // namespace

namespace {

// The mesh a document's MeshFilter entry gives an object.
std::shared_ptr<Mesh> MeshOf(const nlohmann::json& fields) {
    RegisterRenderComponents();
    GameObject* object = GameObject::Create("Piece");
    auto* filter = object->AddComponent<MeshFilter>();
    FieldContext ctx("Piece", fields, [](const std::string&, std::string&) -> GameObject* { return nullptr; });
    (*ComponentFields::Find("MeshFilter"))(*filter, fields, ctx);
    // Take the shared handle before the object goes, since the filter pointer dies with it.
    auto mesh = filter->mesh;
    Object::DestroyImmediate(object);
    return mesh;
}

}  // namespace

// A house of many pieces of the same shape draws one mesh for them; a different size or kind of
// primitive gets its own, and a mesh nobody holds any more goes.
TEST(MeshTest, DocumentPrimitivesAreSharedByTheirParameters) {
    using nlohmann::json;
    auto ball = MeshOf(json::parse(R"({"mesh": {"primitive": "sphere", "radius": 0.1}})"));
    ASSERT_TRUE(ball);
    EXPECT_EQ(MeshOf(json::parse(R"({"mesh": {"primitive": "sphere", "radius": 0.1}})")), ball);
    EXPECT_NE(MeshOf(json::parse(R"({"mesh": {"primitive": "sphere", "radius": 0.2}})")), ball);
    // Boxes that differ in one number, and kinds given the same numbers (capsule and cylinder,
    // plane and quad), must not share: the kind counts as much as the sizes.
    const char* others[] = {
        R"({"mesh": {"primitive": "box", "size": [0.1, 0.1, 0.1]}})",
        R"({"mesh": {"primitive": "box", "size": [0.1, 0.1, 0.2]}})",
        R"({"mesh": {"primitive": "capsule", "radius": 0.1, "height": 1}})",
        R"({"mesh": {"primitive": "cylinder", "radius": 0.1, "height": 1}})",
        R"({"mesh": {"primitive": "plane", "width": 0.1, "depth": 1}})",
        R"({"mesh": {"primitive": "quad", "width": 0.1, "height": 1}})",
    };
    // Holding every mesh keeps its address from being reused, which could make a new mesh compare
    // equal to a freed one.
    std::vector<std::shared_ptr<Mesh>> made{ball};
    for (const char* text : others) {
        auto mesh = MeshOf(json::parse(text));
        ASSERT_TRUE(mesh) << text;
        for (const auto& earlier : made) EXPECT_NE(mesh, earlier) << text;
        EXPECT_EQ(MeshOf(json::parse(text)), mesh) << text;
        made.push_back(mesh);
    }
    // Both ball and made hold the sphere, so it can expire only after the two let go; asking again
    // must then build a fresh one.
    std::weak_ptr<Mesh> gone = ball;
    made.clear();
    ball.reset();
    EXPECT_TRUE(gone.expired());
    auto again = MeshOf(json::parse(R"({"mesh": {"primitive": "sphere", "radius": 0.1}})"));
    EXPECT_EQ(again->name, "Sphere");
    EXPECT_FALSE(again->positions.empty());
}
