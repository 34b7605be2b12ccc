#pragma once
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/assets/FieldContext.h"
#include "game/cats/CatAnimation.h"
#include "game/cats/CatState.h"
#include "game/foundation/CatBaseInfoExcelData.h"
#include "game/foundation/CatEagerState.h"
#include "game/foundation/CatGrowState.h"
#include "game/foundation/CatNumRuleExcelData.h"
#include "game/foundation/CatSave.h"
#include "game/foundation/GameStaticData.h"
#include "game/foundation/ToyType.h"
#include "game/home/OnMouseDO.h"

namespace engine {
class Collider;
class NavMeshAgent;
}  // namespace engine
class CatAniController;
class CatSkinController;
class CatAnimationEvent;
class CatHacthSleepController;
class CatEagerCanvas;
class CatEffectController;
class CatSoundController;
class InteractableBase;
class WardrobeClick;
class GameDataManager;
#include "game/foundation/SoundName.h"

// The behaviour of one cat in the house: idling, wandering, greeting, needs that rise and fall with
// time, the need bubble, walking to and using items, coins, licking the screen, and the player's taps
// and drags. Animation, looks, sounds, effects, the bubble and the nest are the other cat components;
// the home world (GameManager) builds the cat and answers its questions about items and places.
class CatController : public OnMouseDO {
public:
    // ---- fields ----
    CatGrowState growState = CatGrowState::Kitten;
    CatState catState = CatState::Idle;
    CatEagerState eagerState = CatEagerState::NoEager;
    ToyType toyType = ToyType::Ball;
    CatAniController* aniController = nullptr;
    CatSkinController* skinController = nullptr;
    engine::Collider* catCollider = nullptr;
    engine::NavMeshAgent* mAgent = nullptr;
    CatAnimationEvent* catAnimationEvent = nullptr;
    CatHacthSleepController* hatchSleepController = nullptr;
    CatEagerCanvas* catEager = nullptr;
    CatEffectController* catEffectController = nullptr;
    CatSoundController* catSoundController = nullptr;
    CatSave* cat = nullptr;                         // the record lives in PlayerData.catData
    const CatBaseInfoExcelItem* catBase = nullptr;  // row of CatBaseInfoExcelData
    const GameStaticData* catData = nullptr;
    const CatNumRuleExcelData* catNumRule = nullptr;
    InteractableBase* currentItem = nullptr;
    float eagerTimer = 0.0f;
    bool eagerShowFlag = true;
    bool hasToyItem = false;
    float eagerPlayToyTimer = 0.0f;
    float eagerPlayToyProbability = 0.0f;
    bool stayItem = false;
    glm::vec3 dragPos{0.0f};
    int idleCount = 0;
    int maxIdleCount = 4;
    float leanScreenProbility = 0.0f;
    std::function<void()> _CatMoveCompleteAct;
    std::vector<int> eagerIndexList{1, 2, 3, 4, 5};
    std::array<int, 2> interactClips{1062, 1063};
    bool canInteract = true;
    glm::vec3 startJumpPos{2.4f, 0.0f, -1.06f};
    glm::vec3 endJumpPos{2.4f, 0.89f, -2.94f};
    bool canDrag = false;
    WardrobeClick* wardrobe = nullptr;

    // ---- called by the home world ----
    void Initialize(const GameStaticData& catData, CatSave& cat, const CatBaseInfoExcelItem& catBase);
    void SetHastPlayToy();
    void CheckCat(const std::vector<engine::Transform*>& cats);
    bool CatMoveState() const;
    bool CatJumpToCabinet();
    void CatJumpOutBathe();
    void SwitchCatStay(bool stay);
    void SetCatDress();

    // ---- called by others ----
    void SetCatBatheOut(bool jumpOut);
    void HatchOrSleepCompleted();
    void ClickEagerCanvasCallback();
    void OnAnimationEnd(CatAnimation type);
    void PlayCatSound(const std::string& clipId, float volume, int playTimes, float time);
    void PlayCatSound(SoundName audioClipName, float volume, int playTimes);
    void CloseLoopSound(SoundName clipName);
    void CloseLoopSound(const std::string& clipName);
    void EatFood();

    // ---- touch (OnMouseDO) ----
    void OnMouseDownHandler() override;
    void OnMouseDragHandler() override;
    void OnMouseUpHandler() override;
    void OnMouseUpAsButtonHandler() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // ---- small operations ----
    void SwitchAgent(bool open);
    void SwitchCatInteractState(bool interactive);
    void ClearPlayToyProbability();
    bool IsCatIdle() const;
    void SwitchNavgate(bool nav);

    // ---- behaviour steps (public so the house and tests can drive them) ----
    void CheckCatState();
    void CatSleeping();
    void SetCatTo_Idle();
    void CatThink();
    void CatAutoWalk();
    void CatWalk(const glm::vec3& pos, bool autoWalk);
    void CatRun(const glm::vec3& pos);
    void CatMoveCompleted();
    void SetAllEagerValue(int minutes);
    void SetEagerValue(int minutes, CatEagerState state);
    void CheckEagerState(CatEagerState state);
    void PlayToyEager();
    void AddEagerValue();
    bool ClearEagerState(CatEagerState state);
    bool CheckCatWilling() const;
    void CatAutoPlayWithItem();
    void PlayAnimationWithItem();
    void OnDoSthAnimationEnd();
    void LickScreen();
    void AutoPlayToy();
    void CatInteract();
    void JumpToCabinet();
    void OnSleepAnimationEnd();
    void SwitchDrag(CatState state);
    void OnCatBeClick();

    // The rule row for the current PlayerData.catNum; nullptr when the table has none.
    const CatNumRuleExcelItem* CurrentRule() const;
    // Need level of `state` (Drink..Bathe); 0 for the others.
    int EagerValue(CatEagerState state) const;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx);

private:
    bool itchyReaction_ = false;  // the itchy tap reaction runs (it reports its end as Idle)
    void FindParts();
    GameDataManager* Data();
    void ReleaseCurrentItem();
    void RefreshEagerBubble();
    void HideEagerBubble();
    bool EagerBubbleShown() const;
    void PlayAnimation(CatAnimation type, int clipId = -1, int frameIndex = 0);
    void ZeroLocalRotation();
    // Puts the cat at `position`, on the nav mesh too when its agent runs.
    void PlaceAt(const glm::vec3& position);
    glm::vec3 RandomNavPoint() const;
    void CatMoveTo(const glm::vec3& pos, bool run);
    void TryAutoPlayToy();
    void EnableEagerShow();
    void CabinetJumpDown();
    void AfterHatchEnd();
    std::vector<int>& Levels();

    GameDataManager* ownData_ = nullptr;  // used only when the house has no table service
    bool initialized_ = false;
    bool bathJumpingOut_ = false;
    engine::Handle<engine::GameObject> wardrobeTouched_;  // the object named "衣柜" under the carried cat
};
