/*
 * Pages through a scroll view by moving it between three stored positions and reordering the pages
 * when a step would leave that range. A button click changes `index`, glides the view and scales
 * the pages; a drag moves the view directly, with OnNormalizeChanged scaling pages on the way and
 * OnEndDrag settling it. Pages index, index + 1 and index + 2 are the visible ones, the middle one
 * being full size.
 */
#include "UITurnPlay.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

using engine::Tweens;

void UITurnPlay::Start() {
    if (lastBtn) lastBtn->onClick.AddListener([this] { OnLastOrNextBtnClick(-1); });
    if (nextBtn) nextBtn->onClick.AddListener([this] { OnLastOrNextBtnClick(1); });
    if (scrollRect) {
        scrollRect->onValueChanged.AddListener([this](glm::vec2 p) { OnNormalizeChanged(p.x); });
        scrollRect->onEndDrag.AddListener([this] { OnEndDrag(); });
    }
    // Stepping back from 1 lands on index 0, which sets the first page scales and view position
    // through the same code as a click.
    index = 1;
    OnLastOrNextBtnClick(-1);
}

// Returns null for an index outside the grid, so callers can ask for neighbours without checking
// the page count.
engine::Transform* UITurnPlay::Page(int i) const {
    if (!gridTsf || i < 0 || i >= static_cast<int>(gridTsf->childCount())) return nullptr;
    return gridTsf->GetChild(static_cast<size_t>(i));
}

void UITurnPlay::SetButtons(bool usable) {
    for (engine::Button* b : {lastBtn, nextBtn})
        if (b) b->interactable = usable;
}

// Replaces any glide in progress. The new one has its own completion step, so the buttons become
// usable again even if the glide that followed a click was cut off.
void UITurnPlay::TweenTo(float position, float seconds) {
    if (!scrollRect) return;
    engine::ScrollRect* view = scrollRect;
    Tweens::Kill(view);
    Tweens::DOFloat(
        view, [view] { return view->horizontalNormalizedPosition(); },
        [view](float x) { view->SetHorizontalNormalizedPosition(x); }, position, seconds)
        .OnComplete([this] { SetButtons(true); });
}

// Returns before locking the buttons when positions are missing, since no glide would follow to
// unlock them.
void UITurnPlay::OnLastOrNextBtnClick(int changeNum) {
    if (normalizeSteps.size() < 3) return;
    SetButtons(false);
    index += changeNum;
    if (index < 0 || index > 2) {
        // Jumping to the middle and moving one page round cancel out on screen. With pages A B C D
        // E at index 0, A B C are visible; E goes to the front and the middle position still shows
        // A B C. The glide to position 0 then reveals E A B.
        if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(normalizeSteps[1]);
        if (index < 0) {
            if (engine::Transform* last = Page(static_cast<int>(gridTsf->childCount()) - 1))
                last->SetAsFirstSibling();
        } else if (engine::Transform* first = Page(0)) {
            first->SetAsLastSibling();
        }
    }
    index = std::clamp(index, 0, 2);
    if (scrollRect) targetNormalize = scrollRect->horizontalNormalizedPosition();
    TweenTo(normalizeSteps[static_cast<size_t>(index)], tweenTime);
    for (int i : {index, index + 2})
        if (engine::Transform* p = Page(i)) Tweens::DOScale(*p, kSideScale, tweenTime);
    if (engine::Transform* p = Page(index + 1)) Tweens::DOScale(*p, 1.0f, tweenTime);
}

void UITurnPlay::OnNormalizeChanged(float position) {
    if (changeNormalize <= 0.0f) return;
    float d = std::min(std::abs(position - targetNormalize) / changeNormalize * 0.2f, 0.2f);
    for (int i : {index, index + 2})
        if (engine::Transform* p = Page(i); p && !Tweens::IsTweening(p)) p->localScale = glm::vec3(1.0f - d);
    if (engine::Transform* p = Page(index + 1); p && !Tweens::IsTweening(p))
        p->localScale = glm::vec3(0.8f + d);
}

void UITurnPlay::OnEndDrag() {
    if (!scrollRect || normalizeSteps.empty()) return;
    float here = scrollRect->horizontalNormalizedPosition();
    // On a tie min_element keeps the earlier entry: from 0.25 the view goes to 0, from 0.7 to 0.5.
    auto nearest = std::min_element(normalizeSteps.begin(), normalizeSteps.end(), [here](float a, float b) {
        return std::abs(a - here) < std::abs(b - here);
    });
    TweenTo(*nearest, kSnapSeconds);
}

void UITurnPlay::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "lastBtn", lastBtn);
    ctx.ReadRef(f, "nextBtn", nextBtn);
    ctx.ReadRef(f, "scrollRect", scrollRect);
    ctx.ReadRef(f, "gridTsf", gridTsf);
    ctx.ReadRef(f, "tinyGameTsf", tinyGameTsf);
    ctx.ReadFloat(f, "changeNormalize", changeNormalize);
    ctx.ReadFloat(f, "tweenTime", tweenTime);
    ctx.ReadList(f, "normalizeSteps", normalizeSteps);
}
