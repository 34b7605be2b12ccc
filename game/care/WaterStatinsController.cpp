/*
 * Brings the stain picture and its check points back for another wiping, or takes them away. Both
 * methods set the scale of the same transform, so each first kills a scale tween that may still be
 * running.
 */
#include "WaterStatinsController.h"

#include "CareIcons.h"
#include "EraserCheckItem.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScratchMask.h"

void WaterStatinsController::RefreshWaterStains() {
    gameObject()->SetActive(true);
    if (UIEraser) {
        if (!UIEraser->sprite) UIEraser->sprite = CareIcons::Get(stainPicture);
        UIEraser->SetAll(false);
    }
    engine::Tweens::Kill(&transform());
    // After an earlier showing the scale is still 1, and growing from there to 1 would show no
    // pop.
    transform().localScale = glm::vec3(0.0f);
    engine::Tweens::DOScale(transform(), 1.0f, kPopSeconds);
    for (EraserCheckItem* item : items)
        if (item) item->ShowItem();
}

void WaterStatinsController::HideStains() {
    engine::Tweens::Kill(&transform());
    transform().localScale = glm::vec3(0.0f);
    gameObject()->SetActive(false);
}

void WaterStatinsController::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "UIEraser", UIEraser);
    ctx.ReadList(f, "items", items);
    ctx.ReadString(f, "stainPicture", stainPicture);
}
