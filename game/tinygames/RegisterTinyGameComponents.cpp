#include "RegisterTinyGameComponents.h"

#include "BackToMain.h"
#include "TinyGameEndUI.h"
#include "TinyGameLauncher.h"
#include "TinyGameMask.h"
#include "TinyGameReviveUI.h"
#include "TinyGameTab.h"
#include "UITinyGamePanel.h"
#include "bubble/GameScreen.h"
#include "bubble/LevelScreen.h"
#include "engine/assets/ComponentFields.h"
#include "jumpjump/JumpJumpGame.h"

void RegisterTinyGameComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterComponent<UITinyGamePanel>();
    engine::RegisterComponent<TinyGameTab>();
    engine::RegisterComponent<TinyGameEndUI>();
    engine::RegisterComponent<TinyGameReviveUI>();
    engine::RegisterComponent<TinyGameMask>();
    engine::RegisterComponent<BackToMain>();
    engine::RegisterComponent<TinyGameLauncher>();
    engine::RegisterComponent<JumpJumpGame>();
    engine::RegisterComponent<OrbVolley::LevelScreen>("LevelScreen");
    engine::RegisterComponent<OrbVolley::GameScreen>("GameScreen");
}
