#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class FieldContext;
class Selectable;
}  // namespace engine

// Press feedback of an interface control: while the control is usable, a press shrinks it to
// `endScale` over `aniTime` and the release brings it back to full size.
class ClickAniUtil : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    float endScale = 0.85f;
    float aniTime = 0.1f;
    engine::Selectable* selectable = nullptr;  // the control on the same object when not set

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    bool Usable() const;
};
