#pragma once
#include "game/home/OnMouseDO.h"

namespace engine {
class ParticleSystem;
}

// The bath tub's body: a tap lets the water run.
class TubClick : public OnMouseDO {
public:
    engine::ParticleSystem* water = nullptr;
    void OnMouseUpAsButtonHandler() override;
};
