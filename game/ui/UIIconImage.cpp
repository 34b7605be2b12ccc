/*
 * Resolves a picture name from a document to a drawn sprite and puts it on the Image of the same
 * object; the name is checked while fields are read, the sprite fetched on waking.
 */
#include "UIIconImage.h"

#include "UIIcons.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

bool UIIconImage::Apply() {
    auto* image = gameObject()->GetComponent<engine::Image>();
    auto sprite = UIIcons::Get(icon);
    if (!image || !sprite) return false;
    image->sprite = sprite;
    // Only a bordered picture switches the Image to slicing; with any other the Image keeps its
    // type.
    if (sprite->border != glm::vec4(0.0f)) image->type = engine::Image::Type::Sliced;
    return true;
}

void UIIconImage::Awake() {
    Apply();
}

void UIIconImage::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    if (!ctx.ReadString(f, "icon", icon)) return;
    if (!UIIcons::Has(icon)) {
        ctx.Fail("icon", "no interface picture named \"" + icon + "\"");
        return;
    }
    if (!gameObject()->GetComponent<engine::Image>())
        ctx.Fail("icon", "the object has no Image (put the Image entry before this one)");
}
