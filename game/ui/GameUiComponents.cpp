/*
 * Enters LoadingManager in the engine's component registry through a single template call.
 */
#include "GameUiComponents.h"

#include "engine/assets/ComponentFields.h"
#include "game/ui/LoadingManager.h"

void RegisterGameUiComponents() {
    engine::RegisterComponent<LoadingManager>();
}
