/*
 * Runs one cat of the house as a state machine over catState, in which animation ends, arrivals
 * and touches pick what comes next. Initialize must come first: it finds the parts and points
 * their callbacks here. After that aniController reports finished clips to OnAnimationEnd, and
 * Update watches for arrivals and lets the needs change with time. currentItem is the item the cat
 * walks to, uses or is held over; once the cat claims it, the item's currentCat points back. Idle
 * and Move are the free states, and CatThink keeps the cat going between them.
 */
#include "CatController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ICatInTub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/cats/CatAniController.h"
#include "game/cats/CatAnimationEvent.h"
#include "game/cats/CatEagerCanvas.h"
#include "game/cats/CatEffectController.h"
#include "game/cats/CatHacthSleepController.h"
#include "game/cats/CatSkinController.h"
#include "game/cats/CatSoundController.h"
#include "game/cats/GameManager.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/GameDataManager.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/SoundName.h"
#include "game/foundation/WeightRandom.h"
#include "game/home/CameraController.h"
#include "game/home/CoinManager.h"
#include "game/home/FoodController.h"
#include "game/home/GiftBox.h"
#include "game/home/InteractableBase.h"
#include "game/home/InteractableMeshItem.h"
#include "game/home/TabletUVAnimation.h"
#include "game/home/WardrobeClick.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kCabinetItemBed = 203;  // the cave bed: its own lying-down clips
constexpr int kFirstEatItem = 215;
constexpr int kHatchGiftItem = 214;
// The way into the tub has two parts: the jump ends at kBathJumpIn, and a straight move then takes
// the cat to kBathSeat.
const glm::vec3 kBathJumpIn{7.66f, 0.32f, -2.75f};
const glm::vec3 kBathSeat{7.66f, 0.32f, -2.2f};
// The z of the floor in front of the tub, where the cat starts its jump in and lands after its
// jump out.
constexpr float kBathZ = -0.5f;
constexpr float kScreenZ = 4.0f;

GameManager* House() {
    return GameManager::getInstance();
}

const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Set-up

void CatController::Initialize(const GameStaticData& data, CatSave& record,
                               const CatBaseInfoExcelItem& base) {
    // Only pointers are kept, so all three objects must outlive the cat, and what changes here
    // changes the caller's save record directly.
    catData = &data;
    cat = &record;
    catBase = &base;
    growState = static_cast<CatGrowState>(record.growState);
    FindParts();
    catNumRule = Data() ? Data()->CatNumRuleExcelData() : nullptr;
    Levels();  // a record without levels starts from its row

    if (skinController) skinController->SetCatSkinAndScale(record.Id, data.modelScaleCoefficient, true);
    if (aniController) {
        // Set before Initialize, because a controller without it makes a table service of its own.
        aniController->dataManager = Data();
        aniController->Initialize([this](CatAnimation type) { OnAnimationEnd(type); },
                                  [this](const std::string& clipId, float volume, int playTimes, float time) {
                                      PlayCatSound(clipId, volume, playTimes, time);
                                  });
    }
    if (hatchSleepController)
        hatchSleepController->Initialize(catNumRule, [this] { HatchOrSleepCompleted(); });
    if (catEager) catEager->Initialize([this] { ClickEagerCanvasCallback(); });
    if (catAnimationEvent) catAnimationEvent->eatFoodAct = [this] { EatFood(); };
    if (catSoundController) catSoundController->Initialize();
    // Until this is set, Update and OnEnable do nothing. The calls below start clips and timers
    // whose ends come back through the callbacks above, so they have to stay last.
    initialized_ = true;

    CheckCatState();
    AutoPlayToy();
    SetCatDress();
}

// Fills only the parts that are still null, so references read by ReadFields win. Collider and
// agent are looked for on the cat's own object, the rest among its children. A part that isn't
// found stays null, which is why its users test for it.
void CatController::FindParts() {
    engine::GameObject* self = gameObject();
    if (!aniController) aniController = self->GetComponentInChildren<CatAniController>(true);
    if (!skinController) skinController = self->GetComponentInChildren<CatSkinController>(true);
    if (!catCollider) catCollider = self->GetComponent<engine::Collider>();
    if (!mAgent) mAgent = self->GetComponent<engine::NavMeshAgent>();
    if (!catAnimationEvent) catAnimationEvent = self->GetComponentInChildren<CatAnimationEvent>(true);
    if (!hatchSleepController)
        hatchSleepController = self->GetComponentInChildren<CatHacthSleepController>(true);
    if (!catEager) catEager = self->GetComponentInChildren<CatEagerCanvas>(true);
    if (!catEffectController) catEffectController = self->GetComponentInChildren<CatEffectController>(true);
    if (!catSoundController) catSoundController = self->GetComponentInChildren<CatSoundController>(true);
}

// Prefers the house's shared tables. Without them it takes a service on its own object, or adds
// one, and remembers it in ownData_. The house is asked again on each call, so a shared service
// that turns up later takes over.
GameDataManager* CatController::Data() {
    if (GameManager* house = House(); house && house->dataManager) return house->dataManager;
    if (!ownData_) ownData_ = GetComponent<GameDataManager>();
    if (!ownData_) ownData_ = gameObject()->AddComponent<GameDataManager>();
    return ownData_;
}

// Looked up at each use instead of being kept, since the row depends on catNum, which can change
// while the cat lives. The result is null without a table, so callers test it.
const CatNumRuleExcelItem* CatController::CurrentRule() const {
    return catNumRule ? catNumRule->RowFor(PlayerDataManager::playerData().catNum) : nullptr;
}

// Returns a reference into the save record, so writes through it are what gets saved. A record
// without levels copies those of its base row, and a short list is filled up with zeros: with a
// count of 4, {700, 300} becomes {700, 300, 0, 0}. With a record set, a caller may index any need
// below kNeedLevelCount.
std::vector<int>& CatController::Levels() {
    static std::vector<int> none;
    if (!cat) return none;
    if (!cat->EagerValues) cat->EagerValues = catBase ? catBase->InitialEagerValues : std::vector<int>{};
    if (cat->EagerValues->size() < static_cast<size_t>(kNeedLevelCount))
        cat->EagerValues->resize(static_cast<size_t>(kNeedLevelCount), 0);
    return *cat->EagerValues;
}

// Needs start at 1 in the enum and at 0 in the list: state 3 reads slot 2, and state 0 gives k =
// -1 and so the answer 0. Unlike Levels it fills nothing in, which lets const methods call it.
int CatController::EagerValue(CatEagerState state) const {
    int k = static_cast<int>(state) - 1;
    if (!cat || !cat->EagerValues || k < 0 || k >= static_cast<int>(cat->EagerValues->size())) return 0;
    return (*cat->EagerValues)[static_cast<size_t>(k)];
}

void CatController::SetHastPlayToy() {
    hasToyItem = true;
}

void CatController::SetCatDress() {
    if (!cat || !skinController) return;
    const CatDressExcelData* dresses = House() ? House()->GetDressInfo() : nullptr;
    // An id of -1 means that nothing is worn in that place; the name is then empty and the part is
    // switched off by the second argument.
    auto nameOf = [&](int id) -> std::string {
        if (id == -1 || !dresses) return {};
        const auto* row = dresses->GetExcelItem(id);
        return row ? row->DressName : std::string();
    };
    skinController->SwitchHat(nameOf(cat->hatId), cat->hatId != -1);
    skinController->SwitchGlasses(nameOf(cat->glassesId), cat->glassesId != -1);
    skinController->SwitchBackpack(nameOf(cat->backpackId), cat->backpackId != -1);
}

