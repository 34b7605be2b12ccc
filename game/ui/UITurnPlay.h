#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class FieldContext;
class ScrollRect;
class Transform;
}  // namespace engine

// A looping three-position pager over five pages in a horizontal scroll view, with its own previous
// and next buttons: the middle one of the three visible pages shows full size, its neighbours at
// 0.8. Stepping past either end moves a page from the far end round, so the pages never run out.
class UITurnPlay : public engine::Component {
public:
    engine::Button* lastBtn = nullptr;
    engine::Button* nextBtn = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    engine::Transform* gridTsf = nullptr;      // the five pages
    engine::Transform* tinyGameTsf = nullptr;  // not read
    float targetNormalize = 0.0f;              // the position the last step set out from
    float changeNormalize = 0.5f;              // distance between two positions
    float tweenTime = 0.5f;
    std::vector<float> normalizeSteps{0.0f, 0.5f, 1.0f};
    int index = 0;

    static constexpr float kSideScale = 0.8f;
    static constexpr float kSnapSeconds = 0.3f;

    void Start() override;
    void OnLastOrNextBtnClick(int changeNum);
    // Bound to the scroll's change event: pages grow and shrink as the view moves between positions.
    void OnNormalizeChanged(float position);
    // A drag of the view ended: glide to the nearest position.
    void OnEndDrag();

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void SetButtons(bool usable);
    engine::Transform* Page(int i) const;
    void TweenTo(float position, float seconds);
};
