#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// An invisible check point over the water stains; the rag wipes it (deactivates it) once per showing.
class EraserCheckItem : public engine::Component {
public:
    void ShowItem() { gameObject()->SetActive(true); }
};
