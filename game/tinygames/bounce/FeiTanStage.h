#pragma once
#include <array>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class GameObject;
}  // namespace engine

// One gate of the bounce game: an upper obstacle `c1` hanging from the top edge, a lower one `c2`
// standing on the bottom edge, and in the gap between them either a third obstacle `c3` or a coin
// `diamond`, and the pass trigger `pass` (named "stage...") across the whole gap.
class FeiTanStage : public engine::Component {
public:
    engine::GameObject* c1 = nullptr;
    engine::GameObject* c2 = nullptr;
    engine::GameObject* c3 = nullptr;
    engine::GameObject* diamond = nullptr;
    engine::GameObject* pass = nullptr;

    static constexpr float kHalfHeight = 375.0f;
    static constexpr float kBeyondEdge = 60.0f;  // obstacles reach this far past the screen's edge

    int stageIdnex = 0;
    bool passed = false;        // its pass trigger was crossed
    bool diamondTaken = false;  // its coin was collected (its collider is off)

    // Lays the gate out for posData = [a, b, c]: the upper obstacle's lower edge at 375 - 2a, the lower
    // one's upper edge at 2b - 375, the middle object at b - a. The third obstacle shows when c != 0,
    // the coin only when shwoDiamond (and never with the third obstacle).
    void Init(int _stageIndex, const std::array<int, 3>& posData, bool shwoDiamond);
    int GetStageIndex() const { return stageIdnex; }
    // The centre of the gap, in the gate's own space.
    float GapCentre() const { return gapCentre_; }
    float GapTop() const { return gapTop_; }
    float GapBottom() const { return gapBottom_; }

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    float gapCentre_ = 0.0f, gapTop_ = 0.0f, gapBottom_ = 0.0f;
};
