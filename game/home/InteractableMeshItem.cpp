/*
 * Fades an item's outline in or out; the colour is set only on the way in, so a fade-out keeps the
 * colour that was showing.
 */
#include "InteractableMeshItem.h"

#include "engine/render/Outline.h"

void InteractableMeshItem::SwitchHighlighting(bool show, bool willing) {
    if (!highlighter) return;
    if (!show) {
        highlighter->FadeOut(kFadeSeconds);
        return;
    }
    highlighter->color = willing ? glm::vec4(0, 1, 0, 1) : glm::vec4(1, 0, 0, 1);
    highlighter->FadeIn(kFadeSeconds);
}

// Without this, an outline lit when the shape is disabled would stay lit.
void InteractableMeshItem::OnDisable() {
    SwitchHighlighting(false, false);
}
