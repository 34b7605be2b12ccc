#pragma once
#include "engine/core/Component.h"

// The round curtain that opens an arcade game's scene: it starts at 1.5 times its size and shrinks to
// nothing over a second.
class TinyGameMask : public engine::Component {
public:
    static constexpr float kStartScale = 1.5f;
    static constexpr float kSeconds = 1.0f;
    void Awake() override;
};
