#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "CloseUpTool.h"

namespace engine {
class FieldContext;
class Transform;
}  // namespace engine
class BottleProps;
class InsectItem;

// The tweezers: held over a magnified insect they pick it (it rides on the tip, the bottle opens);
// carried into the bottle ("Bottle" collider) they drop it inside and report it caught. Let go
// elsewhere, the insect stays on the tweezers.
class TweezersProps : public CloseUpTool {
public:
    engine::Transform* point = nullptr;  // the tip
    InsectItem* currentInsect = nullptr;
    engine::Transform* insectPoint = nullptr;  // where caught insects lie in the bottle
    BottleProps* bottleProps = nullptr;
    std::function<void(InsectItem*)> catchAcllBack;

    void LinedInsect(InsectItem* insect);
    void ResetHeld() { currentInsect = nullptr; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override { OnTriggerEnter(other); }
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx);
};
