#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace engine
class FlyStageCollider;
class FlyStageMover;

// One jelly platform of the fly game: its jelly figure, its movement (if it moves), its coin "钻石" and
// its landing collider, and its place in the whole run.
class FlyStage : public engine::Component {
public:
    engine::SkeletonAnimation* mAnima =
        nullptr;                            // the jelly ("stand1" rest, "stand2" squash, "stand4" wobble)
    FlyStageMover* dAnima = nullptr;        // only on moving platforms
    engine::GameObject* diamond = nullptr;  // its child "钻石"
    FlyStageCollider* colliderNode = nullptr;
    engine::Transform* giftBone = nullptr;  // what a win gift hangs on (moves with the jelly's top)
    int stageIdnex = 0;

    static constexpr float kSpeedUpSeconds = 1.0f;
    static constexpr float kCoinSpinDegreesPerSecond = 150.0f;

    void Init(bool hasDiamond, int _stageIndex, bool addSpeed);
    // Whether the coin shows; it is hidden then (it is being collected).
    bool HasDiamond();
    int GetStageIndex() const { return stageIdnex; }
    // The pet came down on it / left it.
    void OnLanded();
    void OnLeft();
    void SetLandingOn(bool on);

    void Update() override;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    float coinAngle_ = 0.0f;
    float coinWidth_ = -1.0f;
};
