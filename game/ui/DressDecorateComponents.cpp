#include "DressDecorateComponents.h"

#include "DecorateLabelItem.h"
#include "DecorateScrollRect.h"
#include "DressItem.h"
#include "DressLabelItem.h"
#include "DressManager.h"
#include "DressScrollItem.h"
#include "UIDecorateItem.h"
#include "UIDecoratePanel.h"
#include "UIDressPanel.h"
#include "engine/assets/ComponentFields.h"
#include "game/home/DecorateEnter.h"
#include "game/home/Decorate_Carpet.h"
#include "game/home/Decorate_Model.h"
#include "game/home/Decorate_Texture.h"
#include "game/home/Decorate_Texture_Normal.h"
#include "game/home/Decorate_Wall.h"
#include "game/home/Decorate_dress.h"

void RegisterDressDecorateComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterComponent<DressManager>();
    engine::RegisterComponent<UIDressPanel>();
    engine::RegisterComponent<DressItem>();
    engine::RegisterComponent<DressLabelItem>();
    engine::RegisterComponent<DressScrollItem>();
    engine::RegisterComponent<UIDecoratePanel>();
    engine::RegisterComponent<DecorateLabelItem>();
    engine::RegisterComponent<UIDecorateItem>();
    engine::RegisterComponent<DecorateScrollRect>();
    engine::RegisterComponent<DecorateEnter>();
    engine::RegisterComponent<Decorate_Texture>();
    engine::RegisterComponent<Decorate_Texture_Normal>();
    engine::RegisterComponent<Decorate_Model>();
    engine::RegisterComponent<Decorate_Wall>();
    engine::RegisterComponent<Decorate_Carpet>();
    engine::RegisterComponent<Decorate_dress>();
}