// ---------------------------------------------------------------------------------------------------
// Small operations

void CatController::SwitchAgent(bool open) {
    if (mAgent) mAgent->SetEnabled(open);
}

void CatController::SwitchCatInteractState(bool interactive) {
    if (catCollider) catCollider->SetEnabled(interactive);
}

void CatController::ClearPlayToyProbability() {
    eagerPlayToyTimer = 0.0f;
    eagerPlayToyProbability = 0.0f;
}

// A cat running to the cabinet or to the screen is in Move as well, but _CatMoveCompleteAct shows
// that it has an errand, so it doesn't count as free.
bool CatController::IsCatIdle() const {
    return (catState == CatState::Idle || catState == CatState::Move) && !_CatMoveCompleteAct;
}

// True for a plain stroll: not on the way to an item, and not in the pause after a greeting.
bool CatController::CatMoveState() const {
    return canInteract && catState == CatState::Move && !currentItem;
}

void CatController::SwitchNavgate(bool nav) {
    // A disabled agent is left alone here, so code that wants both must enable the agent first and
    // set its motion afterwards, as OnDoSthAnimationEnd does.
    if (!mAgent || !mAgent->enabled()) return;
    mAgent->isStopped = !nav;
    // Clearing the velocity too keeps the cat from gliding on under a standing clip.
    if (!nav) mAgent->SetVelocity(glm::vec3(0.0f));
}

void CatController::PlayCatSound(const std::string& clipId, float volume, int playTimes, float time) {
    if (catSoundController) catSoundController->PlaySound(clipId, volume, playTimes, time);
}

void CatController::PlayCatSound(SoundName audioClipName, float volume, int playTimes) {
    if (catSoundController) catSoundController->PlaySound(audioClipName, volume, playTimes);
}

void CatController::CloseLoopSound(SoundName clipName) {
    if (catSoundController) catSoundController->CloseLoopSound(clipName);
}

void CatController::CloseLoopSound(const std::string& clipName) {
    if (catSoundController) catSoundController->CloseLoopSound(clipName);
}

void CatController::ReleaseCurrentItem() {
    // currentItem may be an item the cat is only held over while another cat uses it; the test
    // keeps that other cat's claim intact.
    if (currentItem && currentItem->currentCat.Get() == this) currentItem->currentCat = nullptr;
    currentItem = nullptr;
}

void CatController::RefreshEagerBubble() {
    if (catEager) catEager->SwitchEagerState(eagerState, toyType);
}

void CatController::HideEagerBubble() {
    if (catEager) catEager->SwitchEagerState(false);
}

bool CatController::EagerBubbleShown() const {
    return catEager && catEager->GetEagerLabelState();
}

void CatController::PlayAnimation(CatAnimation type, int clipId, int frameIndex) {
    if (aniController) aniController->PlayCatAnimation(type, clipId, frameIndex);
}

void CatController::ZeroLocalRotation() {
    transform().localRotation = kNoRotation;
}

void CatController::PlaceAt(const glm::vec3& position) {
    transform().SetPosition(position);
    // An agent keeps a position of its own. Warp moves it along, so that the cat doesn't go on
    // from the old place.
    if (mAgent && mAgent->isActiveAndEnabled()) mAgent->Warp(position);
}

// ---------------------------------------------------------------------------------------------------
// State on creation

void CatController::CheckCatState() {
    if (!cat) return;
    // Sleep also stands for a hatching cat. SetCatTo_Idle replaces it when the cat is awake or has
    // slept long enough, and the agent is switched on below by that result.
    catState = CatState::Sleep;
    if (cat->Hatching) {
        PlayAnimation(CatAnimation::Hatch);
    } else if (cat->Sleeping) {
        CatSleeping();
    } else {
        engine::DateTime now = engine::WallClock::Now();
        if (cat->lastEagerDt.empty()) cat->lastEagerDt = now.ToMinuteString();
        // The time away is made up in one step of whole minutes: 10:00 saved and 12:30 now give
        // 9000 / 60 = 150, and each need then changes by 150 times its rate per minute.
        auto last = engine::DateTime::Parse(cat->lastEagerDt);
        int64_t minutes = 0;
        if (!last) {
            engine::Log::Warning("cat " + std::to_string(cat->Id) + ": lastEagerDt \"" + cat->lastEagerDt +
                                 "\" is not a time; the needs start from now");
        } else {
            // A clock set back gives no negative time away.
            minutes = std::max<int64_t>(0, now.SecondsSince(*last) / 60);
        }
        // The cap makes the cast to int fit; SetEagerValue multiplies in 64 bits and clamps the
        // level afterwards.
        SetAllEagerValue(static_cast<int>(std::min<int64_t>(minutes, 100000000)));
        // Comes after the needs, because the idle clip is drawn from the list for eagerState,
        // which the line above may just have set.
        SetCatTo_Idle();
    }
    SwitchAgent(catState == CatState::Idle);
    // Read after the branches, since CatSleeping clears Sleeping for a cat whose time has run out,
    // and that cat must be touchable.
    SwitchCatInteractState(!cat->Hatching && !cat->Sleeping);
    if (hatchSleepController && catBase) hatchSleepController->SwitchHatchOrSleepState(*cat, *catBase);
}

void CatController::CatSleeping() {
    // A sleep that has already run out ends here without a waking clip, and the cat goes straight
    // to idling.
    if (CatHacthSleepController::SleepSecondsLeft(*cat) <= 0) {
        cat->Sleeping = false;
        SetCatTo_Idle();
        return;
    }
    catState = CatState::Sleep;
    SceneItem* bed = House() ? House()->GetFreeItemByEager(CatEagerState::Sleep, this) : nullptr;
    currentItem = dynamic_cast<InteractableBase*>(bed);
    if (!currentItem) {
        // More sleepers than free beds: this one sleeps where it stands.
        PlayAnimation(CatAnimation::SleepSituStay);
        return;
    }
    // Marks the bed as taken: CheckCatWilling turns down an item whose currentCat is another cat.
    currentItem->currentCat = this;
    transform().SetPosition(currentItem->transform().position());
    transform().SetRotation(currentItem->transform().rotation());
    // The Stay states skip the lying down. Its clip would report its end to OnSleepAnimationEnd,
    // which would record a new sleep in place of the one still running.
    PlayAnimation(currentItem->itemId == kCabinetItemBed ? CatAnimation::SleepBedCellStay
                                                         : CatAnimation::SleepBedDonutStay);
}

// ---------------------------------------------------------------------------------------------------
// Idling and walking

