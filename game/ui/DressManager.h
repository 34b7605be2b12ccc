#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Singleton.h"
#include "game/foundation/DressType.h"

namespace engine {
class Animator;
class FieldContext;
class GameObject;
class Transform;
}  // namespace engine
class CatDressExcelData;
class CatSkinController;

// The dress room: a set away from the house with one model cat on a turntable and its own camera.
// While it is shown the house camera is off. The model cat only wears and poses; it has no life of
// its own (its behaviour, navigation and collider are switched off when the room is made).
class DressManager : public engine::Singleton<DressManager> {
public:
    engine::GameObject* dressObj = nullptr;  // the room
    engine::Transform* catTsf = nullptr;     // the turntable
    CatSkinController* catSkinController = nullptr;
    engine::Animator* animator = nullptr;  // the model cat's, taken when created
    float catScale = 7.5f;

    void Awake() override;

    // Shows or hides the room, switches the house camera the other way; showing dresses the model as
    // cat `catId`.
    void SwitchDressObj(bool show, int32_t catId);
    // The cat's looks (normal body) at catScale, the turntable back to 200 degrees, its saved outfit.
    void SwitchCatSkin(int32_t catId);
    // Every slot from the cat's saved ids; an id that is not a dress row leaves the slot bare.
    void SetCatDress(int32_t catId);
    // One slot on the model; half the time the cat shows it off.
    void SwitchDress(DressType type, const std::string& dressName, bool dress);
    // A horizontal drag of `delta` pixels turns the cat by as many degrees.
    void RotateCat(float delta);
    bool shown() const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void QuietModelCat();
    void Wear(DressType type, const std::string& dressName, bool dress);
    std::shared_ptr<const CatDressExcelData> dressInfo_;
};
