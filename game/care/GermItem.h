#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class FieldContext;
class SkeletonAnimation;
}  // namespace engine

// One germ in the cat's mouth: a little figure that wobbles in one of two idle moves ("stand1",
// "stand2") until the sweeper hits it; then it plays "die", tells its controller (which drops it
// from its list) and is gone a second later.
class GermItem : public engine::Component {
public:
    static constexpr float kDieSeconds = 1.0f;
    engine::SkeletonAnimation* component = nullptr;
    std::function<void(GermItem*)> onGermDieAct;

    void InitGerm(int num, std::function<void(GermItem*)> act);
    void GermDie();
    void SwitchGerm(bool show);
    bool dying() const { return dying_; }

    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);

private:
    bool dying_ = false;
};
