/*
 * Turns a picture name from the data into a sprite on the neighbouring Image; ReadFields only
 * checks the name, and painting waits for Awake.
 */
#include "CareIconImage.h"

#include <algorithm>

#include "CareIcons.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

bool CareIconImage::Apply() {
    auto* image = gameObject()->GetComponent<engine::Image>();
    auto sprite = CareIcons::Get(icon);
    // On failure the Image keeps whatever sprite it had, and the caller learns of it from the
    // result.
    if (!image || !sprite) return false;
    image->sprite = sprite;
    return true;
}

void CareIconImage::Awake() {
    Apply();
}

void CareIconImage::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    if (!ctx.ReadString(f, "icon", icon)) return;
    const auto& names = CareIcons::Names();
    if (std::find(names.begin(), names.end(), icon) == names.end())
        return ctx.Fail("icon", "no care picture named \"" + icon + "\"");
    if (!gameObject()->GetComponent<engine::Image>())
        ctx.Fail("icon", "the object has no Image (put the Image entry before this one)");
}
