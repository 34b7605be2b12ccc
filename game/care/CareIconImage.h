#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
}

// Gives the Image on its object one of the care panels' drawn pictures (see CareIcons), by name:
// {"type": "CareIconImage", "icon": "Shower"}.
class CareIconImage : public engine::Component {
public:
    std::string icon;

    bool Apply();
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
