#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "DecorateItemBase.h"

namespace engine {
class FieldContext;
class GameObject;
}  // namespace engine

// Looks that are alternative models: one shown, the others hidden.
class Decorate_Model : public DecorateItemBase {
public:
    std::vector<engine::GameObject*> items;

    void DecorateItem(int index) override;
    int LookCount() const override { return static_cast<int>(items.size()); }
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
