#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
class FieldContext;
class Image;
}  // namespace engine
class UISparkleEffect;

// One bubble of step 2: it rises from below to its resting place; a tap pops it (its picture goes,
// so it cannot be popped twice) and tells the bubble stage.
class BubbleItem : public engine::Component {
public:
    static constexpr float kBelow = 800.0f;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    UISparkleEffect* popEffect = nullptr;
    glm::vec2 restPos{0.0f};
    std::function<void()> onPop;

    void RecordLayout();
    void ResetItem();
    void Rise();
    bool popped() const { return popped_; }

    void Start() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void Pop();
    bool recorded_ = false, popped_ = false, wired_ = false;
};
