#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
}

// Gives the Image on its object one of the care panels' drawn pictures (see CareIcons), by name:
// {"type": "CareIconImage", "icon": "Shower"}. The picture is painted when the object first wakes
// (a hidden panel's pictures when it is first shown).
class CareIconImage : public engine::Component {
public:
    std::string icon;

    bool Apply();
    void Awake() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
