/*
 * Swaps an item between its two pictures and animates the chosen one. SwitchItem resets and hides
 * the other picture, then pops the chosen one in when the item is shown.
 */
#include "IllItem.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using engine::Tweens;

void IllItem::Awake() {
    // The children are a fallback for references the field data left unset.
    if (!illObj && transform().childCount() > 0)
        illObj = transform().GetChild(0)->gameObject()->GetComponent<engine::Image>();
    if (!completeObj && transform().childCount() > 1)
        completeObj = transform().GetChild(1)->gameObject()->GetComponent<engine::Image>();
}

bool IllItem::showsCured() const {
    return gameObject()->activeSelf() && completeObj && completeObj->gameObject()->activeSelf();
}

void IllItem::SwitchItem(bool show, bool complete) {
    engine::Image* shown = complete ? completeObj : illObj;
    engine::Image* other = complete ? illObj : completeObj;
    // Tweens still running from an earlier switch would keep writing the scales set below.
    for (engine::Image* i : {illObj, completeObj})
        if (i) Tweens::Kill(&i->transform());
    if (other) {
        other->transform().localScale = glm::vec3(1.0f);
        other->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(show);
    if (!shown) return;
    shown->gameObject()->SetActive(true);
    shown->transform().localScale = glm::vec3(0.2f);
    // A hidden item gets its picture chosen but not animated; it stays at scale 0.2 until the next
    // switch.
    if (!show) return;
    engine::Transform* t = &shown->transform();
    // The second step starts 0.3 s later, when the item may be gone; the handle is checked before
    // `t` is used.
    engine::Handle<IllItem> self(this);
    Tweens::DOScale(*t, 1.05f, 0.3f).OnComplete([self, t] {
        if (self.Get()) Tweens::DOScale(*t, 1.0f, 0.3f);
    });
}

void IllItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "illObj", illObj);
    ctx.ReadRef(f, "completeObj", completeObj);
}
