#include "EngineComponentFields.h"

#include <map>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/LayerMask.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

using namespace engine;
using nlohmann::json;

namespace {

std::shared_ptr<Mesh> SharedMesh(const std::string& key, const std::function<std::shared_ptr<Mesh>()>& make) {
    static std::map<std::string, std::weak_ptr<Mesh>> cache;
    if (auto existing = cache[key].lock()) return existing;
    auto mesh = make();
    cache[key] = mesh;
    return mesh;
}

std::string Key(std::initializer_list<float> values) {
    std::ostringstream s;
    for (float v : values) s << v << ',';
    return s.str();
}

void ReadMeshFilter(MeshFilter& filter, const json& f, FieldContext& ctx) {
    std::string kind;
    if (!ctx.ReadString(f, "mesh", kind)) {
        for (const char* key : {"size", "radius", "height", "width", "depth", "segments"}) ctx.MarkRead(key);
        return;
    }
    glm::vec3 size(1.0f);
    float radius = 0.5f, height = 1.0f, width = 1.0f, depth = 1.0f;
    int segments = 16;
    ctx.ReadVec3(f, "size", size);
    ctx.ReadFloat(f, "radius", radius);
    ctx.ReadFloat(f, "height", height);
    ctx.ReadFloat(f, "width", width);
    ctx.ReadFloat(f, "depth", depth);
    ctx.ReadInt(f, "segments", segments);
    if (segments < 3 || segments > 64) {
        ctx.Fail("segments", "must be 3 to 64, got " + std::to_string(segments));
        return;
    }
    float s = static_cast<float>(segments);
    if (kind == "box")
        filter.mesh = SharedMesh("box" + Key({size.x, size.y, size.z}), [&] { return Mesh::Box(size); });
    else if (kind == "sphere")
        filter.mesh = SharedMesh("sphere" + Key({radius, s}), [&] { return Mesh::Sphere(radius, segments, segments * 3 / 4); });
    else if (kind == "capsule")
        filter.mesh = SharedMesh("capsule" + Key({radius, height, s}), [&] { return Mesh::Capsule(radius, height, segments); });
    else if (kind == "cylinder")
        filter.mesh = SharedMesh("cylinder" + Key({radius, height, s}), [&] { return Mesh::Cylinder(radius, height, segments); });
    else if (kind == "plane")
        filter.mesh = SharedMesh("plane" + Key({width, depth}), [&] { return Mesh::Plane(width, depth, 1); });
    else if (kind == "quad")
        filter.mesh = SharedMesh("quad" + Key({width, height}), [&] { return Mesh::Quad(width, height); });
    else
        ctx.Fail("mesh", "unknown primitive \"" + kind + "\" (box, sphere, capsule, cylinder, plane or quad)");
}

bool ParseShader(const std::string& text, ShaderKind& out) {
    if (text == "lit") out = ShaderKind::Lit;
    else if (text == "unlit") out = ShaderKind::Unlit;
    else if (text == "unlit-transparent") out = ShaderKind::UnlitTransparent;
    else return false;
    return true;
}

std::shared_ptr<Material> SharedMaterial(const glm::vec4& color, ShaderKind shader) {
    static std::map<std::string, std::shared_ptr<Material>> cache;
    std::string key = Key({color.r, color.g, color.b, color.a, static_cast<float>(shader)});
    auto& m = cache[key];
    if (!m) {
        m = std::make_shared<Material>(shader, "Color" + key);
        m->SetColor(color);
    }
    return m;
}

void ReadMeshRenderer(MeshRenderer& renderer, const json& f, FieldContext& ctx) {
    std::string path;
    if (ctx.ReadString(f, "material", path)) {
        if (auto m = Material::Load(path))
            renderer.SetSharedMaterial(m);
        else
            ctx.Fail("material", "no material \"" + path + "\"");
    }
    glm::vec4 color(1.0f);
    std::string shaderText = "lit";
    bool hasColor = ctx.ReadColor(f, "color", color);
    bool hasShader = ctx.ReadString(f, "shader", shaderText);
    ShaderKind shader = ShaderKind::Lit;
    if (!ParseShader(shaderText, shader)) {
        ctx.Fail("shader", "must be lit, unlit or unlit-transparent, got \"" + shaderText + "\"");
        return;
    }
    if (hasColor || hasShader) renderer.SetSharedMaterial(SharedMaterial(color, shader));
    ctx.ReadInt(f, "sortingOrder", renderer.sortingOrder);
}

void ReadCollider(Collider& c, const json& f, FieldContext& ctx) {
    ctx.ReadVec3(f, "center", c.center);
    ctx.ReadBool(f, "isTrigger", c.isTrigger);
}

void ReadCamera(Camera& camera, const json& f, FieldContext& ctx) {
    ctx.ReadBool(f, "orthographic", camera.orthographic);
    ctx.ReadFloat(f, "fieldOfView", camera.fieldOfView);
    ctx.ReadFloat(f, "orthographicSize", camera.orthographicSize);
    ctx.ReadFloat(f, "nearClipPlane", camera.nearClipPlane);
    ctx.ReadFloat(f, "farClipPlane", camera.farClipPlane);
    ctx.ReadFloat(f, "depth", camera.depth);
    ctx.ReadColor(f, "backgroundColor", camera.backgroundColor);
    std::vector<std::string> layers;
    if (ctx.ReadList(f, "cullingLayers", layers)) {
        uint32_t mask = 0;
        for (const auto& name : layers) {
            int layer = LayerMask::NameToLayer(name);
            if (layer < 0)
                ctx.Fail("cullingLayers", "no layer is named \"" + name + "\"");
            else
                mask |= 1u << layer;
        }
        camera.cullingMask = mask;
    }
}

}  // namespace

