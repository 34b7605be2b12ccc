#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class GameObject;
class Image;
class Texture;
class Toggle;
}  // namespace engine

// A look button of the decoration panel.
class UIDecorateItem : public engine::Component {
public:
    int selectIndex = 0;  // the look it stands for
    engine::Image* itemBG = nullptr;
    engine::Toggle* selectToggle = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* lockObj = nullptr;

    // Switching the toggle on calls onSelect with selectIndex.
    void Initialize(std::function<void(int)> onSelect);
    void RefreshItem(std::shared_ptr<engine::Texture> texture, bool locked);
    void SwitchLockState(bool locked);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
