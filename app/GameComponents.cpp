#include "GameComponents.h"

#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/platform/PlatformComponents.h"

void RegisterGameComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    RegisterPlatformComponents();
}
