#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class FieldContext;
class Image;
}  // namespace engine
class ToothPaste;

// The toothpaste tube. While it may be dragged the finger moves it (by the pointer's movement, kept
// on the screen); while it is held with its nozzle (`CurGetPos`) near the brush (`NeedFindPos`),
// paste gathers on the brush, 0.01 a frame. A full brush ends the squeezing (ToothPaste::PasteFull).
class ToothMove : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IInitializePotentialDragHandler,
                  public engine::IDragHandler {
public:
    static constexpr float kPastePerFrame = 0.01f;
    static constexpr float kEdge = 20.0f;
    engine::Image* NeedAdd = nullptr;
    engine::Transform* NeedFindPos = nullptr;
    engine::Transform* CurGetPos = nullptr;
    ToothPaste* AllTooth = nullptr;  // found at start: the tube's grandparent
    float findDistance = 60.0f;      // reference pixels between nozzle and brush
    glm::vec2 startpos{0.0f};
    glm::vec2 Dleta{0.0f};

    void SwitchDragable(bool candrag);
    bool dragable() const { return canDrag_; }
    bool held() const { return held_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override { held_ = false; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    bool canDrag_ = false;
    bool held_ = false;
};
