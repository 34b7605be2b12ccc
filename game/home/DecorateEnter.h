#pragma once
#include <nlohmann/json_fwd.hpp>

#include "OnMouseDO.h"

namespace engine {
class FieldContext;
class GameObject;
}  // namespace engine

// The decoration sign in the house (item 241): a tap enters decoration mode.
class DecorateEnter : public OnMouseDO {
public:
    engine::GameObject* signObj = nullptr;  // what is seen of the sign; its own object when unset

    void OnMouseUpAsButtonHandler() override;
    // Shows or hides the sign (hidden while decorating).
    void SwitchSignObj(bool show);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
