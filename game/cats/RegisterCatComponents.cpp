/*
 * Hands the cat component types to the engine one by one, then sets up the cat asset loaders, so
 * one call prepares both before a cat prefab or scene is loaded.
 */
#include "RegisterCatComponents.h"

#include "engine/assets/ComponentFields.h"
#include "game/cats/CatAniController.h"
#include "game/cats/CatAnimationEvent.h"
#include "game/cats/CatAnimationInitialize.h"
#include "game/cats/CatAssetLoaders.h"
#include "game/cats/CatController.h"
#include "game/cats/CatEagerCanvas.h"
#include "game/cats/CatEffectController.h"
#include "game/cats/CatHacthSleepController.h"
#include "game/cats/CatJumpController.h"
#include "game/cats/CatSkinController.h"
#include "game/cats/CatSoundController.h"

void RegisterCatComponents() {
    // The type is passed only as a template argument, so a new component needs its include and its
    // own line here.
    engine::RegisterComponent<CatController>();
    engine::RegisterComponent<CatAniController>();
    engine::RegisterComponent<CatAnimationInitialize>();
    engine::RegisterComponent<CatAnimationEvent>();
    engine::RegisterComponent<CatSkinController>();
    engine::RegisterComponent<CatSoundController>();
    engine::RegisterComponent<CatEffectController>();
    engine::RegisterComponent<CatEagerCanvas>();
    engine::RegisterComponent<CatHacthSleepController>();
    engine::RegisterComponent<CatJumpController>();
    // AssetManager treats a load as missing, returning null and logging the name, until that
    // resource type has a loader.
    EnsureCatAssetLoaders();
}