void CatController::SetCatTo_Idle() {
    // Draws a weighted clip for the present need. The end of that clip comes back through
    // OnAnimationEnd to CatThink, which calls this again or sends the cat walking, so a cat that
    // started no clip here would have nothing to wake it.
    catState = CatState::Idle;
    GameDataManager* data = Data();
    auto list = data ? data->GetIdleWeightList(eagerState) : std::vector<IdleClipWeightRandom>{};
    auto picked = WeightRandom::GetRandomList(list, 1);
    if (!cat || !cat->Hatching) {
        if (picked.empty()) {
            if (aniController) aniController->PlayCatAnimation(2.0f);  // no idle table: plain idle
        } else {
            const IdleClipWeightRandom& e = picked.front();
            // A count range other than (0, 0) means an action clip repeated a drawn number of
            // times; with (0, 0) the cat idles plainly for a time drawn from timeVec.
            if (e.numVec.x + e.numVec.y != 0) {
                if (aniController)
                    aniController->PlayCatAnimation(e.clipId, ExtendTools::RandomInt(e.numVec));
            } else if (aniController) {
                aniController->PlayCatAnimation(ExtendTools::RandomFloat(e.timeVec));
            }
        }
    }
    // Going idle gives up the walk. The stored arrival action goes with it, or JumpToCabinet or
    // LickScreen could fire at the end of some later, unrelated walk.
    SwitchNavgate(false);
    _CatMoveCompleteAct = nullptr;
}

void CatController::CatThink() {
    ZeroLocalRotation();
    // An end report can come in after the cat was picked up, put to bed or held still; such a cat
    // must not be sent walking.
    if (catState != CatState::Idle && catState != CatState::Move) return;
    // After maxIdleCount idles without a walk, a walk is forced. With 3, three draws that fall on
    // idling raise idleCount to 3, and the next call sets it to 0 and walks. A walk drawn earlier
    // resets the count as well, in CatAutoWalk.
    if (idleCount < maxIdleCount) {
        GameDataManager* data = Data();
        auto list =
            data ? data->GetNavWeight(eagerState == CatEagerState::NoEager) : std::vector<BaseWeightRandom>{};
        auto picked = WeightRandom::GetRandomList(list, 1);
        if (!picked.empty() && picked.front().Navgate) {
            CatAutoWalk();
        } else {
            SetCatTo_Idle();
            idleCount += 1;
        }
    } else {
        idleCount = 0;
        CatWalk(RandomNavPoint(), false);
    }
}

// Without a house the cat's own position is returned, so a walk ends where it began.
glm::vec3 CatController::RandomNavPoint() const {
    if (GameManager* house = House(); house && cat) return house->GetRandowNavPoint(cat->Id);
    return transform().position();
}

void CatController::CatAutoWalk() {
    CatWalk(RandomNavPoint(), false);
    idleCount = 0;
}

// Picks the pace, then leaves the movement to CatMoveTo. A cat with its bubble up walks. With
// autoWalk, used for going to an item, it walks up to a distance of 1 and runs beyond: 0.8 is
// walked, 3 is run. Otherwise it walks in about 7 of 10 cases.
void CatController::CatWalk(const glm::vec3& pos, bool autoWalk) {
    catState = CatState::Move;
    bool walk;
    if (EagerBubbleShown())
        walk = true;
    else if (autoWalk)
        walk = glm::distance(pos, transform().position()) <= 1.0f;
    else
        walk = ExtendTools::RandomFloat(0.0f, 1.0f) < 0.7f;
    CatMoveTo(pos, !walk);
}

void CatController::CatRun(const glm::vec3& pos) {
    catState = CatState::Move;
    CatMoveTo(pos, true);
}

void CatController::CatMoveTo(const glm::vec3& pos, bool run) {
    if (run) {
        if (mAgent) mAgent->speed = catData ? catData->catRunSpeed : 3.0f;
        PlayAnimation(CatAnimation::Run);
        // The count of -1 goes with a looping sound, which CatMoveCompleted closes on arrival.
        PlayCatSound(SoundName::跑步, 0.8f, -1);
    } else {
        if (mAgent) mAgent->speed = catData ? catData->catWalkSpeed : 0.6f;
        PlayAnimation(CatAnimation::Walk);
    }
    // Standing cats have isStopped set, so without this the agent would take the destination and
    // stay where it is.
    SwitchNavgate(true);
    if (mAgent && mAgent->isActiveAndEnabled()) mAgent->SetDestination(pos);
}

void CatController::Update() {
    if (!initialized_ || !cat) return;
    // While the path is still being worked out, the remaining distance says nothing about the new
    // goal and could pass for an arrival.
    if (catState == CatState::Move && mAgent && mAgent->isActiveAndEnabled() && !mAgent->pathPending() &&
        mAgent->remainingDistance() < mAgent->stoppingDistance)
        CatMoveCompleted();
    // Needs stand still while the cat hatches or sleeps; the arrival test above doesn't depend on
    // that.
    if (cat->Hatching || cat->Sleeping) return;

    eagerTimer += engine::Time::deltaTime();
    if (catData && eagerTimer >= catData->catEagerCheckInterval) {
        // Each interval counts as one minute of need, however many seconds catEagerCheckInterval
        // has.
        eagerTimer = 0.0f;
        SetAllEagerValue(1);
    }
    if (!hasToyItem || eagerState != CatEagerState::NoEager) return;
    eagerPlayToyTimer += engine::Time::deltaTime();
    // The interval is in minutes: 2 gives a try after 120 s. Only time without a need is counted,
    // because of the return above.
    if (catBase && eagerPlayToyTimer >= catBase->EagerPlayToyInterval * 60.0f) {
        eagerPlayToyTimer = 0.0f;
        PlayToyEager();
    }
}

// An item comes first, then a stored action, and only a cat with neither thinks about what to do
// next. Idle is set before the choice because CatThink ignores a cat in other states than Idle and
// Move.
void CatController::CatMoveCompleted() {
    catState = CatState::Idle;
    CloseLoopSound(SoundName::跑步);
    if (currentItem) {
        PlayAnimationWithItem();
    } else if (_CatMoveCompleteAct) {
        // Taken out and cleared before the call: the action may store a new one, which clearing
        // afterwards would wipe, and it mustn't be emptied while it runs.
        auto act = std::move(_CatMoveCompleteAct);
        _CatMoveCompleteAct = nullptr;
        act();
    } else {
        CatThink();
    }
}

// ---------------------------------------------------------------------------------------------------
// Needs

void CatController::SetAllEagerValue(int minutes) {
    // The first need that meets its condition takes eagerState and shuts the others out, so the
    // order is shuffled each time to give no need a standing advantage.
    eagerIndexList = ExtendTools::RandomSortList(eagerIndexList);
    for (int need : std::vector<int>(eagerIndexList))
        SetEagerValue(minutes, static_cast<CatEagerState>(need));
}

void CatController::SetEagerValue(int minutes, CatEagerState state) {
    int k = static_cast<int>(state) - 1;
    const CatNumRuleExcelItem* rule = CurrentRule();
    if (!cat || !catBase || !rule || k < 0 || k >= kNeedLevelCount) return;
    if (static_cast<int>(rule->PerMinChangeValue.size()) <= k ||
        static_cast<int>(catBase->MaxEagerValues.size()) <= k) {
        engine::Log::Error("cat " + std::to_string(cat->Id) + ": the need tables have no column for need " +
                           std::to_string(k + 1));
        return;
    }
    auto& levels = Levels();
    // With a level of 800 and a rate of -2, 150 minutes give 800 - 300 = 500; from 200 the sum of
    // -100 is clamped to 0. The 64-bit product matters after a long absence, as 100000000 minutes
    // times -30 doesn't fit an int.
    int64_t changed = int64_t{levels[static_cast<size_t>(k)]} +
                      int64_t{rule->PerMinChangeValue[static_cast<size_t>(k)]} * int64_t{minutes};
    levels[static_cast<size_t>(k)] =
        static_cast<int>(std::clamp<int64_t>(changed, 0, catBase->MaxEagerValues[static_cast<size_t>(k)]));
    // Moves the saved time along with the level, so that the next CheckCatState counts only the
    // minutes since this change.
    cat->lastEagerDt = engine::WallClock::Now().ToMinuteString();
    CheckEagerState(state);
}

