/*
 * Builds a scene entirely in code, without loading pictures, meshes or materials from documents.
 * The sprite's picture is painted pixel by pixel and the meshes come from the generators in Mesh.
 * Coloured solids share one helper that creates, places and dresses an object; the other objects
 * are created in the target scene, given their component and then configured through its fields.
 * Everything stands around the origin, which the camera faces from negative z.
 */
#include "RenderDemoScene.h"

#include <cmath>

#include "Camera.h"
#include "Light.h"
#include "LineRenderer.h"
#include "MeshRenderer.h"
#include "Outline.h"
#include "ParticleSystem.h"
#include "SpriteRenderer.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
// A round face on a transparent square: the sprite's picture, drawn in code.
std::shared_ptr<Texture> FacePicture() {
    constexpr int n = 64;
    auto t = std::make_shared<Texture>(n, n);
    t->name = "DemoFace";
    t->Fill({0, 0, 0, 0});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The half pixel measures from pixel centres: x = 0 gives -31.5 and x = 63 gives 31.5,
            // so the face is symmetric about the middle of the picture.
            float dx = x - n / 2 + 0.5f, dy = y - n / 2 + 0.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            // The radius of 31 leaves the outermost pixels transparent, so the disc does not touch
            // the picture's edge.
            if (d < n / 2 - 1) t->SetPixel(x, y, {255, 200, 60, 255});
            // Taking the absolute value of dx tests both eyes at once, with centres at dx = ±10
            // and dy = -8. The mouth is the part of a ring between radii 14 and 19 where dy is
            // above 4.
            bool eye = std::hypot(std::abs(dx) - 10, dy + 8) < 5;
            bool mouth = d > 14 && d < 19 && dy > 4;
            if (eye || mouth) t->SetPixel(x, y, {60, 30, 10, 255});
        }
    return t;
}

// Returns the object so that the caller can go on changing it, as is done for the box.
GameObject* Primitive(Scene& scene, const char* name, std::shared_ptr<Mesh> mesh, const glm::vec3& position,
                      const glm::vec4& color) {
    GameObject* g = GameObject::CreateIn(scene, name);
    g->transform().localPosition = position;
    MeshRenderer::AddTo(g, std::move(mesh), color);
    return g;
}
}  // namespace

void BuildRenderDemoScene(Scene& scene) {
    GameObject* cameraObject = GameObject::CreateIn(scene, "Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().localPosition = {0.0f, 3.0f, -8.0f};
    // The position must be set before this, because the viewing direction depends on where the
    // camera stands.
    cameraObject->transform().LookAt({0.0f, 0.8f, 0.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = {0.55f, 0.75f, 0.95f, 1.0f};

    GameObject* lightObject = GameObject::CreateIn(scene, "Directional Light");
    lightObject->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    lightObject->AddComponent<Light>();

    Primitive(scene, "Floor", Mesh::Plane(12.0f, 12.0f, 4), {0.0f, 0.0f, 0.0f}, {0.45f, 0.7f, 0.4f, 1.0f});
    GameObject* box = Primitive(scene, "Box", Mesh::Box(), {-2.5f, 0.5f, 0.0f}, {0.9f, 0.2f, 0.2f, 1.0f});
    box->transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    auto* outline = box->AddComponent<Outline>();
    outline->color = {1.0f, 1.0f, 0.0f, 1.0f};
    outline->SetOn(true);
    Primitive(scene, "Sphere", Mesh::Sphere(), {-0.8f, 0.5f, 0.5f}, {0.2f, 0.4f, 0.95f, 1.0f});
    Primitive(scene, "Capsule", Mesh::Capsule(0.4f, 1.6f), {0.8f, 0.8f, 0.5f}, {0.95f, 0.85f, 0.2f, 1.0f});
    Primitive(scene, "Cylinder", Mesh::Cylinder(0.4f, 1.0f), {2.5f, 0.5f, 0.0f}, {0.7f, 0.3f, 0.8f, 1.0f});

    GameObject* spriteObject = GameObject::CreateIn(scene, "Sprite");
    spriteObject->transform().localPosition = {0.0f, 2.6f, 1.0f};
    auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::FromTexture(FacePicture());
    // The picture is 64 pixels wide, so 64 pixels per unit make the face one unit wide.
    sprite->sprite->pixelsPerUnit = 64.0f;

    GameObject* lineObject = GameObject::CreateIn(scene, "Line");
    auto* line = lineObject->AddComponent<LineRenderer>();
    // Nine points from x = -3 to x = 3 in steps of 0.75; y alternates between 0.05 and 0.35, which
    // gives a zigzag just above the floor.
    for (int i = 0; i <= 8; ++i)
        line->positions.push_back({-3.0f + 0.75f * i, 0.05f + 0.3f * (i % 2), -2.0f});
    line->SetWidth(0.08f);
    line->startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    line->endColor = {1.0f, 0.3f, 0.6f, 1.0f};

    GameObject* fountain = GameObject::CreateIn(scene, "Fountain");
    fountain->transform().localPosition = {0.0f, 0.0f, 2.5f};
    fountain->transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // the cone points up
    auto* particles = fountain->AddComponent<ParticleSystem>();
    // With 60 particles per second living at most 1.5 seconds, about 90 are alive at once, far
    // below the default maxParticles of 1000.
    particles->startLifetime = {1.0f, 1.5f};
    particles->startSpeed = {3.0f, 4.0f};
    particles->startSize = {0.15f, 0.3f};
    particles->startColor = {0.6f, 0.85f, 1.0f, 1.0f};
    particles->gravityModifier = 0.6f;
    particles->rateOverTime = 60.0f;
    particles->shapeRadius = 0.1f;
    particles->coneAngle = 15.0f;
    // The start and end colours keep their defaults, white to transparent white, so each drop
    // fades out in its own colour.
    particles->colorOverLifetime = true;
}

}  // namespace engine
