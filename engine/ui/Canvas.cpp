/*
 * Fits root overlay canvases to the screen and converts between reference and screen pixels, all
 * from one shared screen size. Nested canvases walk up their parents to the outermost canvas and
 * answer with its scale and render mode. The rectangle is rewritten on waking and on enabling,
 * ahead of registration with UISystem, so a new screen size reaches it only at the next
 * UpdateScreenRect.
 */
#include "Canvas.h"

#include <cmath>

#include "RectTransform.h"
#include "UISystem.h"
#include "UiComponentKind.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
glm::vec2 g_screenSize = Canvas::kReferenceScreen;
}

void Canvas::SetScreenSize(glm::vec2 pixels) {
    // At least one pixel each way keeps zero out of the division in ScreenToReference and the
    // logarithms in scaleFactor.
    g_screenSize = glm::max(pixels, glm::vec2(1.0f));
}
glm::vec2 Canvas::screenSize() {
    return g_screenSize;
}
glm::vec2 Canvas::ReferenceToScreen(glm::vec2 reference) {
    return reference * g_screenSize / kReferenceScreen;
}
glm::vec2 Canvas::ScreenToReference(glm::vec2 screen) {
    return screen * kReferenceScreen / g_screenSize;
}

namespace {
// The object's first canvas that is not going (as GetComponent<Canvas> finds it), by the kind table.
Canvas* CanvasOn(const GameObject& g) {
    for (auto& c : g.components())
        if ((UiKindOf(*c) & kUiCanvas) && !c->IsDestroyed()) return static_cast<Canvas*>(c.get());
    return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject() ? gameObject()->parent() : nullptr; g; g = g->parent())
        if (CanvasOn(*g)) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Goes on past the first canvas found, so the last one met, the outermost, wins.
    for (GameObject* g = gameObject() ? gameObject()->parent() : nullptr; g; g = g->parent())
        if (auto* c = CanvasOn(*g)) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    if (renderMode != RenderMode::ScreenSpaceOverlay) return 1.0f;
    glm::vec2 ref = glm::max(referenceResolution, glm::vec2(1.0f));
    float logW = std::log2(g_screenSize.x / ref.x), logH = std::log2(g_screenSize.y / ref.y);
    float m = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms lets opposite ratios cancel: double width and half height at 0.5 give 1.
    // A 2668 x 750 screen against 1334 x 750 gives logs 1 and 0, so 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::Require(*gameObject());
}

glm::mat4 Canvas::CurrentViewProjection() {
    Canvas* root = rootCanvas();
    if (root->renderMode != RenderMode::WorldSpace || !root->viewProjection) return glm::mat4(1.0f);
    return root->viewProjection();
}

bool Canvas::isWorldSpace() {
    return rootCanvas()->renderMode == RenderMode::WorldSpace;
}

void Canvas::UpdateScreenRect() {
    if (!isRootCanvas() || renderMode != RenderMode::ScreenSpaceOverlay) return;
    RectTransform& r = rectTransform();
    glm::vec2 screen = g_screenSize;
    float scale = scaleFactor();
    r.anchorMin = r.anchorMax = {0.0f, 0.0f};
    r.pivot = {0.5f, 0.5f};
    // Size times the scale set below is the screen again: at scale 2, 2668 x 1500 becomes 1334 x
    // 750 units.
    r.sizeDelta = screen / scale;
    r.localPosition = {screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    r.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    r.localScale = glm::vec3(scale);
}

void Canvas::Awake() {
    UpdateScreenRect();
}
void Canvas::OnEnable() {
    UpdateScreenRect();
    UISystem::Register(this);
}
void Canvas::OnDisable() {
    UISystem::Unregister(this);
}

}  // namespace engine
