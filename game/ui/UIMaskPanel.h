#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "UIBase.h"
#include "engine/core/Object.h"

namespace engine {
class FieldContext;
class Image;
}  // namespace engine

// The one dimming mask of the house interface. Every panel shown with the mask is pushed on a
// stack; the mask always sits directly below the most recent one. Hiding a panel takes that panel's
// own entry off the stack (a panel that never asked for the mask leaves it as it is) and moves the
// mask under the new top, or clears it when no masked panel is left.
class UIMaskPanel : public UIBase {
public:
    float fadeTime = 0.3f;
    engine::Image* maskImage = nullptr;  // the full-screen picture (taken from the object when not set)
    float fadeValue = 0.0f;              // the picture's opacity as designed, read at initialisation
    std::vector<engine::Handle<UIBase>> layerStack;

    void Initialize();
    void ShowMask(UIBase* panel);
    void HideMask(UIBase* panel);
    // The panel the mask sits under, or nullptr.
    UIBase* Top() const;
    bool IsShown() const;

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void _ShowMash(bool useFade);
    void ClearMask();
    void SetAlpha(float alpha);
};
