#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class GameObject;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

// The arrows at the ends of a dress strip: black where there is more to scroll to, white where not.
struct ScrollArrow {
    engine::GameObject* leftArrowBlack = nullptr;
    engine::GameObject* leftArrowWhite = nullptr;
    engine::GameObject* rightArrowBlack = nullptr;
    engine::GameObject* rightArrowWhite = nullptr;
};

// One horizontal strip of accessories.
class DressScrollItem : public engine::Component {
public:
    engine::ScrollRect* scrollRect = nullptr;
    engine::GridLayoutGroup* gridLayoutGroup = nullptr;
    engine::RectTransform* contentRect = nullptr;
    ScrollArrow scrollArrow;

    void Awake() override;
    // Left arrow black below 0.05 of the way, right arrow black above 0.95.
    void RefreshArrows(float horizontal);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    bool listening_ = false;
};
