/*
 * Builds the warning strip in code and switches it on and off by polling PlayerDataManager every
 * update. The component sits on a holder object and the visible strip is a child of it. Hiding the
 * strip therefore leaves the holder active, and Update can bring the strip back when saving fails
 * again.
 */
#include "UISaveWarning.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/PlayerDataManager.h"

namespace {
constexpr float kStripHeight = 34.0f;
}

UISaveWarning* UISaveWarning::Create(engine::GameObject* parent) {
    engine::GameObject* holder = engine::GameObject::Create("UISaveWarning", parent);
    holder->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* warning = holder->AddComponent<UISaveWarning>();

    warning->strip = engine::GameObject::Create("Strip", holder);
    auto* rect = warning->strip->AddComponent<engine::RectTransform>();
    // Both anchors lie on the parent's top edge and span its width, and the pivot is the strip's
    // own top. The zero in sizeDelta then means "as wide as the parent", and the strip hangs
    // kStripHeight down from the edge.
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = {0.0f, kStripHeight};
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* back = warning->strip->AddComponent<engine::Image>();
    back->color = {0.55f, 0.1f, 0.08f, 0.92f};
    // Neither the background nor the text takes touches, so buttons under the strip still work.
    back->raycastTarget = false;

    engine::GameObject* label = engine::GameObject::Create("Text", warning->strip);
    label->AddComponent<engine::RectTransform>()->StretchToParent();
    warning->text = label->AddComponent<engine::Text>();
    warning->text->fontSize = 18;
    warning->text->alignment = engine::TextAnchor::MiddleCenter;
    warning->text->color = {1.0f, 1.0f, 1.0f, 1.0f};
    warning->text->raycastTarget = false;
    warning->strip->SetActive(false);
    return warning;
}

// An empty problem text means saving works. The activeSelf checks keep SetActive to real changes,
// while the message is set again on each update because the reason can change while the strip is
// up.
void UISaveWarning::Update() {
    const std::string& problem = PlayerDataManager::SaveProblem();
    if (!strip) return;
    if (problem.empty()) {
        if (strip->activeSelf()) strip->SetActive(false);
        return;
    }
    // The player reads what is wrong in the language shown; the log has the details.
    if (text)
        text->text = PlayerDataManager::SaveRefused()
                         ? "Progress cannot be saved: the stored progress could not be read"
                         : "Progress cannot be saved: the save file cannot be written";
    if (!strip->activeSelf()) strip->SetActive(true);
    // Always in front of the panels.
    transform().SetAsLastSibling();
}

// Uses activeInHierarchy, so a strip that is switched on under a hidden parent counts as not
// shown.
bool UISaveWarning::IsShown() const {
    return strip && strip->activeInHierarchy();
}
