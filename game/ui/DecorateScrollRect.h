#pragma once
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class FieldContext;
class ScrollRect;
}  // namespace engine

// Two pages of the look list (top and bottom), turned with its buttons or by dragging the list.
class DecorateScrollRect : public engine::Component {
public:
    engine::ScrollRect* scrollRect = nullptr;
    engine::Button* lastDecorateBtn = nullptr;
    engine::Button* nextDecorateBtn = nullptr;
    std::array<float, 2> normalizeValues{1.0f, 0.0f};  // vertical position of each page
    int currentIndex = 0;
    std::vector<float> list;  // work list of distances
    static constexpr float kPageTime = 0.3f;

    void Awake() override;
    // Page 0; the page buttons shown only when the list needs them.
    void ResetScrollRect(bool needScroll);
    void ChangePage(int page);
    void OnEndDrag();

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void RefreshButtons();
    bool wired_ = false;
};
