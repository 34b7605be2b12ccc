/*
 * Makes the close-up cat look like a chosen cat and gives it the animations of an activity.
 * RefreshCatSkin sets the skin, then looks up the worn item ids in the save record and turns them
 * into names through the dress table. SetAnimationController and SwitchCollider work independently
 * of that.
 */
#include "MiniGameCatController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/FieldContext.h"
#include "engine/physics/Collider.h"
#include "game/cats/CatSkinController.h"
#include "game/cats/GameManager.h"
#include "game/foundation/CatDressExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/PlayerDataManager.h"

void MiniGameCatController::RefreshCatSkin(int catId) {
    if (!skinController) return;
    skinController->SetCatSkinAndScale(catId, kCloseUpScale, true);
    // The worn items of the cat, as in the house.
    auto& cats = PlayerDataManager::playerData().catData;
    auto it = cats.find(catId);
    const CatDressExcelData* dresses =
        GameManager::getInstance() ? GameManager::getInstance()->GetDressInfo() : nullptr;
    std::shared_ptr<const CatDressExcelData> own;
    // Without a GameManager, or without its table, the table is loaded here; `own` keeps it alive
    // while `dresses` points into it.
    if (!dresses) {
        own = DataAssetManager::LoadAsset<CatDressExcelData>();
        dresses = own.get();
    }
    auto nameOf = [&](int id) -> std::string {
        if (id == -1 || !dresses) return {};
        const auto* row = dresses->GetExcelItem(id);
        return row ? row->DressName : std::string();
    };
    // -1 means nothing worn. A cat with no save record keeps -1 in all three slots.
    int hat = -1, glasses = -1, backpack = -1;
    if (it != cats.end())
        hat = it->second.hatId, glasses = it->second.glassesId, backpack = it->second.backpackId;
    // Every slot is set, even an empty one, so nothing worn by the cat shown before stays on.
    skinController->SwitchHat(nameOf(hat), hat != -1);
    skinController->SwitchGlasses(nameOf(glasses), glasses != -1);
    skinController->SwitchBackpack(nameOf(backpack), backpack != -1);
}

void MiniGameCatController::SetAnimationController(int index) {
    // A bad index, like a controller that fails to load, leaves the current one running.
    if (!animator || index < 0 || index >= static_cast<int>(animatorControllers.size())) return;
    if (auto controller = engine::AnimatorController::Load(animatorControllers[static_cast<size_t>(index)]))
        animator->SetController(controller);
}

void MiniGameCatController::SwitchCollider(bool on) {
    if (boxCollider) boxCollider->SetEnabled(on);
}

void MiniGameCatController::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "animator", animator);
    ctx.ReadList(f, "animatorControllers", animatorControllers);
    ctx.ReadRef(f, "skinController", skinController);
    ctx.ReadRef(f, "boxCollider", boxCollider);
}