void CatController::CheckEagerState(CatEagerState state) {
    // One need at a time: nothing new comes up while another is on, or before EnableEagerShow has
    // ended the pause after the last one.
    if (!eagerShowFlag || eagerState != CatEagerState::NoEager) return;
    int k = static_cast<int>(state) - 1;
    if (!catData || k < 0 || k >= static_cast<int>(catData->eagerTriggerThreshold.size())) return;
    if (EagerValue(state) != catData->eagerTriggerThreshold[static_cast<size_t>(k)]) return;
    // A need is not raised unless the house has an item that could answer it.
    if (!House() || !House()->HasItem(state)) return;
    eagerState = state;
    eagerShowFlag = false;
    if (catState == CatState::DoSth || catState == CatState::Bathe) return;  // shown when the use ends
    if (catEager) catEager->SwitchEagerState(state, toyType);
    if (state == CatEagerState::Bathe && catEffectController) catEffectController->SwitchDirtyEffect(true);
}

void CatController::PlayToyEager() {
    if (!catBase) return;
    // The chance grows with each failed try. With a step of 0.25 the tries stand at 0.25, 0.5,
    // 0.75 and 1, so the fourth is sure to succeed; success sets it back to 0.
    eagerPlayToyProbability += catBase->EagerPlayToyProbability;
    if (ExtendTools::RandomFloat(0.0f, 1.0f) > eagerPlayToyProbability) return;
    ClearPlayToyProbability();
    auto toys = House() ? House()->GetPlayToyItems() : std::vector<SceneItem*>{};
    if (toys.empty()) return;
    SceneItem* toy = toys[static_cast<size_t>(ExtendTools::RandomInt(0, static_cast<int>(toys.size())))];
    eagerState = CatEagerState::PlayToy;
    // Remembered beside the need, because the bubble shows this kind of toy, a tap on the bubble
    // looks for it, and OnDoSthAnimationEnd compares the used toy with it.
    toyType = toy->GetToyType();
    if (catEager) catEager->SwitchEagerState(CatEagerState::PlayToy, toyType);
}

// Changes the level of the need that currentItem serves. Toilet, sleep and bath go to 0, while
// food and drink add a portion up to the maximum: 450 plus 300 gives 750, but 900 plus 300 stops
// at a maximum of 1000. Toys have no level to change here. The need itself, eagerState, is left
// for ClearEagerState.
void CatController::AddEagerValue() {
    if (!currentItem || !catBase) return;
    CatEagerState need = currentItem->GetEagerType();
    int k = static_cast<int>(need) - 1;
    if (k < 0 || k >= kNeedLevelCount) return;
    auto& levels = Levels();
    int maximum = static_cast<int>(catBase->MaxEagerValues.size()) > k
                      ? catBase->MaxEagerValues[static_cast<size_t>(k)]
                      : 0;
    const CatNumRuleExcelItem* rule = CurrentRule();
    int& level = levels[static_cast<size_t>(k)];
    switch (need) {
        case CatEagerState::Toilet:
        case CatEagerState::Sleep:
        case CatEagerState::Bathe:
            level = 0;
            break;
        case CatEagerState::Eat:
            if (rule) level = std::clamp(level + rule->PerFeedAdd, 0, maximum);
            break;
        case CatEagerState::Drink:
            if (rule) level = std::clamp(level + rule->PerDrinkAdd, 0, maximum);
            break;
        default:
            break;
    }
}

// Returns whether the finished use answered the need the cat had. Coins are played for other uses
// than the bath either way, with cleared telling the two cases apart, so currentItem must still be
// set when this is called.
bool CatController::ClearEagerState(CatEagerState state) {
    bool cleared = state == eagerState;
    if (state != CatEagerState::Bathe)
        if (CoinManager* coins = CoinManager::getInstance()) coins->PlayCoinAnimation(currentItem, cleared);
    if (!cleared) return false;
    eagerState = CatEagerState::NoEager;
    PlayerData& player = PlayerDataManager::playerData();
    // Runs once per player, at the first answered need while firshDrink is set. It lifts the
    // pause, asks for the new item and offers the eating need at once; the item comes first
    // because CheckEagerState raises no need the house can't serve.
    if (player.firshDrink) {
        player.firshDrink = false;
        eagerShowFlag = true;
        if (GameManager* house = House()) house->GenerateNewItem(kFirstEatItem);
        PlayerDataManager::Save();
        CheckEagerState(CatEagerState::Eat);
    }
    const CatNumRuleExcelItem* rule = CurrentRule();
    // Timers are found by their text name, which has to match the method given to TIMER_METHOD:
    // rename one and the other must follow. Dropping the old timer first keeps a single pause
    // running, of EagerCD seconds.
    ExtendTools::UnsetTimeOut(this, "EnableEagerShow");
    ExtendTools::SetTimeOut(this, TIMER_METHOD(this, CatController, EnableEagerShow),
                            rule ? static_cast<float>(rule->EagerCD) : 0.0f);
    return true;
}

void CatController::EnableEagerShow() {
    eagerShowFlag = true;
}

// Decides whether the cat accepts currentItem when dropped on it, and how the item is highlighted
// beforehand. A cat that needs the toilet won't drink and the reverse, and eating and sleeping
// exclude each other in the same way. Food and drink are also refused when the level is above 500:
// 500 is accepted, 501 is not.
bool CatController::CheckCatWilling() const {
    if (!currentItem) return false;
    if (CatController* other = currentItem->currentCat.Get(); other && other != this) return false;
    switch (currentItem->GetEagerType()) {
        case CatEagerState::Drink:
            return eagerState != CatEagerState::Toilet && EagerValue(CatEagerState::Drink) <= 500;
        case CatEagerState::Eat:
            return eagerState != CatEagerState::Sleep && EagerValue(CatEagerState::Eat) <= 500;
        case CatEagerState::Toilet:
            return eagerState != CatEagerState::Drink;
        case CatEagerState::Sleep:
            return eagerState != CatEagerState::Eat;
        default:
            return true;
    }
}

// ---------------------------------------------------------------------------------------------------
// Using items

void CatController::ClickEagerCanvasCallback() {
    GameManager* house = House();
    SceneItem* found = nullptr;
    if (house) {
        if (eagerState == CatEagerState::PlayToy)
            found = house->GetPlayItemByType(toyType);
        else
            found = house->GetFreeItemByEager(eagerState, this);
    }
    auto* item = dynamic_cast<InteractableBase*>(found);
    // Nothing to use: the cat refuses. The end of the Refuse clip brings the bubble back, since
    // the need still stands, starts idling and makes the cat touchable again.
    if (!item) {
        SwitchNavgate(false);
        SwitchCatInteractState(false);
        HideEagerBubble();
        ZeroLocalRotation();
        PlayAnimation(CatAnimation::Refuse);
        return;
    }
    // The old item is freed before the new one is claimed; otherwise it would go on naming this
    // cat and count as taken.
    ReleaseCurrentItem();
    currentItem = item;
    item->currentCat = this;
    HideEagerBubble();
    // A boxed item is unpacked first and the cat sets off from the callback. By then the cat may
    // be gone or have lost the item, so the handle and currentItem are both tested again.
    if (GiftBox* box = item->giftBox.Get()) {
        engine::Handle<CatController> self(this);
        box->OpenGiftBox([self] {
            if (CatController* c = self.Get(); c && c->currentItem) c->CatAutoPlayWithItem();
        });
    } else {
        CatAutoPlayWithItem();
    }
}

