#include "DressScrollItem.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void DressScrollItem::Awake() {
    if (!scrollRect || listening_) return;
    listening_ = true;
    scrollRect->onValueChanged.AddListener([this](glm::vec2 position) { RefreshArrows(position.x); });
}

void DressScrollItem::RefreshArrows(float horizontal) {
    auto show = [](engine::GameObject* o, bool on) {
        if (o) o->SetActive(on);
    };
    bool leftBlack = horizontal < 0.05f;
    bool rightBlack = horizontal > 0.95f;
    show(scrollArrow.leftArrowBlack, leftBlack);
    show(scrollArrow.leftArrowWhite, !leftBlack);
    show(scrollArrow.rightArrowBlack, rightBlack);
    show(scrollArrow.rightArrowWhite, !rightBlack);
}

void DressScrollItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "scrollRect", scrollRect);
    ctx.ReadRef(f, "gridLayoutGroup", gridLayoutGroup);
    ctx.ReadRef(f, "contentRect", contentRect);
    ctx.ReadRef(f, "leftArrowBlack", scrollArrow.leftArrowBlack);
    ctx.ReadRef(f, "leftArrowWhite", scrollArrow.leftArrowWhite);
    ctx.ReadRef(f, "rightArrowBlack", scrollArrow.rightArrowBlack);
    ctx.ReadRef(f, "rightArrowWhite", scrollArrow.rightArrowWhite);
}
