#include "DressManager.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/cats/CatController.h"
#include "game/cats/CatSkinController.h"
#include "game/cats/GameManager.h"
#include "game/foundation/CatDressExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/PlayerDataManager.h"

namespace {
constexpr float kTurntableAngle = 200.0f;

}  // namespace

void DressManager::Awake() {
    engine::Singleton<DressManager>::Awake();
    if (catSkinController && !animator) animator = catSkinController->GetComponent<engine::Animator>();
    QuietModelCat();
}

void DressManager::QuietModelCat() {
    if (!catSkinController) return;
    engine::GameObject* cat = catSkinController->gameObject();
    cat->tag = "Untagged";
    if (auto* c = cat->GetComponent<CatController>()) c->SetEnabled(false);
    if (auto* agent = cat->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* collider = cat->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    for (const char* child : {"EagerCanvas", "Nest"})
        if (engine::GameObject* o = cat->FindChild(child)) o->SetActive(false);
}

bool DressManager::shown() const {
    return dressObj && dressObj->activeSelf();
}

void DressManager::SwitchDressObj(bool show, int32_t catId) {
    if (dressObj) dressObj->SetActive(show);
    if (GameManager* house = GameManager::getInstance()) house->SwitchMainCamera(!show);
    if (show) SwitchCatSkin(catId);
}

void DressManager::SwitchCatSkin(int32_t catId) {
    if (catSkinController) catSkinController->SetCatSkinAndScale(catId, catScale, false);
    if (catTsf) catTsf->SetLocalEulerAngles({0.0f, kTurntableAngle, 0.0f});
    SetCatDress(catId);
}

void DressManager::SetCatDress(int32_t catId) {
    if (!catSkinController) return;
    auto& cats = PlayerDataManager::playerData().catData;
    auto it = cats.find(catId);
    if (it == cats.end()) return;
    const CatSave& cat = it->second;
    if (!dressInfo_) dressInfo_ = DataAssetManager::LoadAsset<CatDressExcelData>();
    auto show = [&](DressType type, int32_t id) {
        const CatDressExcelItem* row = id == -1 || !dressInfo_ ? nullptr : dressInfo_->GetExcelItem(id);
        Wear(type, row ? row->DressName : std::string(), row != nullptr);
    };
    show(DressType::Hat, cat.hatId);
    show(DressType::Glasses, cat.glassesId);
    show(DressType::Backpack, cat.backpackId);
}

void DressManager::SwitchDress(DressType type, const std::string& dressName, bool dress) {
    Wear(type, dressName, dress);
    if (animator && ExtendTools::RandomInt(0, 2) == 0)
        animator->Play(ExtendTools::RandomInt(0, 2) == 0 ? "换装1" : "换装2");
}

void DressManager::Wear(DressType type, const std::string& dressName, bool dress) {
    if (!catSkinController) return;
    switch (type) {
        case DressType::Hat:
            catSkinController->SwitchHat(dressName, dress);
            break;
        case DressType::Glasses:
            catSkinController->SwitchGlasses(dressName, dress);
            break;
        case DressType::Backpack:
            catSkinController->SwitchBackpack(dressName, dress);
            break;
    }
}

void DressManager::RotateCat(float delta) {
    if (!catTsf) return;
    glm::vec3 angles = catTsf->localEulerAngles();
    angles.y -= delta;
    catTsf->SetLocalEulerAngles(angles);
}

void DressManager::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "dressObj", dressObj);
    ctx.ReadRef(f, "catTsf", catTsf);
    ctx.ReadRef(f, "catSkinController", catSkinController);
    ctx.ReadFloat(f, "catScale", catScale);
}
