/*
 * Tracks the enabled outlines, fades them and turns them into draw items. OnEnable and OnDisable
 * maintain a shared list of handles that activeOutlines filters into live pointers. FadeTo sets a
 * target and rate, Update moves the visibility towards it, and AppendDraws uses the result to
 * scale the colour's alpha.
 */
#include "Outline.h"

#include <algorithm>

#include "Camera.h"
#include "Mesh.h"
#include "MeshRenderer.h"
#include "RenderQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::vector<Handle<Outline>>& EnabledOutlines() {
    static std::vector<Handle<Outline>> list;
    return list;
}
// Outlines are drawn in their own colour; the material only orders them.
const Material& OutlineMaterial() {
    // Static, so the pointer stored in each draw item stays valid.
    static const Material m(ShaderKind::Unlit, "Outline");
    return m;
}
}  // namespace

void Outline::OnEnable() {
    EnabledOutlines().push_back(Handle<Outline>(this));
}

void Outline::OnDisable() {
    auto& list = EnabledOutlines();
    // Also sweeps out handles whose outline is gone.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Handle<Outline>& h) { return !h || h.Get() == this; }),
               list.end());
}

std::vector<Outline*> Outline::activeOutlines() {
    std::vector<Outline*> out;
    for (const auto& h : EnabledOutlines())
        if (Outline* o = h.Get(); o && o->isActiveAndEnabled()) out.push_back(o);
    return out;
}

void Outline::FadeTo(float target, float seconds) {
    target_ = target;
    if (seconds <= 0.0f) {
        visibility_ = target;
        rate_ = 0.0f;
    } else {
        // The rate covers the full 0 to 1 range, so fading out over 0.25 s from 0.5 takes only
        // 0.125 s.
        rate_ = 1.0f / seconds;
    }
}

void Outline::FadeIn(float seconds) {
    FadeTo(1.0f, seconds);
}
void Outline::FadeOut(float seconds) {
    FadeTo(0.0f, seconds);
}
void Outline::SetOn(bool on) {
    FadeTo(on ? 1.0f : 0.0f, 0.0f);
}

void Outline::Update() {
    if (visibility_ == target_) return;
    float step = rate_ * Time::deltaTime();
    // Clamping lands exactly on the target, which lets the equality test above end the fade.
    visibility_ =
        visibility_ < target_ ? std::min(target_, visibility_ + step) : std::max(target_, visibility_ - step);
}

void Outline::AppendDraws(const Camera& camera, RenderQueue& queue) const {
    if (visibility_ <= 0.0f || color.w <= 0.0f) return;
    for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        // Asks for the mesh by camera so the rim fits the version being drawn, coarse or full.
        const Mesh* mesh = r->MeshFor(camera);
        if (!mesh || mesh->indices.empty()) continue;
        DrawItem item;
        item.mesh = mesh;
        item.material = &OutlineMaterial();
        item.model = r->transform().localToWorldMatrix();
        item.pass = DrawItem::Pass::Outline;
        item.inflate = width;
        item.outlineColor = {glm::vec3(color), color.w * visibility_};
        queue.Add(item);
    }
}

}  // namespace engine
