#pragma once
#include "engine/core/GameObject.h"

// Shows or hides a part of a panel; a part the prefab does not have is left alone.
inline void Show(engine::GameObject* part, bool show) {
    if (part) part->SetActive(show);
}