void RegisterEngineComponentFields() {
    RegisterComponent<MeshFilter>("MeshFilter", ReadMeshFilter);
    RegisterComponent<MeshRenderer>("MeshRenderer", ReadMeshRenderer);
    RegisterComponent<BoxCollider>("BoxCollider", [](BoxCollider& c, const json& f, FieldContext& ctx) {
        ReadCollider(c, f, ctx);
        ctx.ReadVec3(f, "size", c.size);
    });
    RegisterComponent<SphereCollider>("SphereCollider", [](SphereCollider& c, const json& f, FieldContext& ctx) {
        ReadCollider(c, f, ctx);
        ctx.ReadFloat(f, "radius", c.radius);
    });
    RegisterComponent<CapsuleCollider>("CapsuleCollider", [](CapsuleCollider& c, const json& f, FieldContext& ctx) {
        ReadCollider(c, f, ctx);
        ctx.ReadFloat(f, "radius", c.radius);
        ctx.ReadFloat(f, "height", c.height);
        ctx.ReadInt(f, "direction", c.direction);
    });
    RegisterComponent<NavMeshAgent>("NavMeshAgent", [](NavMeshAgent& a, const json& f, FieldContext& ctx) {
        ctx.ReadFloat(f, "speed", a.speed);
        ctx.ReadFloat(f, "angularSpeed", a.angularSpeed);
        ctx.ReadFloat(f, "acceleration", a.acceleration);
        ctx.ReadFloat(f, "stoppingDistance", a.stoppingDistance);
        ctx.ReadBool(f, "updateRotation", a.updateRotation);
    });
    RegisterComponent<NavMeshObstacle>("NavMeshObstacle", [](NavMeshObstacle& o, const json& f, FieldContext& ctx) {
        ctx.ReadVec3(f, "center", o.center);
        ctx.ReadVec3(f, "size", o.size);
        ctx.ReadBool(f, "carving", o.carving);
    });
    RegisterComponent<Animator>("Animator", [](Animator& a, const json& f, FieldContext& ctx) {
        std::string path;
        if (ctx.ReadString(f, "controller", path)) {
            if (auto controller = AnimatorController::Load(path))
                a.SetController(controller);
            else
                ctx.Fail("controller", "no animator controller \"" + path + "\"");
        }
        ctx.ReadFloat(f, "speed", a.speed);
    });
    RegisterComponent<Outline>("Outline", [](Outline& o, const json& f, FieldContext& ctx) {
        ctx.ReadColor(f, "color", o.color);
        ctx.ReadFloat(f, "width", o.width);
    });
    RegisterComponent<Camera>("Camera", ReadCamera);
    RegisterComponent<Light>("Light", [](Light& l, const json& f, FieldContext& ctx) {
        glm::vec4 color(l.color, 1.0f);
        if (ctx.ReadColor(f, "color", color)) l.color = glm::vec3(color);
        ctx.ReadFloat(f, "intensity", l.intensity);
    });
}
