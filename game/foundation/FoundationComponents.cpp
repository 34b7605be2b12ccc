/*
 * Registers three component types with the engine, which must happen before a scene document
 * naming them is loaded.
 */
#include "FoundationComponents.h"

#include "engine/assets/ComponentFields.h"
#include "game/foundation/EffectManager.h"
#include "game/foundation/EffectMgr.h"
#include "game/foundation/JustForPlaySounds.h"

void RegisterFoundationComponents() {
    engine::RegisterComponent<JustForPlaySounds>();
    engine::RegisterComponent<EffectManager>();
    engine::RegisterComponent<EffectMgr>();
}