// Starts only the walk. On arrival CatMoveCompleted finds currentItem set and calls
// PlayAnimationWithItem.
void CatController::CatAutoPlayWithItem() {
    if (!currentItem) return;
    glm::vec3 destination = currentItem->transform().position();
    // The cat can't walk into the tub, so it goes to the floor in front of it, at the tub's x.
    if (currentItem->GetEagerType() == CatEagerState::Bathe) destination = {destination.x, 0.0f, kBathZ};
    CatWalk(destination, true);
}

void CatController::PlayAnimationWithItem() {
    if (!currentItem) return;
    // The cat is now placed on the item by hand and by tweens, which an active agent would work
    // against. OnDoSthAnimationEnd switches it on again.
    SwitchAgent(false);
    SwitchNavgate(false);
    SwitchCatInteractState(false);
    transform().SetPosition(currentItem->transform().position());
    const ClipCorrespondenceExcelItem* clip = currentItem->GetInteractableItemClipInfo();
    // Without a row, -1 keeps the clip the state already has, from frame 0.
    int clipId = clip ? clip->ClipId : -1;
    int startFrame = clip ? clip->StartFrame : 0;
    switch (currentItem->GetEagerType()) {
        case CatEagerState::Sleep:
            transform().SetRotation(currentItem->transform().rotation());
            catState = CatState::Sleep;
            PlayAnimation(currentItem->itemId == kCabinetItemBed ? CatAnimation::SleepBedCell
                                                                 : CatAnimation::SleepBedDonut,
                          clipId, startFrame);
            break;
        case CatEagerState::Bathe: {
            catState = CatState::Bathe;
            PlayAnimation(CatAnimation::Bathe, clipId, startFrame);
            glm::vec3 itemPos = currentItem->transform().position();
            // Replaces the position set above: the bath starts on the floor in front of the tub,
            // not at the item itself.
            transform().SetPosition({itemPos.x, 0.0f, kBathZ});
            transform().SetRotation(kNoRotation);
            // The clip's length is shared out 60 to 40 between jump and move, so both end with the
            // clip: 2 s give 1.2 s and 0.8 s. Without a clip of its own the way in takes 1 s.
            float L = aniController && clipId != -1 ? aniController->GetClipLength(clipId) : 1.0f;
            engine::Handle<CatController> self(this);
            auto jump = engine::Sequence::Create();
            jump.Append(engine::Tweens::DOJump(transform(), kBathJumpIn, 0.8f, 1, L * 0.6f));
            jump.AppendCallback([self] {
                // The two sounds with a count of -1 go on until CatJumpOutBathe or SwitchCatStay
                // closes them.
                if (CatController* c = self.Get()) {
                    c->PlayCatSound(SoundName::洗澡跳入, 1.0f, 1);
                    c->PlayCatSound(SoundName::洗澡泡泡出来时, 1.0f, -1);
                    c->PlayCatSound(SoundName::洗澡, 1.0f, -1);
                }
            });
            jump.Append(engine::Tweens::DOMove(transform(), kBathSeat, L * 0.4f));
            // The target is what lets Tweens::Kill(&transform()) find this sequence in
            // CatJumpOutBathe and OnDestroy.
            jump.SetTarget(&transform());
            // Arms the way out now, so that a cat whose soap is not touched still leaves the tub.
            SetCatBatheOut(true);
            break;
        }
        default:
            transform().SetRotation(currentItem->transform().rotation());
            catState = CatState::DoSth;
            PlayAnimation(CatAnimation::DoSth, clipId, startFrame);
            break;
    }
    HideEagerBubble();
    if (catEffectController) catEffectController->SwitchDirtyEffect(false);
    currentItem->PlayAnimation();
    if (currentItem->GetToyType() == ToyType::Tablet)
        if (auto* screen = currentItem->gameObject()->GetComponentInChildren<TabletUVAnimation>())
            screen->PlayUVAnimation();
    // The level changes when the use starts, the need only when it ends, in ClearEagerState.
    AddEagerValue();
}

// The common end of using an item, waking up and leaving the bath; SwitchCatStay also calls it to
// cut a use short. It clears the need, frees the item and sends the cat off, strolling or to the
// screen.
void CatController::OnDoSthAnimationEnd() {
    catState = CatState::Idle;
    SwitchAgent(true);
    SwitchNavgate(false);
    bathJumpingOut_ = false;
    bool cleared = false;
    if (currentItem) {
        CatEagerState state = currentItem->GetEagerType();
        // Must come before ReleaseCurrentItem, because the coins, the food and the toy test below
        // still need currentItem.
        cleared = ClearEagerState(state);
        if (state == CatEagerState::Eat)
            if (FoodController* food = currentItem->gameObject()->GetComponentInChildren<FoodController>())
                food->ShowFood();
        if (state == CatEagerState::PlayToy && currentItem->GetToyType() == toyType)
            ClearPlayToyProbability();
        ReleaseCurrentItem();
    }
    // Only a use that answered the need, with showBuyCat set, can lead to the screen. Each cleared
    // need that doesn't lead there adds 0.2, so from 0.2 the chance goes to 0.4 and 0.6, until
    // LickScreen sets it back.
    if (cleared && PlayerDataManager::playerData().showBuyCat &&
        leanScreenProbility > ExtendTools::RandomFloat(0.0f, 1.0f)) {
        glm::vec3 p = transform().position();
        CatRun({p.x, p.y, kScreenZ});
        _CatMoveCompleteAct = [this] { LickScreen(); };
    } else {
        CatWalk(RandomNavPoint(), false);
        if (cleared) leanScreenProbility += 0.2f;
    }
    // CheckEagerState holds back the bubble and the dirt of a need that comes up during a use or a
    // bath; both are shown now.
    RefreshEagerBubble();
    if (catEffectController) catEffectController->SwitchDirtyEffect(eagerState == CatEagerState::Bathe);
}

void CatController::LickScreen() {
    leanScreenProbility = 0.2f;
    // Not touchable until the LeanScreen clip reports its end; OnAnimationEnd then ends the love
    // effect, sends the cat walking and allows touches again.
    SwitchCatInteractState(false);
    transform().SetRotation(kNoRotation);
    if (aniController) aniController->PlayCatLeanScreen();
    if (catEffectController) catEffectController->SwitchLoveEffect(true);
}

// Runs from an event inside the eat clip, so it checks that the cat still has an item and that the
// item is for eating.
void CatController::EatFood() {
    if (!currentItem || currentItem->GetEagerType() != CatEagerState::Eat) return;
    if (FoodController* food = currentItem->gameObject()->GetComponentInChildren<FoodController>())
        food->PlayEatFood();
}

// Arms one attempt after a time drawn from PlayToyCD. TryAutoPlayToy arms the next one whatever
// its own result, so the chain goes on until OnDisable drops the timers, and OnEnable starts it
// again.
void CatController::AutoPlayToy() {
    const CatNumRuleExcelItem* rule = CurrentRule();
    if (!rule) return;
    ExtendTools::UnsetTimeOut(this, "TryAutoPlayToy");
    ExtendTools::SetTimeOut(this, TIMER_METHOD(this, CatController, TryAutoPlayToy),
                            static_cast<float>(ExtendTools::RandomInt(rule->PlayToyCD)));
}

