/*
 * Registers the tap objects, the food components, the small scene behaviours and the layout tools
 * with the engine in a single pass. RegisterHomeComponents calls it as one of its groups, and a
 * static flag turns later calls into no-ops.
 */
#include "RegisterSceneClickComponents.h"

#include "AutoHide.h"
#include "BallonClick.h"
#include "CabinetClick.h"
#include "CoconutItem.h"
#include "Crab.h"
#include "DragManager.h"
#include "FallingClick.h"
#include "FoodController.h"
#include "FoodItem.h"
#include "GlassClick.h"
#include "Grabber.h"
#include "LookAtCamera.h"
#include "Rotate.h"
#include "SandcastleClick.h"
#include "SceneObjManager.h"
#include "ShakeItem.h"
#include "TabletUVAnimation.h"
#include "TreeClick.h"
#include "UmbrellaClick.h"
#include "WardrobeClick.h"
#include "WindowClick.h"
#include "engine/assets/ComponentFields.h"

void RegisterSceneClickComponents() {
    // The flag lives as long as the process, so the list runs once however often the house
    // registration is repeated. A type added below is therefore registered by the first call or
    // not at all.
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterComponent<CabinetClick>();
    // PhotoClick and BookClick have no header of their own in the list above; they arrive through
    // one of the others.
    engine::RegisterComponent<PhotoClick>();
    engine::RegisterComponent<BookClick>();
    engine::RegisterComponent<TreeClick>();
    engine::RegisterComponent<CoconutItem>();
    engine::RegisterComponent<BallonClick>();
    engine::RegisterComponent<GlassClick>();
    engine::RegisterComponent<UmbrellaClick>();
    engine::RegisterComponent<WardrobeClick>();
    engine::RegisterComponent<WindowClick>();
    engine::RegisterComponent<Crab>();
    engine::RegisterComponent<SandcastleClick>();
    engine::RegisterComponent<SceneObjManager>();
    engine::RegisterComponent<FoodController>();
    engine::RegisterComponent<FoodItem>();
    engine::RegisterComponent<TabletUVAnimation>();
    engine::RegisterComponent<ShakeItem>();
    engine::RegisterComponent<Rotate>();
    engine::RegisterComponent<LookAtCamera>();
    engine::RegisterComponent<AutoHide>();
    // The layout tools a developer may add to a scene while arranging it.
    engine::RegisterComponent<DragManager>();
    engine::RegisterComponent<Grabber>();
}
