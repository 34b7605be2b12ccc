#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Singleton.h"

namespace engine {
class FieldContext;
}
class WardrobeClick;

// The house's scene objects the interface reaches: the wardrobe's curtain follows the main panel's
// progress buttons.
class SceneObjManager : public engine::Singleton<SceneObjManager> {
public:
    WardrobeClick* wardrobe = nullptr;

    void SwitchWardrobe(bool open);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
