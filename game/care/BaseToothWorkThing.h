#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class FieldContext;
class RectTransform;
}  // namespace engine

// One of the four tools of teeth brushing (germ sweeper, brush, cup, rag), a child of the tool
// holder. It waits at its parking place (its layout position at start) and, when shown, slides to
// `showPos` after 0.3 s over `showTime` seconds; then OnShowCallBack and the caller's act run.
class BaseToothWorkThing : public engine::Component {
public:
    enum ThingType { RushThing = 0, BrushThing = 1, CupThing = 2, RagThing = 3 };
    static constexpr float kShowDelay = 0.3f;

    int thingType = RushThing;
    float showTime = 2.0f;
    glm::vec2 showPos{0.0f};
    glm::vec2 m_hidePos{0.0f};

    void Initialize();
    void SwitchThing(bool show, std::function<void()> act = {});
    bool shownInPlace() const { return inPlace_; }

    virtual void OnShowCallBack() {}
    virtual void ResetThing() {}

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

protected:
    engine::RectTransform& rect() const;

private:
    engine::Routine SlideIn(std::function<void()> act);
    bool initialised_ = false;
    bool inPlace_ = false;
};
