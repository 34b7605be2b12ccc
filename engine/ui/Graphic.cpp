/*
 * Mesh refills the shared mesh_ through PopulateMesh, so a later call overwrites what an earlier
 * reference shows. canvas tolerates a missing object; rectTransform and Awake need one.
 */
#include "Graphic.h"

#include "Canvas.h"
#include "RectTransform.h"
#include "engine/core/GameObject.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Require(*gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

const UIMesh& Graphic::Mesh() {
    mesh_.Clear();
    PopulateMesh(mesh_);
    return mesh_;
}

bool Graphic::Raycast(glm::vec2 localPoint) const {
    return rectTransform().rect().Contains(localPoint);
}

void Graphic::Awake() {
    RectTransform::Require(*gameObject());
}

}  // namespace engine
