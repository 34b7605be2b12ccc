#include "GameComponents.h"

#include "game/platform/PlatformComponents.h"

void RegisterGameComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPlatformComponents();
}
