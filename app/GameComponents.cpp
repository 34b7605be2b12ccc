/*
 * Runs the registration functions of the engine and game modules in a fixed order, then joins the
 * shell to the game manager. The work happens once per process, and later calls return at once.
 */
#include "GameComponents.h"

#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/care/RegisterCareComponents.h"
#include "game/cats/RegisterCatComponents.h"
#include "game/foundation/FoundationComponents.h"
#include "game/home/RegisterHomeComponents.h"
#include "game/platform/PlatformComponents.h"
#include "game/tinygames/RegisterTinyGameComponents.h"
#include "game/ui/ConnectShellToGameManager.h"
#include "game/ui/GameUiComponents.h"
#include "game/ui/ShellComponents.h"

void RegisterGameComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call arriving from inside a registration returns instead of
    // repeating it.
    done = true;
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    RegisterFoundationComponents();
    RegisterPlatformComponents();
    RegisterGameUiComponents();
    RegisterHomeComponents();
    RegisterCatComponents();
    RegisterShellComponents();
    RegisterCareComponents();
    RegisterTinyGameComponents();
    ConnectShellToGameManager();
}