void CatController::TryAutoPlayToy() {
    GameManager* house = House();
    bool toysExist = house && !house->GetPlayToyItems().empty();
    // Even with toys in the house and the cat free, about half the attempts are passed over.
    if (!currentItem && toysExist && IsCatIdle() && ExtendTools::RandomFloat(0.0f, 1.0f) >= 0.5f) {
        if (auto* toy = dynamic_cast<InteractableBase*>(house->GetRandomToy())) {
            currentItem = toy;
            toy->currentCat = this;
            CatAutoPlayWithItem();
        }
    }
    AutoPlayToy();
}

// ---------------------------------------------------------------------------------------------------
// Greeting

void CatController::CheckCat(const std::vector<engine::Transform*>& cats) {
    if (!catData) return;
    const engine::Transform& self = transform();
    float c = self.localEulerAngles().y;
    glm::vec3 here = self.position();
    for (engine::Transform* t : cats) {
        if (!t || t == &self) continue;
        float b = t->localEulerAngles().y;
        float d = glm::distance(t->position(), here);
        // Two cats turned towards each other along x have headings that add up to about 360: 90
        // and 270 differ by 0 and pass, while 90 and 80 differ by 190 and are skipped.
        if (std::abs(b + c - 360.0f) > catData->catInteractAngles || d > catData->catInteractDistance)
            continue;
        float x = t->position().x;
        // Back to back gives the same sum, so the side decides. With this cat at x 0 and heading
        // 90, another at x 1 heading 270 is greeted, but at x -1 it is not.
        if ((x > here.x && b > 180.0f && c < 180.0f) || (x < here.x && b < 180.0f && c > 180.0f)) {
            CatInteract();
            return;
        }
    }
}

void CatController::CatInteract() {
    SwitchNavgate(false);
    if (aniController)
        aniController->PlayInteractAnimation(
            interactClips[static_cast<size_t>(ExtendTools::RandomInt(0, 2))]);
    // Keeps CatMoveState false until the timer runs out, which spaces the greetings. The walk goes
    // on sooner, when the Interactive clip ends.
    canInteract = false;
    ExtendTools::SetTimeOut(this, TimerAction("EnableInteract", [this] { canInteract = true; }),
                            catData ? catData->catInteractColdTime : 30.0f);
}

// ---------------------------------------------------------------------------------------------------
// Cabinet

bool CatController::CatJumpToCabinet() {
    // A busy cat is left as it is and the caller gets false. Otherwise the cat runs to
    // startJumpPos, and the jump itself waits in _CatMoveCompleteAct for the arrival.
    if (!IsCatIdle()) return false;
    HideEagerBubble();
    CatRun(startJumpPos);
    _CatMoveCompleteAct = [this] { JumpToCabinet(); };
    return true;
}

void CatController::JumpToCabinet() {
    // Stay keeps CatThink and the arrival test in Update away from the cat while it is on the
    // cabinet.
    catState = CatState::Stay;
    SwitchAgent(false);
    SwitchCatInteractState(false);
    transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    PlayAnimation(CatAnimation::JumpUp);
    engine::Handle<CatController> self(this);
    engine::Tweens::DOJump(transform(), endJumpPos, 0.3f, 1, 0.8f).SetTarget(&transform()).OnComplete([self] {
        if (CatController* c = self.Get()) c->ZeroLocalRotation();
    });
    // Counted from the take-off: with 0.8 s in the air the cat sits for about 4.2 s. The end of
    // the JumpDown clip then switches the agent on again and starts idling.
    ExtendTools::SetTimeOut(this, TIMER_METHOD(this, CatController, CabinetJumpDown), 5.0f);
}

void CatController::CabinetJumpDown() {
    if (CoinManager* coins = CoinManager::getInstance()) coins->CoinBuilder(transform().position(), 0.2f);
    PlayAnimation(CatAnimation::JumpDown);
    engine::Tweens::DOJump(transform(), startJumpPos, 0.3f, 1, 0.8f).SetTarget(&transform());
}

// ---------------------------------------------------------------------------------------------------
// Bath

void CatController::SetCatBatheOut(bool jumpOut) {
    // With true the cat leaves by itself after 7 s. With false, when the soap is used, that timer
    // is dropped and the soaping clip plays; its end arms a new timer of 1 s in OnAnimationEnd, so
    // the cat isn't pulled out in the middle of the foam.
    if (jumpOut) {
        ExtendTools::UnsetTimeOut(this, "CatJumpOutBathe");
        ExtendTools::SetTimeOut(this, TIMER_METHOD(this, CatController, CatJumpOutBathe), 7.0f);
    } else {
        ExtendTools::UnsetTimeOut(this, "CatJumpOutBathe");
        if (aniController) aniController->PlayBathSoapAnimation();
    }
}

void CatController::CatJumpOutBathe() {
    // Only a cat in the tub jumps out, and only once (the timer and the soap may both ask).
    if (catState != CatState::Bathe || bathJumpingOut_) return;
    bathJumpingOut_ = true;
    ExtendTools::UnsetTimeOut(this, "CatJumpOutBathe");
    PlayAnimation(CatAnimation::BatheEnd);
    float L = aniController ? aniController->GetClipLength(1054) : 1.0f;
    float x = currentItem ? currentItem->transform().position().x : transform().position().x;
    // A way in that is still running would pull the cat back towards the seat during the jump out.
    engine::Tweens::Kill(&transform());
    // Lands where the jump in began, using 60 percent of the clip: 1.2 s of 2 s. The end of
    // BatheEnd then reaches OnDoSthAnimationEnd, which clears bathJumpingOut_.
    engine::Tweens::DOJump(transform(), {x, 0.0f, kBathZ}, 0.8f, 1, L * 0.6f).SetTarget(&transform());
    PlayCatSound(SoundName::洗澡跳出, 1.0f, 1);
    CloseLoopSound(SoundName::洗澡泡泡出来时);
    CloseLoopSound(SoundName::洗澡);
}

// ---------------------------------------------------------------------------------------------------
// Sleeping and hatching

void CatController::OnSleepAnimationEnd() {
    if (!cat) return;
    SwitchNavgate(false);
    // The lying-down clip is over and the sleep proper begins. Start, length and bed go into the
    // save record, so the sleep runs on by the clock while the game is closed, and CatSleeping
    // picks it up at the next start.
    cat->Sleeping = true;
    cat->startSleepDt = engine::WallClock::Now().ToString();
    cat->sleepItemId = currentItem ? currentItem->itemId : 0;
    const CatNumRuleExcelItem* rule = CurrentRule();
    cat->sleepTime = rule ? ExtendTools::RandomInt(rule->SleepTime) : 0;
    PlayerDataManager::Save();
    if (hatchSleepController && catBase) hatchSleepController->SwitchHatchOrSleepState(*cat, *catBase);
}

