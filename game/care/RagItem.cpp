/*
 * Wipes drops whose centres come under the rag while it is dragged, with a looping sound from
 * OnBegin to OnEnd. InitItem has to come first, as it supplies the drops and the callback.
 */
#include "RagItem.h"

#include "Drips.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SoundManager.h"

void RagItem::InitItem(std::vector<Drips*> drips, std::function<void()> act) {
    drops = std::move(drips);
    wipeAct = std::move(act);
    RecordLayout();
}

void RagItem::OnBegin() {
    SoundManager::getInstance()->PlaySound(SoundName::擦身体, 1.0f, -1);
}

void RagItem::OnEnd() {
    SoundManager::getInstance()->CloseLoopSound(SoundName::擦身体);
}

void RagItem::Update() {
    if (!dragging) return;
    // The rag's rectangle on the screen against each drop's centre.
    auto corners = rect().GetWorldCorners();
    // Corners 0 and 2 serve as opposite corners; min and max put them in order, so the test also
    // holds for a mirrored rag.
    glm::vec2 lo = glm::min(glm::vec2(corners[0]), glm::vec2(corners[2]));
    glm::vec2 hi = glm::max(glm::vec2(corners[0]), glm::vec2(corners[2]));
    for (Drips* drop : drops) {
        if (!drop || !drop->gameObject()->activeSelf()) continue;
        glm::vec2 at = drop->transform().position();
        if (at.x < lo.x || at.x > hi.x || at.y < lo.y || at.y > hi.y) continue;
        drop->gameObject()->SetActive(false);
        if (wipeAct) wipeAct();
    }
}
