/*
 * Places one full-screen picture a sorting order below the topmost panel in layerStack, fading it
 * in when a panel is pushed. The stack holds handles, so entries of destroyed panels are skipped
 * when the top is looked up. Visibility is carried by the scale, zero for hidden and one for
 * shown. Initialize has to run before the first ShowMask, because it reads the opacity at which
 * the fades end.
 */
#include "UIMaskPanel.h"

#include <algorithm>

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using engine::Tweens;

void UIMaskPanel::Initialize() {
    if (!maskImage) maskImage = gameObject()->GetComponent<engine::Image>();
    GetCanvas();
    if (maskImage) fadeValue = maskImage->color.w;
    layerStack.clear();
    ClearMask();
}

void UIMaskPanel::ShowMask(UIBase* panel) {
    if (!panel) return;
    bool onStack = std::any_of(layerStack.begin(), layerStack.end(),
                               [panel](const engine::Handle<UIBase>& h) { return h.Get() == panel; });
    // A panel shown twice keeps its single entry and its place, and the fade does not replay.
    if (onStack) return;
    layerStack.emplace_back(panel);
    _ShowMash(true);
}

void UIMaskPanel::HideMask(UIBase* panel) {
    // Taken before the erase for comparison: with A below B, hiding A leaves the mask alone, while
    // hiding B moves it under A without a fade.
    UIBase* topBefore = Top();
    // The panel's own entry goes (and any of a destroyed panel); other panels keep theirs.
    layerStack.erase(
        std::remove_if(layerStack.begin(), layerStack.end(),
                       [panel](const engine::Handle<UIBase>& h) { return !h || h.Get() == panel; }),
        layerStack.end());
    UIBase* top = Top();
    if (!top) {
        ClearMask();
    } else if (top != topBefore) {
        _ShowMash(false);
    }
}

void UIMaskPanel::ClearMask() {
    // A fade still running would keep overwriting the alpha set next.
    Tweens::Kill(this);
    SetAlpha(fadeValue);
    transform().localScale = glm::vec3(0.0f);
}

UIBase* UIMaskPanel::Top() const {
    // A panel destroyed while masked no longer counts.
    for (auto it = layerStack.rbegin(); it != layerStack.rend(); ++it)
        if (UIBase* panel = it->Get()) return panel;
    return nullptr;
}

bool UIMaskPanel::IsShown() const {
    return transform().localScale.x > 0.0f;
}

void UIMaskPanel::_ShowMash(bool useFade) {
    UIBase* top = Top();
    if (engine::Canvas* own = GetCanvas(); own && top) own->sortingOrder = top->SortingOrder() - 1;
    transform().localScale = glm::vec3(1.0f);
    Tweens::Kill(this);
    if (useFade && maskImage) {
        // The fade starts from clear, so the dimming visibly comes in with the panel.
        SetAlpha(0.0f);
        engine::Image* image = maskImage;
        // The tween is keyed to this panel, which is how Kill(this) finds it.
        Tweens::DOFade(
            this, [image] { return image->color.w; }, [image](float a) { image->color.w = a; }, fadeValue,
            fadeTime);
    } else {
        SetAlpha(fadeValue);
    }
    transform().SetAsLastSibling();
}

void UIMaskPanel::SetAlpha(float alpha) {
    if (maskImage) maskImage->color = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
}

void UIMaskPanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadFloat(f, "fadeTime", fadeTime);
    ctx.ReadRef(f, "maskImage", maskImage);
}
