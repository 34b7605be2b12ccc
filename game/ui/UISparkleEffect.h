#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class Image;
}  // namespace engine

// A burst of little stars on the interface (the sparkle of the coin counter, the success panel's
// celebration): each Play sends `count` stars out from the centre, growing and then fading.
class UISparkleEffect : public engine::Component {
public:
    int count = 8;
    float radius = 70.0f;   // how far the stars fly, in the element's units
    float duration = 0.6f;  // seconds
    float starSize = 26.0f;
    glm::vec4 color{1.0f, 0.93f, 0.55f, 1.0f};

    void Play();
    bool isPlaying() const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void BuildStars();
    std::vector<engine::Image*> stars_;
};
