#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"

class EraserCheckItem;

// The teeth game's rag: while `armed`, every stain check point under the rag's rectangle is wiped
// (deactivated) and reported once through onColliderAct.
class RagControl : public engine::Component {
public:
    std::vector<EraserCheckItem*> checkPoints;
    std::function<void()> onColliderAct;
    bool armed = false;

    void Update() override;
};
