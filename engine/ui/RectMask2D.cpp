/*
 * Gives the masked object a RectTransform, whose rectangle is the area to clip to.
 */
#include "RectMask2D.h"

#include "RectTransform.h"
#include "engine/core/GameObject.h"

namespace engine {
void RectMask2D::Awake() {
    RectTransform::Require(*gameObject());
}
}  // namespace engine
