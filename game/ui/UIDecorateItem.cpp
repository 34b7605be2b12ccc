/*
 * Drives one look button: its toggle reports the look when switched on, while its picture and lock
 * sign are set by the panel that holds the list.
 */
#include "UIDecorateItem.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

void UIDecorateItem::Initialize(std::function<void(int)> onSelect) {
    if (!selectToggle) return;
    selectToggle->onValueChanged.AddListener([this, act = std::move(onSelect)](bool on) {
        // Switching off raises the event too, with on false; it is ignored so that only the newly
        // chosen look is reported.
        if (on && act) act(selectIndex);
    });
}

void UIDecorateItem::RefreshItem(std::shared_ptr<engine::Texture> texture, bool locked) {
    if (icon) {
        icon->sprite = texture ? engine::Sprite::FromTexture(texture, texture->name) : nullptr;
        if (texture) icon->SetNativeSize();
    }
    SwitchLockState(locked);
}

void UIDecorateItem::SwitchLockState(bool locked) {
    if (lockObj) lockObj->SetActive(locked);
}

void UIDecorateItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadInt(f, "selectIndex", selectIndex);
    ctx.ReadRef(f, "itemBG", itemBG);
    ctx.ReadRef(f, "selectToggle", selectToggle);
    ctx.ReadRef(f, "icon", icon);
    ctx.ReadRef(f, "lockObj", lockObj);
}
