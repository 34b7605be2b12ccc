/*
 * Registers the interface's component types with the engine, once per process. The dress,
 * decoration and tiny game components have registration functions of their own, which are called
 * from here, so one call covers the whole interface.
 */
#include "ShellComponents.h"

#include "BuyCatItem.h"
#include "ClickAniUtil.h"
#include "DailyItem.h"
#include "DressDecorateComponents.h"
#include "MButton.h"
#include "UIAddCoinPanel.h"
#include "UILeavePanel.h"
#include "UISettingsPanel.h"
#include "UIBase.h"
#include "UIButtonAnimation.h"
#include "UIBuyCatPanel.h"
#include "UIDailyRewardPanel.h"
#include "UIDragBase.h"
#include "UIIconImage.h"
#include "UIIcons.h"
#include "UIManager.h"
#include "UIMaskPanel.h"
#include "UIMiniGamePanel.h"
#include "UINormalPanel.h"
#include "UIRewardPanel.h"
#include "UISparkleEffect.h"
#include "UISuccessPanel.h"
#include "UITurnPlay.h"
#include "UITweenItem.h"
#include "engine/assets/ComponentFields.h"
#include "game/tinygames/RegisterTinyGameComponents.h"

void RegisterShellComponents() {
    // Later calls return at once. The flag is set before the work begins, so a call made from
    // inside one of the registrations below would return too.
    static bool done = false;
    if (done) return;
    done = true;
    // A component that a scene or prefab document names needs a line here or in one of the
    // registration functions called below.
    engine::RegisterComponent<UIManager>();
    engine::RegisterComponent<UIBase>();
    engine::RegisterComponent<UIMaskPanel>();
    engine::RegisterComponent<UINormalPanel>();
    engine::RegisterComponent<UIBuyCatPanel>();
    engine::RegisterComponent<BuyCatItem>();
    engine::RegisterComponent<UIAddCoinPanel>();
    engine::RegisterComponent<UIRewardPanel>();
    engine::RegisterComponent<UIDailyRewardPanel>();
    engine::RegisterComponent<DailyItem>();
    engine::RegisterComponent<UISuccessPanel>();
    engine::RegisterComponent<UIMiniGamePanel>();
    engine::RegisterComponent<UISettingsPanel>();
    engine::RegisterComponent<UILeavePanel>();
    engine::RegisterComponent<MButton>();
    engine::RegisterComponent<UIButtonAnimation>();
    engine::RegisterComponent<UITweenItem>();
    engine::RegisterComponent<UIDragBase>();
    engine::RegisterComponent<UIIconImage>();
    engine::RegisterComponent<ClickAniUtil>();
    engine::RegisterComponent<UITurnPlay>();
    engine::RegisterComponent<UISparkleEffect>();
    RegisterDressDecorateComponents();  // the house interface holds the dress and decoration panels
    // Installed along with the components, so that a caller who can build these documents can also
    // resolve the drawn cat sprites.
    UIIcons::InstallCatSpriteLoader();
    RegisterTinyGameComponents();  // the interface holds the arcade hub
}
