#include "GameUiComponents.h"

#include "engine/assets/ComponentFields.h"
#include "engine/ui/UiFieldReaders.h"
#include "game/ui/LoadingManager.h"

void RegisterGameUiComponents() {
    engine::RegisterUiFieldReaders();
    engine::RegisterComponent<LoadingManager>();
}
