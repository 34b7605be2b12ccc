/*
 * Lays out the rectangles of the registered canvases, gathers their graphics in paint order, and
 * turns that list into draw calls or into the hits under a screen point. UpdateLayout has to run
 * before CollectFrame, whose walk reads the transforms as they stand. CollectFrame splits the
 * interface into units, one per root canvas or canvas with its own sorting, and Walk records each
 * graphic's matrix, alpha and clip. SubmitAsLaidOut draws the list from the start and Raycast
 * reads it from the end, so what is painted last is hit first.
 */
#include "UISystem.h"

#include <algorithm>
#include <typeinfo>

#include "Canvas.h"
#include "CanvasGroup.h"
#include "ContentSizeFitter.h"
#include "Graphic.h"
#include "LayoutGroup.h"
#include "RectMask2D.h"
#include "RectTransform.h"
#include "UiComponentKind.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/UIBatch.h"

namespace engine {
namespace {
std::vector<Handle<Canvas>>& Registered() {
    static std::vector<Handle<Canvas>> list;
    return list;
}

std::vector<Canvas*> LiveCanvases() {
    std::vector<Canvas*> out;
    auto& list = Registered();
    std::erase_if(list, [](const Handle<Canvas>& h) { return !h; });
    for (auto& h : list)
        if (h->isActiveAndEnabled()) out.push_back(h.Get());
    return out;
}

// Starts at the parent, as LiveCanvases has checked the canvas itself. A canvas with its own
// sorting is walked separately, so a disabled canvas above it would otherwise go unnoticed.
bool AllCanvasesAboveEnabled(const GameObject* g) {
    for (const GameObject* p = g->parent(); p; p = p->parent())
        for (auto& c : p->components())
            if ((UiKindOf(*c) & kUiCanvas) && !c->IsDestroyed() && !c->enabled()) return false;
    return true;
}

// Sibling indices from the root down, led by the scene's index: sibling 2 under root 0 in scene 1
// gives {1, 0, 2}. Compared element by element, a parent sorts before its descendants; a scene not
// in the manager's list sorts after those that are.
std::vector<int> HierarchyKey(GameObject* g) {
    std::vector<int> key;
    for (GameObject* o = g; o; o = o->parent()) key.push_back(o->transform().GetSiblingIndex());
    int sceneIndex = SceneManager::sceneCount();
    for (int i = 0; i < SceneManager::sceneCount(); ++i)
        if (SceneManager::GetSceneAt(i) == g->scene()) sceneIndex = i;
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

// Rectangles are x, y, width, height. Without overlap a size becomes 0, not negative: (0, 0, 10,
// 10) and (20, 0, 5, 5) give (20, 0, 0, 5).
glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Passed by value down the walk, so a group or mask affects its own subtree and not its siblings.
struct WalkState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    glm::vec4 clip{0.0f};
};

void ApplyGroupsAndMasks(GameObject& g, const UiCanvasUnit& unit, WalkState& s) {
    if (auto* group = FindUiComponent<CanvasGroup>(g, kUiCanvasGroup)) {
        if (group->ignoreParentGroups) {
            s.alpha = group->alpha;
            s.blocksRaycasts = group->blocksRaycasts;
        } else {
            s.alpha *= group->alpha;
            s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
        }
    }
    // The clip is the upright box around the mask's corners on screen, so a rotated mask clips to
    // its bounds.
    if (FindUiComponent<RectMask2D>(g, kUiRectMask)) {
        auto corners = RectTransform::Require(g).GetWorldCorners();
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (auto& c : corners) {
            glm::vec2 p = unit.ToScreen(c);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        glm::vec4 r{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        s.clip = s.clipped ? Intersect(s.clip, r) : r;
        s.clipped = true;
    }
}

// The state a nested canvas inherits from the canvas groups above it.
WalkState InheritedState(GameObject& g) {
    WalkState s;
    std::vector<CanvasGroup*> groups;
    for (GameObject* p = g.parent(); p; p = p->parent())
        if (auto* group = FindUiComponent<CanvasGroup>(*p, kUiCanvasGroup)) groups.push_back(group);
    // Outermost first, so a group that ignores its parents discards just what came from above it.
    // Masks are not looked at here: a canvas with its own sorting starts unclipped.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        if ((*it)->ignoreParentGroups) s = WalkState{};
        s.alpha *= (*it)->alpha;
        s.blocksRaycasts = s.blocksRaycasts && (*it)->blocksRaycasts;
    }
    return s;
}

// Goes depth first, own graphics before children, which is the paint order. The state and matrix
// take in this object before its graphics are stored, so a group or mask also affects the graphics
// on the same object.
void Walk(GameObject& g, bool isUnitRoot, int unitIndex, const UiCanvasUnit& unit, WalkState s,
          const glm::mat4& parentToWorld, UiFrame& out) {
    if (!g.activeSelf() || g.IsDestroyed()) return;
    // A disabled nested canvas hides its whole subtree; one with overrideSorting is a unit of its
    // own in CollectFrame and would be drawn twice if walked here too.
    if (!isUnitRoot)
        for (auto& c : g.components())
            if ((UiKindOf(*c) & kUiCanvas) && !c->IsDestroyed() &&
                (!c->enabled() || static_cast<Canvas*>(c.get())->overrideSorting))
                return;
    ApplyGroupsAndMasks(g, unit, s);
    glm::mat4 toWorld = parentToWorld * g.transform().localMatrix();
    for (auto& c : g.components())
        if ((UiKindOf(*c) & kUiGraphic) && c->enabled() && !c->IsDestroyed())
            out.graphics.push_back({static_cast<Graphic*>(c.get()), unitIndex, s.alpha, s.blocksRaycasts,
                                    s.clipped, s.clip, toWorld});
    for (auto& child : g.children()) Walk(*child, false, unitIndex, unit, s, toWorld, out);
}

RectTransform* AsRect(Transform& t) {
    if (typeid(t) == typeid(RectTransform)) return static_cast<RectTransform*>(&t);  // the usual case
    return dynamic_cast<RectTransform*>(&t);
}

// What a layout pass does after the rectangles are synced: the size fitters, innermost first, then the
// layout groups, outermost first.
struct LayoutWork {
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutGroup*> groups;
};

// Each object gets its parent's rectangle handed down (nullptr: the parent is no rectangle); the same
// walk notes the fitters and layout groups of what is switched on.
void SyncRects(GameObject& g, const RectTransform::Rect* parentRect, LayoutWork& work) {
    if (!g.activeSelf()) return;
    RectTransform::Rect own;
    const RectTransform::Rect* mine = nullptr;
    if (auto* r = AsRect(g.transform())) {
        r->SyncWithParentRect(parentRect);
        own = r->RectIn(parentRect ? parentRect->size() : glm::vec2(0.0f));
        mine = &own;
    }
    ContentSizeFitter* fitter = nullptr;
    for (auto& c : g.components()) {
        uint32_t kind = UiKindOf(*c);
        if (!(kind & (kUiSizeFitter | kUiLayoutGroup)) || !c->enabled() || c->IsDestroyed()) continue;
        // Noted before the children are visited, while the fitter waits until after them; this
        // gives the two opposite orders of LayoutWork.
        if (kind & kUiLayoutGroup) work.groups.push_back(static_cast<LayoutGroup*>(c.get()));
        if ((kind & kUiSizeFitter) && !fitter) fitter = static_cast<ContentSizeFitter*>(c.get());
    }
    for (auto& child : g.children()) SyncRects(*child, mine, work);
    if (fitter) work.fitters.push_back(fitter);
}

}  // namespace

glm::vec2 UiCanvasUnit::ToScreen(glm::vec3 world) const {
    if (!worldSpace) return {world.x, world.y};
    glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    if (std::abs(clip.w) < 1e-6f) return {0.0f, 0.0f};
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 to pixels: (0, 0) on a 1920 by 1080 screen gives (960, 540).
    return (ndc * 0.5f + 0.5f) * Canvas::screenSize();
}

void UISystem::Install() {
    static bool installed = false;
    // A second hook would do the layout twice in a frame.
    if (installed) return;
    installed = true;
    // Layout every frame (taps and scripts find things where they are); meshes only for a drawn frame.
    FrameLoop::AddHook(FrameLoop::Phase::LateUpdate, [] {
        if (RenderSystem::drawsEveryFrame())
            SubmitDrawCalls();
        else
            UpdateLayout();
    });
    // No layout pass here: the builder relies on the one the hook ran in LateUpdate.
    RenderSystem::SetInterfaceBuilder([] { SubmitAsLaidOut(); });
}

void UISystem::Register(Canvas* canvas) {
    Install();
    auto& list = Registered();
    for (auto& h : list)
        if (h.Get() == canvas) return;
    list.push_back(Handle<Canvas>(canvas));
}

void UISystem::Unregister(Canvas* canvas) {
    std::erase_if(Registered(), [canvas](const Handle<Canvas>& h) { return !h || h.Get() == canvas; });
}

void UISystem::UpdateLayout() {
    for (Canvas* c : LiveCanvases()) {
        if (!c->isRootCanvas()) continue;
        c->UpdateScreenRect();
        Transform* parent = c->transform().parent();
        RectTransform* above = parent ? AsRect(*parent) : nullptr;
        RectTransform::Rect aboveRect;
        if (above) aboveRect = above->rect();
        // Shared between calls, so Fit and SetLayout must not lead back into UpdateLayout: that
        // would clear the lists while they are looped over.
        static LayoutWork work;  // kept so a frame allocates nothing
        work.fitters.clear();
        work.groups.clear();
        SyncRects(*c->gameObject(), above ? &aboveRect : nullptr, work);
        for (ContentSizeFitter* fitter : work.fitters) fitter->Fit();
        for (LayoutGroup* group : work.groups) group->SetLayout();
    }
}

UiFrame UISystem::CollectFrame() {
    UiFrame frame;
    for (Canvas* c : LiveCanvases()) {
        if (!c->isRootCanvas() && !c->overrideSorting) continue;
        if (!AllCanvasesAboveEnabled(c->gameObject())) continue;
        UiCanvasUnit unit;
        unit.canvas = c;
        // A nested canvas takes its render mode and camera from the root, but keeps its own
        // sorting order.
        unit.root = c->rootCanvas();
        unit.sortingOrder = c->sortingOrder;
        unit.hierarchyKey = HierarchyKey(c->gameObject());
        unit.worldSpace = unit.root->renderMode == Canvas::RenderMode::WorldSpace;
        if (unit.worldSpace) {
            if (!unit.root->viewProjection) continue;  // nowhere to draw it yet
            unit.viewProjection = unit.root->viewProjection();
        }
        frame.units.push_back(std::move(unit));
    }
    std::stable_sort(frame.units.begin(), frame.units.end(),
                     [](const UiCanvasUnit& a, const UiCanvasUnit& b) {
                         if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
                         return a.hierarchyKey < b.hierarchyKey;
                     });
    // Walked only after sorting, because each entry stores its unit's index in the sorted list.
    for (size_t i = 0; i < frame.units.size(); ++i) {
        GameObject& g = *frame.units[i].canvas->gameObject();
        WalkState start = frame.units[i].canvas->isRootCanvas() ? WalkState{} : InheritedState(g);
        Transform* parent = g.transform().parent();
        Walk(g, true, static_cast<int>(i), frame.units[i], start,
             parent ? parent->localToWorldMatrix() : glm::mat4(1.0f), frame);
    }
    return frame;
}

void UISystem::SubmitDrawCalls() {
    UpdateLayout();
    SubmitAsLaidOut();
}

void UISystem::SubmitAsLaidOut() {
    UiFrame frame = CollectFrame();
    // What shows (not clipped away, not transparent), with its tint.
    std::vector<std::pair<const UiGraphicEntry*, glm::vec4>> shown;
    for (const UiGraphicEntry& e : frame.graphics) {
        if (e.clipped && (e.clip.z <= 0.0f || e.clip.w <= 0.0f)) continue;
        glm::vec4 tint = e.graphic->color * e.graphic->crossFadeColor;
        tint.w *= e.alpha * e.graphic->rendererAlpha;
        if (tint.w > 0.0f) shown.emplace_back(&e, tint);
    }
    // A panel shown for the first time has all its pictures to paint: they are painted side by side.
    std::vector<Sprite*> pictures;
    for (const auto& [e, tint] : shown) pictures.push_back(e->graphic->pictureToPaint());
    Sprite::PaintWaiting(pictures);

    std::vector<UIDrawCall> calls;
    int lastUnit = -1;
    for (const auto& [entry, tint] : shown) {
        const UiGraphicEntry& e = *entry;
        Graphic& g = *e.graphic;
        const UIMesh& mesh = g.Mesh();
        if (mesh.empty()) continue;
        const glm::mat4& toWorld = e.toWorld;
        const UiCanvasUnit& unit = frame.units[e.unit];
        // Entries without a clip carry an all-zero rectangle. A real clip cannot look the same,
        // since those without area were skipped above.
        glm::vec4 clip = e.clipped ? e.clip : glm::vec4(0.0f);
        for (const UIMesh::Part& part : mesh.parts) {
            if (part.vertices.empty()) continue;
            // Only the latest call is extended, which keeps the paint order: textures A, B, A make
            // three calls. The unit must match because the view projection belongs to it.
            bool joins = !calls.empty() && lastUnit == e.unit && calls.back().texture == part.texture &&
                         calls.back().clipRect == clip;
            if (!joins) {
                UIDrawCall call;
                call.texture = part.texture;
                call.worldSpace = unit.worldSpace;
                call.viewProjection = unit.viewProjection;
                call.clipRect = clip;
                calls.push_back(std::move(call));
                lastUnit = e.unit;
            }
            UIDrawCall& call = calls.back();
            // Indices are relative to their part: with 4 vertices already in the call, 0, 1, 2
            // become 4, 5, 6. Vertices are moved to world space and tinted here, so graphics with
            // different matrices and colours can share a call.
            auto base = static_cast<uint32_t>(call.vertices.size());
            for (const UIVertex& v : part.vertices)
                call.vertices.push_back(
                    {glm::vec3(toWorld * glm::vec4(v.position, 1.0f)), v.uv, v.color * tint});
            for (uint32_t i : part.indices) call.indices.push_back(base + i);
        }
    }
    for (auto& call : calls) UIBatch::Submit(std::move(call));
}

// Casts a ray through the pixel and finds where it meets the graphic's plane, z = 0 in local
// space. For a world-space canvas the ray runs from the near to the far plane; otherwise it goes
// straight along z.
bool UISystem::ScreenToLocal(const glm::mat4& toLocal, bool worldSpace, const glm::mat4& viewProjection,
                             glm::vec2 screenPixels, glm::vec2& local) {
    glm::vec3 origin, direction;
    if (worldSpace) {
        glm::vec2 ndc = screenPixels / Canvas::screenSize() * 2.0f - 1.0f;
        glm::mat4 inv = glm::inverse(viewProjection);
        glm::vec4 n = inv * glm::vec4(ndc, -1.0f, 1.0f), f = inv * glm::vec4(ndc, 1.0f, 1.0f);
        origin = glm::vec3(n) / n.w;
        direction = glm::vec3(f) / f.w - origin;
    } else {
        origin = {screenPixels, 0.0f};
        direction = {0.0f, 0.0f, 1.0f};
    }
    glm::vec3 o = glm::vec3(toLocal * glm::vec4(origin, 1.0f));
    glm::vec3 d = glm::vec3(toLocal * glm::vec4(direction, 0.0f));
    // The plane is seen edge-on: a world-space ray counts as a miss, while on screen the pixel's
    // own local position is used.
    if (std::abs(d.z) < 1e-9f) {
        if (worldSpace) return false;
        local = glm::vec2(o);
        return true;
    }
    // Solves o.z + t * d.z = 0: o.z = 10 and d.z = -5 give t = 2. On screen a negative t is
    // accepted, as there is no camera to be behind.
    float t = -o.z / d.z;
    if (worldSpace && t < 0.0f) return false;  // behind the camera
    local = glm::vec2(o + d * t);
    return true;
}

// Uses the rectangles as last laid out and returns the graphic painted last first. Alpha is not
// consulted here, so a fully transparent graphic can still be hit.
std::vector<RaycastResult> UISystem::Raycast(glm::vec2 screenPixels) {
    std::vector<RaycastResult> hits;
    UiFrame frame = CollectFrame();
    for (auto it = frame.graphics.rbegin(); it != frame.graphics.rend(); ++it) {
        const UiGraphicEntry& e = *it;
        Graphic& g = *e.graphic;
        if (!g.raycastTarget || !e.blocksRaycasts) continue;
        if (e.clipped && (screenPixels.x < e.clip.x || screenPixels.y < e.clip.y ||
                          screenPixels.x > e.clip.x + e.clip.z || screenPixels.y > e.clip.y + e.clip.w))
            continue;
        const UiCanvasUnit& unit = frame.units[e.unit];
        glm::vec2 local;
        if (!ScreenToLocal(glm::inverse(e.toWorld), unit.worldSpace, unit.viewProjection, screenPixels,
                           local))
            continue;
        if (!g.Raycast(local)) continue;
        hits.push_back({g.gameObject(), &g, unit.canvas, unit.sortingOrder, screenPixels});
    }
    return hits;
}

}  // namespace engine
