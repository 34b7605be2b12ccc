#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
}

// Gives the Image on its object one of the drawn interface pictures (see UIIcons), by name, so a
// document can say {"type": "UIIconImage", "icon": "coin"}. The picture is painted when the object
// first wakes (a hidden panel's pictures when it is first shown).
class UIIconImage : public engine::Component {
public:
    std::string icon;

    // Puts the picture on the Image; false when the object has no Image or the name is unknown.
    bool Apply();
    void Awake() override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
