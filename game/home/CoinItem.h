#pragma once
#include <nlohmann/json_fwd.hpp>

#include "OnMouseDO.h"

namespace engine {
class FieldContext;
}

// One coin in the room. It lands, bobs until it is touched or ten seconds have passed, then flies to
// the coin counter of the main panel and pays one coin.
class CoinItem : public OnMouseDO {
public:
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kRestSeconds = 10.0f;

    float tweenTime = 0.8f;  // one bob, up or down
    float yOffset = 0.2f;    // height of the bob
    // Distance in front of the main camera of the plane in which the counter is aimed at.
    float flyDepth = 2.0f;

    void CoinShakeTween();
    void DelayFly(float time);
    void CoinFly(int num);
    void FlyEnd(int num);
    bool flying() const { return flying_; }

    void OnMouseDownHandler() override;
    void OnDestroy() override;
    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);

private:
    bool flying_ = false;
    bool paid_ = false;
};
