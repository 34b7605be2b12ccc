/*
 * Enters the component types of the arcade games in the engine's registry, so that scene documents
 * can name them. The shared panels and buttons come first, then each game's own types. A flag
 * makes every call after the first return at once.
 */
#include "RegisterTinyGameComponents.h"

#include "BackToMain.h"
#include "TinyGameEndUI.h"
#include "TinyGameLauncher.h"
#include "TinyGameMask.h"
#include "TinyGameReviveUI.h"
#include "TinyGameTab.h"
#include "UITinyGamePanel.h"
#include "bounce/FeiTanGame.h"
#include "bounce/FeiTanPlayer.h"
#include "bounce/FeiTanStage.h"
#include "bubble/GameScreen.h"
#include "bubble/LevelScreen.h"
#include "engine/assets/ComponentFields.h"
#include "fly/FlyGame.h"
#include "fly/FlyPlayer.h"
#include "fly/FlySprite.h"
#include "fly/FlyStage.h"
#include "fly/FlyStageCollider.h"
#include "fly/FlyStageMover.h"
#include "fly/FlyTouchArea.h"
#include "jumpjump/JumpJumpGame.h"
#include "jumpup/JumpUpGame.h"
#include "jumpup/JumpUpPlayer.h"
#include "jumpup/JumpUpTapArea.h"
#include "jumpup/Stage.h"

void RegisterTinyGameComponents() {
    // Lives as long as the process, so the registrations are made once however many callers ask.
    // The test and the set are separate steps without a lock, which supposes that calls come from
    // one thread.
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
    // From here on, a new component used in a game's scene needs its own line, and its header
    // above, since the template needs the full type.
    engine::RegisterComponent<JumpJumpGame>();
    engine::RegisterComponent<FeiTanGame>();
    engine::RegisterComponent<FeiTanPlayer>();
    engine::RegisterComponent<FeiTanStage>();
    engine::RegisterComponent<FlyGame>();
    engine::RegisterComponent<FlyPlayer>();
    engine::RegisterComponent<FlySprite>();
    engine::RegisterComponent<FlyStage>();
    engine::RegisterComponent<FlyStageCollider>();
    engine::RegisterComponent<FlyStageMover>();
    engine::RegisterComponent<FlyTouchArea>();
    engine::RegisterComponent<JumpUpGame>();
    engine::RegisterComponent<JumpUpPlayer>();
    engine::RegisterComponent<JumpUpTapArea>();
    engine::RegisterComponent<Stage>();
    // These two types sit in the OrbVolley namespace and are given their document names outright;
    // renaming the classes leaves those names as they are, while changing the strings would break
    // documents that use them.
    engine::RegisterComponent<OrbVolley::LevelScreen>("LevelScreen");
    engine::RegisterComponent<OrbVolley::GameScreen>("GameScreen");
}
