#include "RegisterCareComponents.h"

#include "BathBallItem.h"
#include "BathCup.h"
#include "BathPanel.h"
#include "BatheRubbishItem.h"
#include "BottleProps.h"
#include "BubbleItem.h"
#include "BubbleStage.h"
#include "CareIconImage.h"
#include "CatAniItem.h"
#include "CatchInsectPanel.h"
#include "Drips.h"
#include "DryerItem.h"
#include "InsectController.h"
#include "InsectItem.h"
#include "MagnifierPros.h"
#include "MiniGameCatController.h"
#include "MiniGameItem.h"
#include "MiniGameManager.h"
#include "RagItem.h"
#include "RazorItem.h"
#include "ShowerNozzleItem.h"
#include "SoapDrag.h"
#include "TubClick.h"
#include "TubEffect.h"
#include "TweezersProps.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentFields.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/cats/RegisterCatComponents.h"
#include "game/ui/ShellComponents.h"

void RegisterCareComponents() {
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
    RegisterComponent<MiniGameItem>();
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
    RegisterComponent<RagItem>();
    RegisterComponent<DryerItem>();
    RegisterComponent<RazorItem>();
    RegisterComponent<Drips>();
    RegisterComponent<CatAniItem>();
    RegisterComponent<CareIconImage>();
    RegisterComponent<TubEffect>();
    RegisterComponent<SoapDrag>();
    RegisterComponent<TubClick>();
}
