/*
 * Ties a floating label to a thing in the house and passes the player's choices on through
 * callbacks. Initialize supplies the thing, its table row and the callbacks; it adds listeners, so
 * it should run once per label. After that LateUpdate keeps the label over the thing, while the
 * toggle swaps the icon, reports the selection and moves the camera. Until Initialize has set the
 * thing, Follow does nothing.
 */
#include "DecorateLabelItem.h"

#include "UIManager.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/AssetManager.h"
#include "game/foundation/DecorateItemInfoExcelData.h"
#include "game/ui/ShowPart.h"

namespace {
constexpr float kWcIconSize = 45.0f;
}  // namespace

void DecorateLabelItem::Initialize(engine::Canvas* canvas, engine::Transform* thing,
                                   const DecorateItemInfoExcelItem& row, SelectAct onSelect,
                                   UnlockAct onUnlock) {
    UICanvas = canvas;
    itemTsf = thing;
    // Keeps a pointer to the caller's row, which OnToggle and SwitchIconChoose read later, so the
    // row must outlive the label and stay where it is.
    info = &row;
    onSelect_ = std::move(onSelect);
    if (lineTsf) lineTsf->SetLocalEulerAngles({0.0f, 0.0f, row.LabelZAngle});
    offset = row.LabelOffset;
    iconTextures[0] = AssetManager::LoadDecorateIconTexture(row.DecorateName + "_通常");
    iconTextures[1] = AssetManager::LoadDecorateIconTexture(row.DecorateName + "_选中");
    if (chooseToggle) chooseToggle->onValueChanged.AddListener([this](bool on) { OnToggle(on); });
    // The buttons report the same type numbers SwitchPayLabel takes: 2 here, 1 for coins.
    if (ADBtn)
        ADBtn->onClick.AddListener([onUnlock] {
            if (onUnlock) onUnlock(2);
        });
    if (CoinBtn)
        CoinBtn->onClick.AddListener([onUnlock] {
            if (onUnlock) onUnlock(1);
        });
    // Needs the row and both textures set above. It also hides the pay badge, and Follow then
    // places the label without waiting for the first LateUpdate.
    SwitchIconChoose(false);
    Follow();
}

void DecorateLabelItem::OnToggle(bool on) {
    SwitchIconChoose(on);
    // Switching off ends here: the normal icon is back and the badge hidden, but nothing is
    // reported and the camera stays.
    if (!on || !info) return;
    if (onSelect_) onSelect_(this, *info);
    // The label's pixel offset doubles as a shift of the camera target at 100 pixels to one unit:
    // 150 becomes 1.5.
    if (itemTsf)
        if (UIManager* ui = UIManager::getInstance(); ui && ui->house.setCameraToItem)
            ui->house.setCameraToItem(itemTsf->position() + offset / 100.0f);
}

void DecorateLabelItem::SwitchIconChoose(bool chosen) {
    if (iconImage) {
        auto& texture = iconTextures[chosen ? 1 : 0];
        // A missing texture clears the picture and leaves the rect at its previous size.
        iconImage->sprite = texture ? engine::Sprite::FromTexture(texture, texture->name) : nullptr;
        if (iconImageRect && texture) {
            glm::vec2 size(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
            // rfind from position 0 tests for a prefix. Those rows get a fixed 45 x 45 icon;
            // others get half the texture's size, so 120 pixels become 60.
            bool wc = info && info->DecorateName.rfind("wc", 0) == 0;
            iconImageRect->sizeDelta = wc ? glm::vec2(kWcIconSize) : size * 0.5f;
        }
    }
    if (iconTsf) iconTsf->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});  // upright whatever the line does
    // Choosing does not show the badge; that is left to SwitchPayLabel.
    if (!chosen) Show(payObj, false);
}

void DecorateLabelItem::SwitchPayLabel(bool show, int type, int coin) {
    Show(payObj, show);
    if (!show) return;
    // Types 1 to 3 show one part and hide the other two, so nothing remains from the look
    // previewed before.
    Show(CoinObj, type == 1);
    Show(ADObj, type == 2);
    Show(LockObj, type == 3);
    if (type == 1 && CoinText) CoinText->text = std::to_string(coin);
}

void DecorateLabelItem::LateUpdate() {
    Follow();
}

void DecorateLabelItem::Follow() {
    if (!itemTsf || !pointRect) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // x and y alone cannot tell front from back, so z is tested before they are used.
    glm::vec3 screen = camera->WorldToScreenPoint(itemTsf->position());
    // The interface is drawn in screen pixels: a label behind the camera stays out of sight.
    if (screen.z <= 0.0f) screen = glm::vec3(-10000.0f, -10000.0f, 0.0f);
    pointRect->transform().SetPosition(glm::vec3(screen.x + offset.x, screen.y + offset.y, 0.0f));
}

void DecorateLabelItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "chooseToggle", chooseToggle);
    ctx.ReadRef(f, "iconImage", iconImage);
    ctx.ReadRef(f, "lineTsf", lineTsf);
    ctx.ReadRef(f, "payObj", payObj);
    ctx.ReadRef(f, "ADObj", ADObj);
    ctx.ReadRef(f, "CoinObj", CoinObj);
    ctx.ReadRef(f, "LockObj", LockObj);
    ctx.ReadRef(f, "CoinText", CoinText);
    ctx.ReadRef(f, "ADBtn", ADBtn);
    ctx.ReadRef(f, "CoinBtn", CoinBtn);
    ctx.ReadRef(f, "pointRect", pointRect);
    ctx.ReadRef(f, "iconImageRect", iconImageRect);
    ctx.ReadRef(f, "iconTsf", iconTsf);
}
