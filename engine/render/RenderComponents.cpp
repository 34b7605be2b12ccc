/*
 * Turns the JSON fields of scene documents into settings on the render components.
 * RegisterRenderComponents hands RegisterComponent a name and a reader for each type; a reader
 * gets the component, its JSON object and a FieldContext, through which it fetches values and
 * reports bad ones. Meshes, materials and number ranges need more than one plain read, so they go
 * through ReadMesh, ReadMaterial and ReadRange. A bad value is reported and reading goes on with
 * the next field. Where a general field and a specific one set the same member, the general one is
 * read first.
 */
#include "RenderComponents.h"

#include <cstdio>
#include <functional>

#include "Camera.h"
#include "Light.h"
#include "LineRenderer.h"
#include "Mesh.h"
#include "MeshFilter.h"
#include "MeshRenderer.h"
#include "Outline.h"
#include "ParticleSystem.h"
#include "SpriteRenderer.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/ReadEnum.h"

namespace engine {
namespace {

using json = nlohmann::json;

// {"primitive": "box", "size": [1, 1, 1]} and the like.
std::shared_ptr<Mesh> ReadMesh(FieldContext& ctx, const json& f) {
    // A missing "mesh" is no error: the null result tells the caller to leave its mesh alone. Null
    // after a Fail means the same to the caller, but the problem has been reported.
    if (!f.contains("mesh")) return nullptr;
    const json& m = f["mesh"];
    // The object is taken straight from the JSON, not through one of the context's readers, so the
    // key has to be marked by hand.
    ctx.MarkRead("mesh");
    if (!m.is_object() || !m.contains("primitive") || !m["primitive"].is_string()) {
        ctx.Fail("mesh", "needs {\"primitive\": box | sphere | capsule | cylinder | plane | quad, ...}");
        return nullptr;
    }
    // A parameter that is missing or not a number silently takes the fallback.
    auto num = [&](const char* key, float fallback) {
        return m.contains(key) && m[key].is_number() ? m[key].get<float>() : fallback;
    };
    std::string p = m["primitive"];
    // Objects made from the same primitive with the same parameters draw one shared mesh.
    auto shared = [&](std::initializer_list<float> params,
                      const std::function<std::shared_ptr<Mesh>()>& make) {
        // The key is the primitive's name and its parameters, so a default sphere becomes "sphere
        // 0.5". Nine significant digits tell any two different floats apart, so meshes of nearly
        // equal size do not get the same key.
        std::string key = p;
        char number[32];
        for (float v : params) {
            std::snprintf(number, sizeof number, " %.9g", static_cast<double>(v));
            key += number;
        }
        // The makers capture locals of ReadMesh by reference, so they may only run during this
        // call and must not be kept.
        return Mesh::Shared(key, make);
    };
    if (p == "box") {
        glm::vec3 size(1.0f);
        // Anything but a list of three leaves the unit cube.
        if (m.contains("size") && m["size"].is_array() && m["size"].size() == 3)
            size = {m["size"][0].get<float>(), m["size"][1].get<float>(), m["size"][2].get<float>()};
        return shared({size.x, size.y, size.z}, [&] { return Mesh::Box(size); });
    }
    if (p == "sphere") {
        float r = num("radius", 0.5f);
        return shared({r}, [&] { return Mesh::Sphere(r); });
    }
    if (p == "capsule" || p == "cylinder") {
        float r = num("radius", 0.5f), h = num("height", 2.0f);
        // Both shapes take the same parameters, but the name in front keeps their keys apart:
        // "capsule 0.5 2" and "cylinder 0.5 2".
        return shared({r, h}, [&] { return p == "capsule" ? Mesh::Capsule(r, h) : Mesh::Cylinder(r, h); });
    }
    if (p == "plane") {
        float w = num("width", 10.0f), d = num("depth", 10.0f);
        // The constant 1 is not part of the key because it is the same for every plane made here.
        // If it becomes a field, it must join the parameters, or planes that differ only in it
        // would share one mesh.
        return shared({w, d}, [&] { return Mesh::Plane(w, d, 1); });
    }
    if (p == "quad") {
        float w = num("width", 1.0f), h = num("height", 1.0f);
        return shared({w, h}, [&] { return Mesh::Quad(w, h); });
    }
    ctx.Fail("mesh", "unknown primitive \"" + p + "\"");
    return nullptr;
}

// A renderer's material: "material": "CatMat/x" (shared, from its document), or an own one from
// "color" and "shader".
void ReadMaterial(Renderer& r, const json& f, FieldContext& ctx) {
    // The document is applied first and "shader" and "color" on top of it. With "material" and
    // "color" both given, the renderer ends up with a copy of the document's material in the new
    // colour and with the document's shader.
    std::string path;
    if (ctx.ReadString(f, "material", path)) {
        if (auto m = Material::Load(path))
            r.SetSharedMaterial(m);
        else
            ctx.Fail("material", "no material document " + path);
    }
    // Lit counts only when a new material is made for a "color" without a "shader"; a cloned
    // material keeps its own shader unless one is named.
    ShaderKind shader = ShaderKind::Lit;
    bool hasShader = ReadEnum(ctx, f, "shader", shader,
                              {{"lit", ShaderKind::Lit},
                               {"unlit", ShaderKind::Unlit},
                               {"unlit-transparent", ShaderKind::UnlitTransparent}});
    glm::vec4 color(1.0f);
    bool hasColor = ctx.ReadColor(f, "color", color);
    if (hasShader || hasColor) {
        // The overrides go to a clone, because writing them to the shared material would change
        // every renderer that uses it.
        auto own = r.sharedMaterial() ? r.sharedMaterial()->Clone() : std::make_shared<Material>(shader);
        if (hasShader) own->shader = shader;
        if (hasColor) own->SetColor(color);
        r.SetSharedMaterial(own);
    }
    ctx.ReadInt(f, "sortingOrder", r.sortingOrder);
}

// Reads a range given as one number or as a pair: 3 becomes {3, 3} and [1, 2] becomes {1, 2}. When
// it returns false, `out` is untouched, so callers that ignore the result keep the component's own
// range.
bool ReadRange(FieldContext& ctx, const json& f, const std::string& key, ParticleSystem::Range& out) {
    if (!f.contains(key)) return false;
    float single;
    glm::vec2 pair;
    if (f[key].is_number() && ctx.ReadFloat(f, key, single)) {
        out = {single, single};
        return true;
    }
    if (ctx.ReadVec2(f, key, pair)) {
        out = {pair.x, pair.y};
        return true;
    }
    return false;
}

}  // namespace

void RegisterRenderComponents() {
    RegisterComponent<Camera>("Camera", [](Camera& c, const json& f, FieldContext& ctx) {
        ctx.ReadBool(f, "orthographic", c.orthographic);
        ctx.ReadFloat(f, "fieldOfView", c.fieldOfView);
        ctx.ReadFloat(f, "orthographicSize", c.orthographicSize);
        ctx.ReadFloat(f, "nearClipPlane", c.nearClipPlane);
        ctx.ReadFloat(f, "farClipPlane", c.farClipPlane);
        int mask = 0;
        // The mask is read as a signed int and reinterpreted bit by bit: 5 selects layers 0 and 2,
        // and -1 becomes all 32 bits, so every layer.
        if (ctx.ReadInt(f, "cullingMask", mask)) c.cullingMask = static_cast<uint32_t>(mask);
        ctx.ReadFloat(f, "depth", c.depth);
        ReadEnum(ctx, f, "clearFlags", c.clearFlags,
                 {{"solid", Camera::ClearFlags::SolidColor},
                  {"depth", Camera::ClearFlags::DepthOnly},
                  {"nothing", Camera::ClearFlags::Nothing}});
        ctx.ReadColor(f, "backgroundColor", c.backgroundColor);
        // Not a colour: ReadColor serves here because it fills a glm::vec4. The value 0, 0, 1, 1
        // covers the whole target.
        ctx.ReadColor(f, "rect", c.rect);
    });
    RegisterComponent<Light>("Light", [](Light& l, const json& f, FieldContext& ctx) {
        // Three components without alpha; the render system multiplies them by the intensity for
        // the frame's lighting.
        ctx.ReadVec3(f, "color", l.color);
        ctx.ReadFloat(f, "intensity", l.intensity);
        ctx.ReadInt(f, "priority", l.priority);
    });
    RegisterComponent<MeshFilter>("MeshFilter", [](MeshFilter& m, const json& f, FieldContext& ctx) {
        if (auto mesh = ReadMesh(ctx, f)) m.mesh = mesh;
    });
    RegisterComponent<MeshRenderer>("MeshRenderer", [](MeshRenderer& r, const json& f, FieldContext& ctx) {
        // A renderer may carry its mesh itself: it then adds the MeshFilter.
        if (f.contains("mesh")) {
            // A MeshFilter already on the object is reused, so its mesh is replaced and no second
            // filter is added. If the mesh cannot be read, the filter stays with the mesh it had.
            auto* filter = r.gameObject()->GetComponent<MeshFilter>();
            if (!filter) filter = r.gameObject()->AddComponent<MeshFilter>();
            if (auto mesh = ReadMesh(ctx, f)) filter->mesh = mesh;
        }
        ReadMaterial(r, f, ctx);
    });
    RegisterComponent<SpriteRenderer>("SpriteRenderer",
                                      [](SpriteRenderer& s, const json& f, FieldContext& ctx) {
                                          std::string path;
                                          if (ctx.ReadString(f, "sprite", path)) {
                                              // Assigned before the check, so a failed load leaves
                                              // the sprite null, whereas a failed mesh or material
                                              // keeps the previous one.
                                              s.sprite = Sprite::Load(path);
                                              if (!s.sprite) ctx.Fail("sprite", "no picture " + path);
                                          }
                                          ctx.ReadColor(f, "color", s.color);
                                          ctx.ReadBool(f, "flipX", s.flipX);
                                          ctx.ReadBool(f, "flipY", s.flipY);
                                          ctx.ReadInt(f, "sortingOrder", s.sortingOrder);
                                      });
    RegisterComponent<LineRenderer>("LineRenderer", [](LineRenderer& l, const json& f, FieldContext& ctx) {
        ctx.ReadList(f, "positions", l.positions);
        ctx.ReadBool(f, "useWorldSpace", l.useWorldSpace);
        ctx.ReadBool(f, "loop", l.loop);
        float width;
        // "width" sets both ends and must come before the two single widths, which then override
        // it: width 0.2 with endWidth 0 gives a line tapering from 0.2 to 0.
        if (ctx.ReadFloat(f, "width", width)) l.startWidth = l.endWidth = width;
        ctx.ReadFloat(f, "startWidth", l.startWidth);
        ctx.ReadFloat(f, "endWidth", l.endWidth);
        glm::vec4 color;
        // Same order as the widths: "color" fills both ends, then startColor or endColor replaces
        // one.
        if (ctx.ReadColor(f, "color", color)) l.startColor = l.endColor = color;
        ctx.ReadColor(f, "startColor", l.startColor);
        ctx.ReadColor(f, "endColor", l.endColor);
    });
    RegisterComponent<ParticleSystem>(
        "ParticleSystem", [](ParticleSystem& p, const json& f, FieldContext& ctx) {
            ctx.ReadFloat(f, "duration", p.duration);
            ctx.ReadBool(f, "loop", p.loop);
            ctx.ReadBool(f, "playOnAwake", p.playOnAwake);
            ReadRange(ctx, f, "startLifetime", p.startLifetime);
            ReadRange(ctx, f, "startSpeed", p.startSpeed);
            ReadRange(ctx, f, "startSize", p.startSize);
            ctx.ReadColor(f, "startColor", p.startColor);
            ctx.ReadFloat(f, "gravityModifier", p.gravityModifier);
            ctx.ReadInt(f, "maxParticles", p.maxParticles);
            ctx.ReadBool(f, "worldSpace", p.worldSpace);
            ctx.ReadFloat(f, "rateOverTime", p.rateOverTime);
            if (f.contains("bursts")) {
                ctx.MarkRead("bursts");
                // The document's list replaces the bursts the component had, so an empty list
                // removes them all.
                p.bursts.clear();
                for (auto& b : f["bursts"]) {
                    // The count must be written as an integer; 10.0 is refused. Reading stops at
                    // the first bad entry and keeps those before it: [[0, 10], [1], [2, 5]] leaves
                    // only the burst of 10 at time 0. A flat [0, 10] fails at once, since its
                    // entries are not lists.
                    if (!b.is_array() || b.size() != 2 || !b[0].is_number() || !b[1].is_number_integer()) {
                        ctx.Fail("bursts", "each burst is [time, count]");
                        break;
                    }
                    p.bursts.push_back({b[0].get<float>(), b[1].get<int>()});
                }
            }
            ReadEnum(ctx, f, "shape", p.shape,
                     {{"point", ParticleSystem::Shape::Point},
                      {"sphere", ParticleSystem::Shape::Sphere},
                      {"cone", ParticleSystem::Shape::Cone}});
            ctx.ReadFloat(f, "shapeRadius", p.shapeRadius);
            ctx.ReadFloat(f, "coneAngle", p.coneAngle);
            ctx.ReadBool(f, "colorOverLifetime", p.colorOverLifetime);
            ctx.ReadColor(f, "colorOverLifetimeStart", p.colorOverLifetimeStart);
            ctx.ReadColor(f, "colorOverLifetimeEnd", p.colorOverLifetimeEnd);
            ctx.ReadInt(f, "sortingOrder", p.sortingOrder);
        });
    RegisterComponent<Outline>("Outline", [](Outline& o, const json& f, FieldContext& ctx) {
        ctx.ReadColor(f, "color", o.color);
        ctx.ReadFloat(f, "width", o.width);
    });
}

}  // namespace engine
