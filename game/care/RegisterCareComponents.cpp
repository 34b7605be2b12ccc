/*
 * Makes the care activities' component types known to the engine, together with the groups of
 * components they are used with. It has to run before a document that names one of these types is
 * loaded.
 */
#include "RegisterCareComponents.h"

#include "BaseToothWorkThing.h"
#include "BathBallItem.h"
#include "BathCup.h"
#include "BathPanel.h"
#include "BatheRubbishItem.h"
#include "BottleProps.h"
#include "BrushDrag.h"
#include "BrushToothController.h"
#include "BubbleItem.h"
#include "BubbleStage.h"
#include "CareIconImage.h"
#include "CatAniItem.h"
#include "CatchInsectPanel.h"
#include "CoolingDownPanel.h"
#include "CurePanel.h"
#include "DragEquipment.h"
#include "Drips.h"
#include "DryerItem.h"
#include "EquipmentsAll.h"
#include "EraserCheckItem.h"
#include "GermItem.h"
#include "GermsController.h"
#include "IllItem.h"
#include "InsectController.h"
#include "InsectItem.h"
#include "MagnifierPros.h"
#include "MiniGameCatController.h"
#include "MiniGameItem.h"
#include "MiniGameManager.h"
#include "RagControl.h"
#include "RagItem.h"
#include "RazorItem.h"
#include "ShowerNozzleItem.h"
#include "SoapDrag.h"
#include "ToothMove.h"
#include "ToothPaste.h"
#include "TubClick.h"
#include "TubEffect.h"
#include "TweezersProps.h"
#include "WaterStatinsController.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentFields.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/cats/RegisterCatComponents.h"
#include "game/ui/ShellComponents.h"

void RegisterCareComponents() {
    // Lets several callers ask for the registration without repeating it. The flag is set before
    // the work starts, so a call that comes back here from one of the functions below returns at
    // once.
    static bool done = false;
    if (done) return;
    done = true;
    // The panels' and the close-up's documents name interface, model, animation, physics and cat
    // components too.
    engine::RegisterRenderComponents();
    RegisterCatComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    RegisterShellComponents();
    using engine::RegisterComponent;
    // The type itself is the argument, which is why the headers of these classes are included
    // above. A new care component needs both its include and a line in this list.
    RegisterComponent<MiniGameItem>();
    // The manager is a singleton, but its fields are read from a document like those of the other
    // components, so it is registered in the same way.
    RegisterComponent<MiniGameManager>();
    RegisterComponent<MiniGameCatController>();
    RegisterComponent<InsectController>();
    RegisterComponent<InsectItem>();
    RegisterComponent<MagnifierPros>();
    RegisterComponent<TweezersProps>();
    RegisterComponent<BottleProps>();
    RegisterComponent<CatchInsectPanel>();
    RegisterComponent<BathPanel>();
    RegisterComponent<BatheRubbishItem>();
    RegisterComponent<ShowerNozzleItem>();
    RegisterComponent<BubbleStage>();
    RegisterComponent<BubbleItem>();
    RegisterComponent<BathBallItem>();
    RegisterComponent<BathCup>();
    // RagItem, RazorItem and ShowerNozzleItem share the base BathTool, which is not on the list
    // itself: the documents name the finished tools.
    RegisterComponent<RagItem>();
    RegisterComponent<DryerItem>();
    RegisterComponent<RazorItem>();
    RegisterComponent<Drips>();
    RegisterComponent<CatAniItem>();
    RegisterComponent<CareIconImage>();
    RegisterComponent<TubEffect>();
    // The soap lies on the tub in the house and not in a panel, yet it is registered here with the
    // rest of the bath.
    RegisterComponent<SoapDrag>();
    RegisterComponent<TubClick>();
    RegisterComponent<BrushToothController>();
    RegisterComponent<BaseToothWorkThing>();
    RegisterComponent<ToothPaste>();
    RegisterComponent<ToothMove>();
    RegisterComponent<BrushDrag>();
    RegisterComponent<GermsController>();
    RegisterComponent<GermItem>();
    RegisterComponent<WaterStatinsController>();
    RegisterComponent<EraserCheckItem>();
    RegisterComponent<RagControl>();
    RegisterComponent<CurePanel>();
    RegisterComponent<IllItem>();
    RegisterComponent<CoolingDownPanel>();
    RegisterComponent<EquipmentsAll>();
    RegisterComponent<DragEquipment>();
}
