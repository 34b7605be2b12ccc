/*
 * Fit takes the preferred size of the first enabled layout element on the object and applies it to
 * each axis set to PreferredSize.
 */
#include "ContentSizeFitter.h"

#include "ILayoutElement.h"
#include "RectTransform.h"
#include "engine/core/GameObject.h"

namespace engine {

void ContentSizeFitter::Awake() {
    RectTransform::Require(*gameObject());
}

void ContentSizeFitter::Fit() {
    ILayoutElement* element = nullptr;
    for (auto& c : gameObject()->components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && c->enabled() && !c->IsDestroyed()) {
            element = e;
            break;
        }
    if (!element) return;
    // Both axes use this one reading; a height that depends on the new width follows at the next
    // call.
    glm::vec2 preferred = element->preferredSize();
    RectTransform& r = RectTransform::Require(*gameObject());
    if (horizontalFit == FitMode::PreferredSize) r.SetSizeWithCurrentAnchors(0, preferred.x);
    if (verticalFit == FitMode::PreferredSize) r.SetSizeWithCurrentAnchors(1, preferred.y);
}

}  // namespace engine
