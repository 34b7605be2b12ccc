#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// One piece of the drawing order: a root canvas, or a nested canvas with its own sorting.
struct UiCanvasUnit {
    Canvas* canvas = nullptr;
    Canvas* root = nullptr;
    int sortingOrder = 0;
    std::vector<int> hierarchyKey;  // scene, then sibling index at each level
    bool worldSpace = false;
    glm::mat4 viewProjection{1.0f};
    // Where a point of the canvas's world lands on the screen, in pixels.
    glm::vec2 ToScreen(glm::vec3 world) const;
};

// A graphic as it is drawn this frame, with what its parents contribute.
struct UiGraphicEntry {
    Graphic* graphic = nullptr;
    int unit = 0;        // index into UiFrame::units
    float alpha = 1.0f;  // product of the canvas groups above
    bool blocksRaycasts = true;
    bool clipped = false;     // a RectMask2D above clips it to `clip`
    glm::vec4 clip{0.0f};     // screen pixels: x, y, width, height
    glm::mat4 toWorld{1.0f};  // the graphic's local-to-world matrix
};

struct UiFrame {
    std::vector<UiCanvasUnit> units;       // in drawing order
    std::vector<UiGraphicEntry> graphics;  // in drawing order: the last one is on top
};

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    glm::vec2 screenPosition{0.0f};
};

// Keeps the list of canvases, lays them out once a frame in the LateUpdate phase and then, when the
// frame is drawn, submits their draw calls (UIBatch); answers which graphics lie under a screen point.
// A frame that is not drawn builds no meshes.
class UISystem {
public:
    // Adds the per-frame hook; the first enabled canvas calls it. Safe to call again.
    static void Install();

    static void Register(Canvas* canvas);
    static void Unregister(Canvas* canvas);

    // Canvas scaling, parents' size changes, content size fitters and layout groups.
    static void UpdateLayout();
    // What would be drawn now, in order.
    static UiFrame CollectFrame();
    // UpdateLayout, then one UIBatch draw call per run of graphics sharing a texture and clip.
    static void SubmitDrawCalls();
    // The same without laying out again (for a frame drawn on demand).
    static void SubmitAsLaidOut();
    // Raycast-target graphics under a point (screen pixels, origin bottom left), topmost first.
    static std::vector<RaycastResult> Raycast(glm::vec2 screenPixels);
    // Where a screen point falls in the z = 0 plane of a local space (given by its world-to-local
    // matrix); false when the point's ray misses that plane (behind a world-space camera, or edge on).
    static bool ScreenToLocal(const glm::mat4& worldToLocal, bool worldSpace, const glm::mat4& viewProjection,
                              glm::vec2 screenPixels, glm::vec2& local);
};

}  // namespace engine
