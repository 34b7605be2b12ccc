#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "UIBase.h"
#include "engine/core/Routine.h"

namespace engine {
class FieldContext;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

// Presents a reward: coins flying from where they were won to the counter, or a present card that
// slides across. When the presentation ends it runs animationCompletedAct (set by the shell). It
// shows a reward and pays nothing: the giver has paid it already.
class UIRewardPanel : public UIBase {
public:
    engine::Text* coinText = nullptr;
    engine::Image* coinImage = nullptr;
    engine::Image* goodsImage = nullptr;
    engine::GameObject* coinObj = nullptr;
    engine::GameObject* goodsObj = nullptr;
    engine::RectTransform* panelRect = nullptr;  // the sliding card
    engine::Transform* coinTargetTsf = nullptr;
    std::vector<engine::Transform*> coinsTsf;  // the coin pictures
    int coinNum = 0;
    std::function<void()> animationCompletedAct;
    engine::Transform* startTsf = nullptr;
    float time = 0.3f;
    // Bend of the coins' flight, in the interface's reference pixels from the target.
    glm::vec3 pathOffset{30.0f, -200.0f, 0.0f};

    static constexpr float kCoinInterval = 0.1f;
    static constexpr float kCoinFlight = 0.25f;

    void Initialize(std::function<void()> completed);
    // `tsf` is where the coins start (the claimed slot); without one, startTsf.
    void ShowReward(bool isCoin, engine::Transform* tsf, int coins,
                    std::shared_ptr<engine::Sprite> rewardSprite);

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    engine::Routine FlyCoins(glm::vec3 start);
    void Completed();
    engine::RoutineHandle flying_;
};
