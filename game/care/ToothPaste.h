#pragma once
#include "BaseToothWorkThing.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class BrushDrag;
class ToothMove;

// The brush tool: a bare brush and the toothpaste tube (its first child), then the brush with paste
// (its second child). When it has slid in, the holder stays still and the tube may be dragged; once
// the paste is full the tube goes, the pasted brush shows and the holder follows the finger again:
// brushing counts from then on (pasteFull()).
class ToothPaste : public BaseToothWorkThing {
public:
    static constexpr glm::vec2 kTubeRest{210.0f, 220.0f};
    engine::GameObject* brushBefore = nullptr;
    engine::GameObject* brushAfter = nullptr;
    engine::Image* paste = nullptr;  // the paste gathering on the brush (filled)
    ToothMove* toothMove = nullptr;
    BrushDrag* brushDrag = nullptr;

    void PasteFull();
    bool pasteFull() const { return full_; }

    void OnShowCallBack() override;
    void ResetThing() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    bool full_ = false;
};
