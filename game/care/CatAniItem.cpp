/*
 * Shows, animates and dresses the bath cat through a skeleton and a list of mud images. The
 * pictures are placed by slot and attachment name, so those strings must match the skeleton's own.
 */
#include "CatAniItem.h"

#include "BathCatPictures.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void CatAniItem::SwitchCatSkeleton(bool show, const std::string& animationName) {
    gameObject()->SetActive(show);
    if (show && skeleton) skeleton->Play(animationName, 0);
}

void CatAniItem::SetMudsAlpha(float value) {
    // White leaves the mud's own colours as drawn, so only its opacity follows `value`.
    for (engine::Image* mud : muds)
        if (mud) mud->color = {1.0f, 1.0f, 1.0f, value};
}

void CatAniItem::SetPictures(const BathCatPictures& pictures) {
    if (!skeleton) return;
    // The slots are looked up right below, so the figure has to be built first.
    skeleton->Build();
    auto put = [&](const char* slot, const char* attachment, const std::shared_ptr<engine::Sprite>& sprite) {
        engine::GameObject* s = skeleton->SlotObject(slot);
        engine::GameObject* a = s ? s->FindChild(attachment) : nullptr;
        // A missing slot, attachment or Image skips just that picture.
        if (auto* image = a ? a->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
    };
    put("bodySlot", "body", pictures.body);
    put("tailSlot", "tail", pictures.tail);
    put("eyeLSlot", "eyeL", pictures.leftEye);
    put("eyeRSlot", "eyeR", pictures.rightEye);
}

void CatAniItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "skeleton", skeleton);
    ctx.ReadList(f, "muds", muds);
}
