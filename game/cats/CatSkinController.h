#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldContext.h"
#include "engine/core/Component.h"
#include "game/foundation/DressType.h"

namespace engine {
class MeshRenderer;
}

// The looks of a cat model: the materials of its kind (from the cat material table, folder "CatMat/"),
// its size, and the hat, glasses and backpack it wears (children named after the dress rows'
// DressName).
class CatSkinController : public engine::Component {
public:
    engine::MeshRenderer* eyelashes = nullptr;
    engine::MeshRenderer* eye_left = nullptr;
    engine::MeshRenderer* eye_right = nullptr;
    engine::MeshRenderer* vibriss = nullptr;  // whiskers
    engine::MeshRenderer* body = nullptr;
    engine::MeshRenderer* tongue = nullptr;
    engine::GameObject* collar = nullptr;  // may be absent
    // Further renderers dressed like the named part (a cat of primitives has a head, ears, legs and a
    // tail in the body's colour, two sets of lashes and several whiskers).
    std::vector<engine::MeshRenderer*> bodyParts;
    std::vector<engine::MeshRenderer*> eyelashesParts;
    std::vector<engine::MeshRenderer*> vibrissParts;
    std::vector<engine::GameObject*> hats;
    std::vector<engine::GameObject*> glassess;
    std::vector<engine::GameObject*> backpacks;

    // Looks and size of cat `id`; the body material is `body_Standard` when `standard`, else `body`.
    // A cat id without a material row keeps its looks (and logs it) but still takes the size.
    void SetCatSkinAndScale(int id, float scale, bool standard);

    // Hide every item of that kind; then, when `dress`, show the child of the cat found at the path
    // `dressName`, or else the item of that kind named `dressName` (items sit on the head or back).
    void SwitchHat(const std::string& dressName, bool dress);
    void SwitchGlasses(const std::string& dressName, bool dress);
    void SwitchBackpack(const std::string& dressName, bool dress);
    // Hide every item of that kind; then, when the dress id `Id` is a dress row of that kind, show the
    // item named by its DressName (the water park's pet table gives dress ids). Any other id, a list
    // position or a row of another kind, shows nothing.
    void ShowHatById(int Id);
    void ShowGlassesById(int Id);

    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);

private:
    void SwitchDress(const std::vector<engine::GameObject*>& list, const std::string& dressName, bool dress);
    void ShowById(const std::vector<engine::GameObject*>& list, int Id, DressType type);
};
