#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class Image;
}  // namespace engine

// One ailment on the cure panel: its picture (first child) and its cured picture (second child).
// SwitchItem shows one of them popping in (from 0.2 to 1.05 and back to 1).
class IllItem : public engine::Component {
public:
    engine::Image* illObj = nullptr;
    engine::Image* completeObj = nullptr;

    void SwitchItem(bool show, bool complete);
    bool showsCured() const;

    void Awake() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
