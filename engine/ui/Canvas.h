#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// The root of a piece of interface. A screen-space canvas covers the screen: it is laid out at the
// reference resolution and scaled to the actual screen size, matching width or height or a blend of
// both (`matchWidthOrHeight`: 0 width, 1 height). A world-space canvas is a rectangle in the 3D world,
// drawn with the view-projection its `viewProjection` function gives (set it from the camera).
//
// Canvases draw in order of sortingOrder (higher on top), then of their place in the hierarchy. A
// canvas nested in another draws as part of it, unless it sets `overrideSorting`, which gives it its
// own place in that order (panels that must rise above others do this).
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    glm::vec2 referenceResolution{1334.0f, 750.0f};
    float matchWidthOrHeight = 0.5f;
    std::function<glm::mat4()> viewProjection;

    // The pixel size of the screen the interface draws on (the window); the app sets it.
    static void SetScreenSize(glm::vec2 pixels);
    static glm::vec2 screenSize();
    // Pointer positions arrive in the reference screen of 1334 x 750 (origin bottom left); these map
    // between that and actual screen pixels.
    static constexpr glm::vec2 kReferenceScreen{1334.0f, 750.0f};
    static glm::vec2 ReferenceToScreen(glm::vec2 reference);
    static glm::vec2 ScreenToReference(glm::vec2 screen);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Screen pixels per reference unit of this canvas (root screen-space canvases; else 1).
    float scaleFactor() const;
    RectTransform& rectTransform() const;
    // The view-projection of the root canvas (identity for screen space or when none is set).
    glm::mat4 CurrentViewProjection();
    bool isWorldSpace();

    // A root screen-space canvas covers the screen: size, position and scale from the screen size.
    // Done when the canvas wakes and every frame before layout.
    void UpdateScreenRect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
