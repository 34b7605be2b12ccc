#include "GameUiComponents.h"

#include "engine/assets/ComponentFields.h"
#include "game/ui/LanguageButton.h"
#include "game/ui/LoadingManager.h"
#include "game/ui/ShapesOnColoursToggle.h"

void RegisterGameUiComponents() {
    engine::RegisterComponent<LoadingManager>();
    engine::RegisterComponent<ShapesOnColoursToggle>();
    engine::RegisterComponent<LanguageButton>();
}
