#pragma once
#include <nlohmann/json_fwd.hpp>

#include "CloseUpTool.h"

namespace engine {
class FieldContext;
class Transform;
}  // namespace engine

// The magnifier: while held, the insects near its lens grow (and only those can be picked).
class MagnifierPros : public CloseUpTool {
public:
    engine::Transform* point = nullptr;  // the lens centre

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
