#pragma once
#include "engine/core/Component.h"

// The heartbeat popup of the stethoscope: each time it is shown it pops from 0.2 to full size over
// 0.5 s, draws the heartbeat line (its second child's fill), and 3 s later shrinks away over 0.5 s.
class CoolingDownPanel : public engine::Component {
public:
    static constexpr int kShownSeconds = 3;
    static constexpr float kPopSeconds = 0.5f;
    double nextTime = 0.0;  // game time at which it closes
    bool IsFinish = true;

    // True once its time is up.
    bool IsCoolingDown() const;

    void OnEnable() override;
    void Update() override;
};
