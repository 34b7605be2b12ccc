#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/FieldContext.h"
#include "engine/core/Component.h"
#include "game/foundation/CatEagerState.h"
#include "game/foundation/ToyType.h"

namespace engine {
class Button;
class Image;
class Transform;
struct Sprite;
}  // namespace engine

// The need bubble: a small world-space button floating at a fixed height above the cat, showing what
// the cat wants. Pressing it calls the cat.
class CatEagerCanvas : public engine::Component {
public:
    engine::Transform* catBody = nullptr;  // the cat's root bone
    glm::vec3 offset{0.0f, 1.0f, 0.0f};    // x, z relative to the cat; y is the absolute height
    engine::Image* eagerImage = nullptr;
    engine::Button* eagerBtn = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> eagerSprites;      // drink, eat, toilet, sleep, bathe
    std::vector<std::shared_ptr<engine::Sprite>> playEagerSprites;  // one per ToyType

    void Initialize(std::function<void()> eagerCallBack);
    // 1..5: that need's sprite; PlayToy: the toy's sprite; then shown. NoEager hides; others change nothing.
    void SwitchEagerState(CatEagerState state, ToyType toyType = ToyType::Ball);
    void SwitchEagerState(bool show);
    bool GetEagerLabelState() const;
    void RefreshIconPos();

    // Every frame after the cat has moved.
    void LateUpdate() override;
    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);

private:
    // The default look when the scene gives no image or button: a round bubble with the need's icon.
    void BuildDefaultBubble();
    std::function<void()> eagerCallBack_;
};