void CatController::HatchOrSleepCompleted() {
    if (!cat) return;
    if (cat->Hatching) {
        PlayAnimation(CatAnimation::HatchEnd);
        // The record changes as soon as the HatchEnd clip starts and is saved below, so a game
        // closed during the clip starts again with a hatched cat. The rest follows in
        // AfterHatchEnd when the clip ends.
        cat->Hatching = false;
        PlayerDataManager::playerData().showPlayGame = true;
        if (UIManager* ui = UIManager::getInstance()) ui->RefreshDressBtn();  // a cat to dress now
        // The arcade button appears with the first cat out of its nest.
        if (UIManager* ui = UIManager::getInstance()) ui->SwitchWPPlayButton(true);
    }
    if (cat->Sleeping) {
        int bed = currentItem ? currentItem->itemId : cat->sleepItemId;
        // No item means that the cat slept where it stood. Whichever waking clip plays, its end
        // leads to OnDoSthAnimationEnd.
        if (!currentItem)
            PlayAnimation(CatAnimation::SleepSituEnd);
        else
            PlayAnimation(bed == kCabinetItemBed ? CatAnimation::SleepBedCellEnd
                                                 : CatAnimation::SleepBedDonutEnd);
        cat->Sleeping = false;
    }
    PlayerDataManager::Save();
}

void CatController::AfterHatchEnd() {
    if (GameManager* house = House()) house->GenerateNewItem(kHatchGiftItem);
    // The main panel's water park button is shown here once the interface shell exists.
    CheckCatState();
    SwitchCatInteractState(true);
}

// ---------------------------------------------------------------------------------------------------
// Decoration mode

void CatController::SwitchCatStay(bool stay) {
    if (stay) {
        // A sleeping cat stays in its bed, and is skipped again when the stay ends.
        if (catState == CatState::Sleep) return;
        // Noted before catState is overwritten, because only a bath has an exit timer and looping
        // sounds to stop.
        bool wasBathing = catState == CatState::Bathe;
        catState = CatState::Stay;
        if (currentItem) {
            if (wasBathing) {
                ExtendTools::UnsetTimeOut(this, "CatJumpOutBathe");
                CloseLoopSound(SoundName::洗澡泡泡出来时);
                CloseLoopSound(SoundName::洗澡);
            }
            // Ends the use as if its clip had finished: the need it serves is cleared and the item
            // is free again.
            OnDoSthAnimationEnd();
        } else {
            // Held still: no walking on while the house is being decorated.
            SwitchNavgate(false);
            _CatMoveCompleteAct = nullptr;
        }
    } else if (catState != CatState::Sleep) {
        // Needed before CatThink, which ignores a cat in Stay.
        catState = CatState::Idle;
        CatThink();
    }
}

// ---------------------------------------------------------------------------------------------------
// Touch

void CatController::OnMouseDownHandler() {
    canDrag = true;
    // Otherwise the same finger movement would drag the camera along with the cat.
    if (GameManager* house = House(); house && house->cameraController)
        house->cameraController->moveByMouse = false;
    // Where a cat that refuses an item is put back.
    dragPos = transform().position();
}

void CatController::OnMouseDragHandler() {
    if (!canDrag) return;
    // Called for each drag event but acts on the first alone, as SwitchDrag returns when the state
    // is unchanged.
    SwitchDrag(CatState::Drag);
    engine::Camera* camera = House() ? House()->MainCamera() : engine::Camera::main();
    if (!camera || !catData) return;
    glm::vec3 here = transform().position();
    // The pointer has no depth, so the cat's own is used: it moves at its present distance from
    // the camera. The pointer is turned into shares of the screen, the middle being 0.5 and 0.5.
    float depth = camera->WorldToViewportPoint(here).z;
    glm::vec2 pointer = engine::Input::mousePosition();
    glm::vec3 world = camera->ViewportToWorldPoint(
        {pointer.x / engine::Input::kScreenWidth, pointer.y / engine::Input::kScreenHeight, depth});
    const DragLimit& limit = catData->dragLimit;
    // x and z are held inside the drag limits, and the height stays as it was.
    transform().SetPosition({std::clamp(world.x, limit.xLimit.x, limit.xLimit.y), here.y,
                             std::clamp(world.z, limit.zLimit.x, limit.zLimit.y)});
    float difference = transform().position().x - camera->transform().position().x;
    // The camera follows once the cat is farther than this to either side of it; the sign of
    // difference gives the direction.
    if (std::abs(difference) > engine::Input::kScreenWidth * 2.0f / 1334.0f)
        if (GameManager* house = House(); house && house->cameraController)
            house->cameraController->MoveCameraWithDrag(difference);
}

void CatController::OnMouseUpHandler() {
    if (catState == CatState::Drag) {
        glm::vec3 at = transform().position();
        engine::Log::Debug(
            "cat " + std::to_string(catBase ? catBase->Id : 0) + " dropped at (" + std::to_string(at.x) +
            ", " + std::to_string(at.z) + ") over " +
            (currentItem && stayItem ? currentItem->gameObject()->name : std::string("the floor")));
    }
    // From here on trigger events are ignored, so that moving the cat below can't change
    // currentItem or stayItem.
    canDrag = false;
    // Idling comes first and the item second: PlayAnimationWithItem has to replace the idle clip
    // and switch off the agent that this enables.
    SwitchDrag(CatState::Idle);
    if (currentItem && stayItem) {
        if (CheckCatWilling()) {
            // Claimed only now. While the cat was held over it, the item was just a candidate
            // without a pointer back.
            currentItem->currentCat = this;
            PlayAnimationWithItem();
        } else {
            engine::Log::Debug("cat " + std::to_string(catBase ? catBase->Id : 0) + " refuses " +
                               currentItem->gameObject()->name + " and goes back");
            PlaceAt(dragPos);
            // The highlight goes off before the release, which sets currentItem to null.
            currentItem->SwitchItemHighlighting(false, false);
            ReleaseCurrentItem();
            PlayAnimation(CatAnimation::Refuse);
        }
    }
    stayItem = false;
    if (wardrobe) {
        wardrobe->SwitchHighlighting(false);
        wardrobe->CatTriggerWardrobe(catBase ? catBase->Id : 0);
        wardrobe = nullptr;
        wardrobeTouched_ = nullptr;
    }
    if (GameManager* house = House(); house && house->cameraController)
        house->cameraController->moveByMouse = true;
}

void CatController::OnMouseUpAsButtonHandler() {
    canDrag = false;
    OnCatBeClick();
    if (GameManager* house = House(); house && house->cameraController)
        house->cameraController->moveByMouse = true;
}

void CatController::SwitchDrag(CatState state) {
    if (state == catState) return;
    catState = state;
    SwitchAgent(state == CatState::Idle);
    if (state == CatState::Idle) {
        ZeroLocalRotation();
        SetCatTo_Idle();
        RefreshEagerBubble();
    } else if (state == CatState::Drag) {
        int clip = -1;
        if (catData && !catData->catCarryAnimationId.empty())
            clip = catData->catCarryAnimationId[static_cast<size_t>(
                ExtendTools::RandomInt(0, static_cast<int>(catData->catCarryAnimationId.size())))];
        PlayAnimation(CatAnimation::Drag, clip);
        transform().SetLocalEulerAngles(
            {0.0f, ExtendTools::RandomFloat(0.0f, 90.0f) * static_cast<float>(ExtendTools::RandowSymbol()),
             0.0f});
        // Picking the cat up frees the item it was using. currentItem is then empty for
        // OnTriggerEnter to note what the cat is held over.
        ReleaseCurrentItem();
        PlayCatSound(ToString(SoundName::点击猫拖动时随机) + std::to_string(ExtendTools::RandomInt(4, 6)),
                     1.0f, 1, 0.0f);
    }
}

