/*
 * Remembers where a piece of rubbish lies, puts it back there on reset, and passes button clicks
 * on to onTap.
 */
#include "BatheRubbishItem.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

void BatheRubbishItem::Start() {
    RecordLayout();
}

void BatheRubbishItem::RecordLayout() {
    if (!rubbishBtn) rubbishBtn = GetComponent<engine::Button>();
    // Wiring has its own flag, so a later call can still wire a button that wasn't found the first
    // time.
    if (!wired_ && rubbishBtn) {
        wired_ = true;
        rubbishBtn->onClick.AddListener([this] {
            if (onTap) onTap(this);
        });
    }
    if (recorded_) return;
    recorded_ = true;
    startPos = transform().position();
}

void BatheRubbishItem::ResetItem() {
    RecordLayout();
    // Stopped first, or a running flight would move the piece away again.
    engine::Tweens::Kill(&transform());
    thrown = false;
    transform().SetPosition(startPos);
}

void BatheRubbishItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "rubbishBtn", rubbishBtn);
}
