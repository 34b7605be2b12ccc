#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/foundation/SoundName.h"

namespace engine {
class FieldContext;
}

// The house interface's button: shrinks while pressed, plays a click sound, may switch other objects
// on or off, and ignores a click that comes less than 0.2 s (real time) after the last accepted
// click of any such button, while that button is there.
class MButton : public engine::Button {
public:
    static constexpr const char* DEFAULT_CLIP_NAME = "button";
    static constexpr double kClickInterval = 0.2;

    bool needSound = true;
    SoundName audioName = SoundName::None;  // None: the clip DEFAULT_CLIP_NAME
    bool needChangeScale = true;
    glm::vec2 StartVec{1.0f, 1.0f};
    glm::vec2 EndVec{0.9f, 0.9f};
    bool needOpenObject = false;
    std::vector<bool> OpenOfSomeObject;
    std::vector<engine::GameObject*> SomeObject;

    // Shared by all such buttons: the last clicked one and when (real seconds since start).
    static inline engine::Handle<MButton> self;
    static inline double lastTime = -1.0e9;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
