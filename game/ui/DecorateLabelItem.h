#pragma once
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Canvas;
class FieldContext;
class GameObject;
class Image;
class RectTransform;
class Text;
class Texture;
class Toggle;
class Transform;
}  // namespace engine
struct DecorateItemInfoExcelItem;

// The floating label of one decoratable thing: it follows the thing on screen, is chosen with its
// toggle (which moves the camera there and lists the thing's looks), and carries the pay badge of
// the look being previewed.
class DecorateLabelItem : public engine::Component {
public:
    glm::vec3 offset{0.0f};  // from the thing's place on screen, pixels
    engine::Toggle* chooseToggle = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Transform* lineTsf = nullptr;
    engine::GameObject* payObj = nullptr;
    engine::GameObject* ADObj = nullptr;
    engine::GameObject* CoinObj = nullptr;
    engine::GameObject* LockObj = nullptr;
    engine::Text* CoinText = nullptr;
    engine::Button* ADBtn = nullptr;
    engine::Button* CoinBtn = nullptr;
    engine::Canvas* UICanvas = nullptr;
    engine::Transform* itemTsf = nullptr;  // the thing in the house
    engine::RectTransform* pointRect = nullptr;
    std::array<std::shared_ptr<engine::Texture>, 2> iconTextures{};  // normal, chosen
    engine::RectTransform* iconImageRect = nullptr;
    engine::Transform* iconTsf = nullptr;
    const DecorateItemInfoExcelItem* info = nullptr;

    using SelectAct = std::function<void(DecorateLabelItem*, const DecorateItemInfoExcelItem&)>;
    using UnlockAct = std::function<void(int type)>;
    void Initialize(engine::Canvas* canvas, engine::Transform* thing, const DecorateItemInfoExcelItem& row,
                    SelectAct onSelect, UnlockAct onUnlock);
    void SwitchIconChoose(bool chosen);
    // Type 1 coins (with the price), 2 video, 3 locked (no purchase); other types an empty badge.
    void SwitchPayLabel(bool show, int type, int coin);
    // Follows the thing on screen.
    void LateUpdate() override;
    void Follow();

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    void OnToggle(bool on);
    SelectAct onSelect_;
};