void CatController::OnTriggerEnter(engine::Collider& other) {
    // Only a cat under the finger notices items; a walking one passes through them without effect.
    if (!canDrag) return;
    engine::GameObject* object = other.gameObject();
    if (object->tag == "InteractableItem") {
        InteractableBase* item = nullptr;
        // The collider can belong to a mesh part that names its owner; failing that, the item is
        // looked for on the parent object.
        if (auto* mesh = object->GetComponent<InteractableMeshItem>()) item = mesh->owner;
        if (!item && object->parent()) item = object->parent()->GetComponent<InteractableBase>();
        if (!item) return;
        stayItem = true;
        // When the cat goes straight from one item to another, the first must lose its highlight
        // before currentItem forgets it.
        if (currentItem && currentItem != item) currentItem->SwitchItemHighlighting(false, false);
        // Set before the next line, because CheckCatWilling judges currentItem.
        currentItem = item;
        item->SwitchItemHighlighting(true, CheckCatWilling());
    } else if (object->name == "衣柜") {
        wardrobeTouched_ = object;
        wardrobe = object->GetComponent<WardrobeClick>();
        if (wardrobe) wardrobe->SwitchHighlighting(true);
    }
}

void CatController::OnTriggerExit(engine::Collider& other) {
    if (!canDrag) return;
    engine::GameObject* object = other.gameObject();
    if (object->tag == "InteractableItem") {
        InteractableBase* item = nullptr;
        if (auto* mesh = object->GetComponent<InteractableMeshItem>()) item = mesh->owner;
        if (!item && object->parent()) item = object->parent()->GetComponent<InteractableBase>();
        if (item && item != currentItem) return;  // left an older item while over a newer one
        stayItem = false;
        if (currentItem) currentItem->SwitchItemHighlighting(false, false);
        // Plainly set to null: an item the cat was only held over has no pointer back to it.
        currentItem = nullptr;
    } else if (object->name == "衣柜") {
        if (wardrobe) wardrobe->SwitchHighlighting(false);
        wardrobe = nullptr;
        wardrobeTouched_ = nullptr;
    }
}

void CatController::OnCatBeClick() {
    GameDataManager* data = Data();
    auto list = data ? data->GetClickWeightList(eagerState) : std::vector<ClickClipWeightRandom>{};
    auto picked = WeightRandom::GetRandomList(list, 1);
    int id = picked.empty() ? -1 : picked.front().clipId;
    if (id == 1019) {
        // The itchy sequence reports its end as Idle: remember that it is a tap reaction.
        itchyReaction_ = true;
        if (aniController) aniController->PlayCatAnimation();
    } else {
        PlayAnimation(CatAnimation::Click, id);
        if (id == 1002 && catEffectController) catEffectController->PlayDizzyEffect();
    }
    // A tap breaks off what the cat was doing: the item is freed and the walk stops. The end of
    // the tap clip then brings back the bubble, the idling and the touch.
    ReleaseCurrentItem();
    SwitchNavgate(false);
    SwitchCatInteractState(false);
    HideEagerBubble();
    ZeroLocalRotation();
}

// ---------------------------------------------------------------------------------------------------
// Animation ends

void CatController::OnAnimationEnd(CatAnimation type) {
    // Whatever ends next is the itchy reaction's end or replaced it.
    if (std::exchange(itchyReaction_, false) && type == CatAnimation::Idle) type = CatAnimation::ClickItchy;
    // Turns a finished clip into the next step. A type without a case, such as Drag, starts
    // nothing new and only has the touch state below refreshed.
    switch (type) {
        case CatAnimation::Idle:
        case CatAnimation::IdleAction:
            CatThink();
            break;
        case CatAnimation::DoSth:
        case CatAnimation::SleepBedDonutEnd:
        case CatAnimation::SleepSituEnd:
        case CatAnimation::SleepBedCellEnd:
        case CatAnimation::BatheEnd:
            OnDoSthAnimationEnd();
            break;
        case CatAnimation::HatchEnd:
            AfterHatchEnd();
            break;
        case CatAnimation::SleepBedDonut:
        case CatAnimation::SleepBedCell:
            OnSleepAnimationEnd();
            break;
        case CatAnimation::Bathe:
            // In the tub: the tub starts its water and offers its soap.
            if (currentItem)
                for (const auto& c : currentItem->gameObject()->components())
                    if (auto* tub = dynamic_cast<ICatInTub*>(c.get()); tub && !c->IsDestroyed())
                        tub->OnCatInTub(*this);
            break;
        case CatAnimation::BatheSoap:
            // The soap cancelled the 7 s timer, so this one is what gets the cat out of the tub.
            ExtendTools::SetTimeOut(this, TIMER_METHOD(this, CatController, CatJumpOutBathe), 1.0f);
            break;
        case CatAnimation::Click:
        case CatAnimation::ClickItchy:
        case CatAnimation::Refuse:
            if (eagerState != CatEagerState::NoEager) RefreshEagerBubble();
            SetCatTo_Idle();
            break;
        case CatAnimation::LeanScreen:
            if (catEffectController) catEffectController->SwitchLoveEffect(false);
            CatWalk(RandomNavPoint(), false);
            break;
        case CatAnimation::JumpDown:
            SwitchAgent(true);
            RefreshEagerBubble();
            SetCatTo_Idle();
            break;
        case CatAnimation::Interactive:
            CatAutoWalk();
            break;
        default:
            break;
    }
    // Comes after the switch because it reads the state the case left behind: a cat that is idle,
    // moving or dragged can be touched, one that sleeps, bathes, uses an item or stays cannot.
    SwitchCatInteractState(catState == CatState::Idle || catState == CatState::Move ||
                           catState == CatState::Drag);
}

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void CatController::OnEnable() {
    // Before Initialize there is nothing to resume, and Initialize starts the toy attempts itself.
    if (!initialized_) return;
    // The cat's delayed calls were dropped while it was switched off: what they were waiting for is
    // over now (a need may show again, the cat may greet again), and the toy attempts go on.
    eagerShowFlag = true;
    canInteract = true;
    AutoPlayToy();
}

void CatController::OnDisable() {
    ExtendTools::UnsetTimeOutAll(this);
}

void CatController::OnDestroy() {
    ExtendTools::UnsetTimeOutAll(this);
    // A tween still running would go on moving a transform that is about to disappear.
    engine::Tweens::Kill(&transform());
    // Gives the item back, so that it no longer counts as taken by this cat.
    ReleaseCurrentItem();
}

void CatController::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    // A part that is still null after this is looked up by FindParts when Initialize runs.
    ctx.ReadRef(fields, "aniController", aniController);
    ctx.ReadRef(fields, "skinController", skinController);
    ctx.ReadRef(fields, "catCollider", catCollider);
    ctx.ReadRef(fields, "mAgent", mAgent);
    ctx.ReadRef(fields, "catAnimationEvent", catAnimationEvent);
    ctx.ReadRef(fields, "hatchSleepController", hatchSleepController);
    ctx.ReadRef(fields, "catEager", catEager);
    ctx.ReadRef(fields, "catEffectController", catEffectController);
    ctx.ReadRef(fields, "catSoundController", catSoundController);
    ctx.ReadInt(fields, "maxIdleCount", maxIdleCount);
    ctx.ReadVec3(fields, "startJumpPos", startJumpPos);
    ctx.ReadVec3(fields, "endJumpPos", endJumpPos);
}
