/*
 * A tap shakes the cabinet and may make a cat jump; once a jump is granted, playJump makes further
 * taps do nothing, and ClearPlayJump is scheduled after kJumpLockSeconds.
 */
#include "CabinetClick.h"

#include "SceneClickTools.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldContext.h"
#include "game/cats/GameManager.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/PlayerDataManager.h"

using namespace SceneClickTools;

void CabinetClick::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void CabinetClick::OnMouseUpAsButtonHandler() {
    if (playJump) return;
    Play(animator, "Shake");
    Sound(SoundName::木柜);
    Analytics(UmengPoint::点柜子次数);
    PlayerData& record = PlayerDataManager::playerData();
    // While forced jumps are owed, the random draw is not made.
    if (record.mustTriggerJumpCabinet > 0 || Chance()) AskACatToJump();
}

void CabinetClick::AskACatToJump() {
    GameManager* house = GameManager::getInstance();
    // Leaving here spends no forced jump and sets no lock, so the next tap can try again.
    if (!house || !house->RandomCatJump()) return;
    PlayerData& record = PlayerDataManager::playerData();
    if (record.mustTriggerJumpCabinet > 0) {
        --record.mustTriggerJumpCabinet;
        PlayerDataManager::Save();
    }
    playJump = true;
    ExtendTools::SetTimeOut(this, TIMER_METHOD(this, CabinetClick, ClearPlayJump), kJumpLockSeconds);
}

void CabinetClick::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "animator", animator);
}
