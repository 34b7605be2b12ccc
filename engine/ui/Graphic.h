#pragma once
#include <glm/glm.hpp>

#include "UIMesh.h"
#include "engine/core/Component.h"

namespace engine {

class Canvas;
struct Sprite;
class RectTransform;

// Base of everything the interface draws: a colour, an opacity and whether the pointer can hit it.
// A graphic draws in its object's rectangle; adding one gives the object a RectTransform.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    // When false the pointer passes through this graphic to whatever lies beneath.
    bool raycastTarget = true;
    // Multipliers set by controls rather than by the author: the tint of a button's state and the
    // shown/hidden opacity of a toggle's mark. They leave `color` alone.
    glm::vec4 crossFadeColor{1.0f, 1.0f, 1.0f, 1.0f};
    float rendererAlpha = 1.0f;

    float alpha() const { return color.w; }
    void SetAlpha(float a) { color.w = a; }

    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this object, or nullptr.
    Canvas* canvas() const;

    // The geometry in local units; rebuilt when asked unless the graphic caches it.
    virtual const UIMesh& Mesh();
    // Whether a point in local units hits this graphic (the default: inside the rectangle).
    virtual bool Raycast(glm::vec2 localPoint) const;
    // The picture this graphic draws, when it may still wait to be painted (see Sprite::Deferred).
    virtual Sprite* pictureToPaint() { return nullptr; }

    void Awake() override;

protected:
    virtual void PopulateMesh(UIMesh& mesh) = 0;
    UIMesh mesh_;
};

}  // namespace engine
