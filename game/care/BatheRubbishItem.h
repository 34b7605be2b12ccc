#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
class FieldContext;
}  // namespace engine

// A piece of rubbish on the bath cat (step 0). A tap throws it into the bin along an arc; it counts
// once, when it lands, however often it is tapped.
class BatheRubbishItem : public engine::Component {
public:
    glm::vec3 startPos{0.0f};
    engine::Button* rubbishBtn = nullptr;
    std::function<void(BatheRubbishItem*)> onTap;
    bool thrown = false;

    void RecordLayout();
    void ResetItem();
    void Start() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    bool recorded_ = false, wired_ = false;
};
