#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class Image;
class SkeletonAnimation;
}  // namespace engine
struct BathCatPictures;

// The animated bath cat: a 2D skeletal figure ("Skeletons/BathCat": body, tail, eyes on bones) that
// wears the chosen cat's drawn pictures, with mud drawn on it that the shower washes away.
class CatAniItem : public engine::Component {
public:
    engine::SkeletonAnimation* skeleton = nullptr;
    std::vector<engine::Image*> muds;

    // Shows or hides the figure; shown, it plays `animationName` in a loop.
    void SwitchCatSkeleton(bool show, const std::string& animationName);
    void SetMudsAlpha(float value);
    // Puts the cat's pictures on the figure's attachments.
    void SetPictures(const BathCatPictures& pictures);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
