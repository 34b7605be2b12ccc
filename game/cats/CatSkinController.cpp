/*
 * Puts materials, a size and wearable items onto a cat model from rows of two tables. For the
 * looks, a cat id leads to a material row, and each material named there is loaded and set on the
 * renderers of its part. For wearables, an id leads to a dress row and its name, and SwitchDress
 * hides the whole list of that kind before it shows at most one object. The class keeps no record
 * of what is worn: that lives in the active flags of the objects themselves.
 */
#include "CatSkinController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/cats/CatAssetLoaders.h"
#include "game/foundation/AssetManager.h"
#include "game/foundation/CatDressExcelData.h"
#include "game/foundation/CatMaterialExcelData.h"
#include "game/foundation/DataAssetManager.h"

namespace {

// Loads the material once and shares it among the named renderer and the further ones. With nobody
// to dress it returns before the load, and a name that yields no material leaves the part with the
// one it had.
void Dress(engine::MeshRenderer* renderer, const std::vector<engine::MeshRenderer*>& more,
           const std::string& materialName) {
    if (!renderer && more.empty()) return;
    auto material = AssetManager::LoadMaterial<engine::Material>(materialName);
    if (!material) return;
    if (renderer) renderer->SetSharedMaterial(material);
    for (auto* r : more)
        if (r) r->SetSharedMaterial(material);
}

}  // namespace

void CatSkinController::SetCatSkinAndScale(int id, float scale, bool standard) {
    EnsureCatAssetLoaders();
    auto table = DataAssetManager::LoadAsset<CatMaterialExcelData>();
    const CatMaterialExcelItem* row = table ? table->GetExcelItem(id) : nullptr;
    // The size is the caller's, whatever the table says.
    transform().localScale = glm::vec3(scale);
    if (!row) {
        engine::Log::Error("CatMaterialExcelData has no row for cat " + std::to_string(id) + "; " +
                           gameObject()->name + " keeps its looks");
        return;
    }
    // Each part is dressed on its own, so one missing material does not hold up the others.
    Dress(eyelashes, eyelashesParts, row->eyelashes);
    Dress(eye_left, {}, row->eye_left);
    Dress(eye_right, {}, row->eye_right);
    Dress(vibriss, vibrissParts, row->vibriss);
    Dress(tongue, {}, row->tongue);
    Dress(body, bodyParts, standard ? row->body_Standard : row->body);
    // The flag is applied both ways, so a model that takes the looks of another cat also loses a
    // collar the new row does not have.
    if (collar) collar->SetActive(row->HasCollar);
}

void CatSkinController::SwitchDress(const std::vector<engine::GameObject*>& list,
                                    const std::string& dressName, bool dress) {
    // Hiding the whole list first means the caller need not know what was worn before. With
    // `dress` false or an empty name the method ends after this step, which is how everything of a
    // kind is taken off.
    for (auto* item : list)
        if (item) item->SetActive(false);
    if (!dress || dressName.empty()) return;
    engine::GameObject* worn = gameObject()->FindChild(dressName);
    // Runs only when the path lookup found nothing. The loop goes on after a match, so of two
    // items with the same name the last one is shown.
    if (!worn)
        for (auto* item : list)
            if (item && item->name == dressName) worn = item;
    if (worn) worn->SetActive(true);
}

void CatSkinController::SwitchHat(const std::string& dressName, bool dress) {
    SwitchDress(hats, dressName, dress);
}
void CatSkinController::SwitchGlasses(const std::string& dressName, bool dress) {
    SwitchDress(glassess, dressName, dress);
}
void CatSkinController::SwitchBackpack(const std::string& dressName, bool dress) {
    SwitchDress(backpacks, dressName, dress);
}

void CatSkinController::ShowById(const std::vector<engine::GameObject*>& list, int Id, DressType type) {
    // -1 stands for wearing nothing: the items are hidden without a table lookup and without the
    // warning an unknown id gets.
    if (Id == -1) {
        SwitchDress(list, std::string(), false);
        return;
    }
    auto table = DataAssetManager::LoadAsset<CatDressExcelData>();
    const CatDressExcelItem* row = table ? table->GetExcelItem(Id) : nullptr;
    if (row && row->DressType != static_cast<int>(type)) row = nullptr;  // a hat is not a pair of glasses
    if (!row)
        engine::Log::Warning("CatDressExcelData has no dress " + std::to_string(Id) + " of this kind; " +
                             gameObject()->name + " wears none of that kind");
    // A null row passes an empty name and false, so an unknown id still takes off the item worn
    // before.
    SwitchDress(list, row ? row->DressName : std::string(), row != nullptr);
}

void CatSkinController::ShowHatById(int Id) {
    ShowById(hats, Id, DressType::Hat);
}
void CatSkinController::ShowGlassesById(int Id) {
    ShowById(glassess, Id, DressType::Glasses);
}

void CatSkinController::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    ctx.ReadRef(fields, "eyelashes", eyelashes);
    ctx.ReadRef(fields, "eye_left", eye_left);
    ctx.ReadRef(fields, "eye_right", eye_right);
    ctx.ReadRef(fields, "vibriss", vibriss);
    ctx.ReadRef(fields, "body", body);
    ctx.ReadRef(fields, "tongue", tongue);
    ctx.ReadRef(fields, "collar", collar);
    ctx.ReadList(fields, "bodyParts", bodyParts);
    ctx.ReadList(fields, "eyelashesParts", eyelashesParts);
    ctx.ReadList(fields, "vibrissParts", vibrissParts);
    ctx.ReadList(fields, "hats", hats);
    ctx.ReadList(fields, "glassess", glassess);
    ctx.ReadList(fields, "backpacks", backpacks);
}
