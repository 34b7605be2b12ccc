/*
 * Runs a tower climb built from rows of level data, in which landings are worked out from floor
 * and slot numbers and timed by timers, not by physics contacts. PlayerJump starts the pet's move
 * and a timer; Land then raises jumpIndex, looks up the box and, by its kind, wins, lets the box
 * break or fails. A landing that holds scrolls the tower, recycles floors below and builds new
 * ones ahead. canJump and gameOver gate the taps, and a pending fail timer has to be cancelled
 * when the pet jumps on. Fail leads through the revive panel to Revive or, after giving up, to
 * Replay.
 */
#include "JumpUpGame.h"

#include <algorithm>

#include "JumpUpPlayer.h"
#include "Stage.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cats/GameManager.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/JsonReader.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/SoundManager.h"
#include "game/tinygames/TinyGameCoins.h"
#include "game/tinygames/TinyGameEndUI.h"
#include "game/tinygames/TinyGameReviveUI.h"
#include "game/ui/UISparkleEffect.h"

using engine::GameObject;
using engine::Tweens;

namespace {
constexpr float kDebrisFall = 420.0f;
constexpr float kDebrisSeconds = 0.8f;
constexpr float kCoinFlySeconds = 0.5f;

// A save without a record for this game plays level 1.
int StoredLevel() {
    auto& records = PlayerDataManager::playerData().tinyGameDatas;
    return static_cast<size_t>(JumpUpGame::kGameId) < records.size()
               ? records[static_cast<size_t>(JumpUpGame::kGameId)].level
               : 1;
}
}  // namespace

// ---------------------------------------------------------------- start

void JumpUpGame::Start() {
    SoundManager::getInstance()->setBGMClip(TinyGameSound::jump_bgm, kMusicVolume);
    glm::vec2 screen = engine::Canvas::screenSize();
    // A screen with the reference's width-to-height ratio gives 1, and one twice as wide for its
    // height gives 2. A screen height of 0 falls back to 1 instead of dividing by it.
    float scale = screen.y > 0.0f ? (screen.x / screen.y) / kReferenceAspect : 1.0f;
    if (gameRoot) {
        gameRoot->localScale = glm::vec3(scale, scale, 1.0f);
        // The start positions are the base from which ScrollTo measures and to which Replay
        // returns.
        gameRootStart_ = gameRoot->localPosition;
    }
    if (fixedNode) {
        fixedNode->localScale = glm::vec3(scale, scale, 1.0f);
        fixedNodeStart_ = fixedNode->localPosition;
    }
    int stored = StoredLevel();
    // gameLevel receives the level whose rows are really used, which may differ from the stored
    // one, so the level text has to be written after this.
    levels =
        UpJumpModel::RowsOf(JsonReader<UpJumpModel>::LoadData(UpJumpModel::AssetName), stored, &gameLevel);
    if (levels.empty()) engine::Log::Error("jump-up: no floors to build (UpJump has no rows)");
    if (gameLevel != stored)
        engine::Log::Info("jump-up: stored level " + std::to_string(stored) + " plays level " +
                          std::to_string(gameLevel));
    glm::vec2 reference = engine::Canvas::kReferenceScreen;
    halfScreen = {static_cast<int>(reference.x) / 2, static_cast<int>(reference.y) / 2, 0};
    // CreateStage does nothing past the last row of a finite level, so a level with fewer rows
    // than baseCreateCount just ends earlier.
    for (int i = 0; i < baseCreateCount; ++i) CreateStage();
    ShowFloorsInView();
    if (progressSlider) {
        progressSlider->maxValue = static_cast<float>(kProgressMax);
        progressSlider->gameObject()->SetActive(!Endless());
    }
    if (handleImage && !handleSprites.empty()) handleImage->color = handleSprites[0];
    ShowProgress(0.0f);
    ShowCoins();
    ShowScore();
    if (levelTxt) levelTxt->text = Endless() ? "无尽模式" : "第 " + std::to_string(gameLevel) + " 关";
    if (exitBtn) exitBtn->onClick.AddListener([this] { ClickExitBtn(); });
    // A level with half as many rows as kProgressMax gives 0.5: the gift sign then sits half way
    // up the bar's height and the background scrolls half as far per floor.
    BGChangeScale = static_cast<float>(levels.size()) / static_cast<float>(kProgressMax);
    if (giftSignRect)
        engine::RectTransform::Require(*giftSignRect->gameObject())
            .SetAnchoredPosition({0.0f, std::min(1.0f, BGChangeScale) * kProgressHeight + kProgressBottom});
    if (winEffect) winEffect->gameObject()->SetActive(false);
}

void JumpUpGame::ShowCoins() {
    if (diamondTxt) diamondTxt->text = std::to_string(TinyGameCoins::Balance());
}

void JumpUpGame::ShowProgress(float value) {
    if (!progressSlider) return;
    progressSlider->SetValueWithoutNotify(value);
    float n = progressSlider->normalizedValue();
    if (progressFill) progressFill->fillAmount = n;
    if (handleImage) {
        engine::RectTransform& handle = engine::RectTransform::Require(*handleImage->gameObject());
        engine::RectTransform& bar = engine::RectTransform::Require(*progressSlider->gameObject());
        // The handle is placed from the bar's middle: a value of 0.75 on a bar 400 high puts it at
        // (0.75 - 0.5) * 400 = 100 above the middle.
        handle.SetAnchoredPosition({0.0f, (n - 0.5f) * bar.size().y});
    }
}

// Floors count from 0 and jumpIndex is -1 before the first landing, which gives 0. Standing on
// floor 2 gives 3, and falling at floor 3 still gives 3.
int JumpUpGame::Score() const {
    // The floors the pet has stood on: the one it fell at does not count.
    return std::max(0, fallen_ ? jumpIndex : jumpIndex + 1);
}

void JumpUpGame::ShowScore() {
    if (scoreTxt) scoreTxt->text = std::to_string(Score());
}

// ---------------------------------------------------------------- the tower

void JumpUpGame::CreateStage() {
    if (levels.empty() || !stageParent) return;
    const int rows = static_cast<int>(levels.size());
    if (!Endless() && createIndex >= rows) return;
    // An endless tower repeats its rows: with 10 rows, floor 23 is built from row 3. In a finite
    // level the check above keeps createIndex below rows.
    const UpJumpModel& row = levels[static_cast<size_t>(createIndex % rows)];
    std::vector<Stage*> floor;
    for (size_t i = 0; i < row.boxList.size(); ++i) {
        Stage* box = nullptr;
        // Boxes from the pool are used up before a new one is made; InitSatge then sets the box up
        // for its new row, slot and floor.
        if (!unuseSatge.empty()) {
            box = unuseSatge.back();
            unuseSatge.pop_back();
        } else if (auto prefab = engine::Prefab::Load(stagePrefab)) {
            GameObject* made = prefab->Instantiate(stageParent->gameObject());
            made->name = "Stage" + std::to_string(boxesMade_++);
            box = made->GetComponent<Stage>();
        }
        if (!box) {
            engine::Log::Error("jump-up: the box \"" + stagePrefab + "\" has no Stage");
            return;
        }
        floor.push_back(box);
        box->InitSatge(row, static_cast<int>(i), createIndex);
        // boxPos counts from 1 while i counts from 0, so a boxPos of 0 matches no box and the row
        // has no gift.
        if (winGift && row.boxPos == static_cast<int>(i) + 1) {
            glm::vec3 at = box->transform().localPosition;
            winGift->transform().localPosition = at + glm::vec3(0.0f, kGiftAbove, 0.0f);
            winGift->SetActive(true);
        }
    }
    // Each floor adds exactly one entry, so a floor's number is its index in levelStageDic.
    // StageAt and Recycle depend on that.
    levelStageDic.push_back(std::move(floor));
    createIndex += 1;
}

void JumpUpGame::Recycle(size_t floor) {
    if (floor >= levelStageDic.size()) return;
    for (Stage* box : levelStageDic[floor]) {
        box->gameObject()->SetActive(false);
        unuseSatge.push_back(box);
    }
    // The emptied entry stays in place so that the floors above keep their indexes. StageAt gives
    // nullptr for such a floor, and recycling it a second time does nothing.
    levelStageDic[floor].clear();
}

void JumpUpGame::ShowFloorsInView() {
    // Floors built further up wait hidden until they scroll into the screen.
    for (size_t floor = recycledFloors_; floor < levelStageDic.size(); ++floor) {
        // Compared as int because jumpIndex can be -1, which would turn into a huge number next to
        // a size_t.
        int f = static_cast<int>(floor);
        bool inView = f >= jumpIndex - kFloorsInViewBelow && f <= jumpIndex + kFloorsInView;
        for (Stage* box : levelStageDic[floor])
            if (box->gameObject()->activeSelf() != inView) box->gameObject()->SetActive(inView);
    }
}

// Recycling comes first so that the new floors can use the boxes just freed. Both keep in step:
// when jumpIndex reaches kFloorsBelowKept, floor 0 goes to the pool and floor baseCreateCount is
// built.
void JumpUpGame::CheckCreateNewStage() {
    // The floors from four below the pet stay; the ones further down go back to the pool.
    while (static_cast<int>(recycledFloors_) <= jumpIndex - kFloorsBelowKept) Recycle(recycledFloors_++);
    // As many floors ahead as at the start: also after a revive (a fall builds none), so an endless
    // tower never runs out.
    while (createIndex < jumpIndex + baseCreateCount - kFloorsBelowKept + 1) {
        // An unchanged createIndex means that nothing was built; without the break the loop would
        // never end.
        int before = createIndex;
        CreateStage();
        if (createIndex == before) break;  // the top of a finite level
    }
    ShowFloorsInView();
}

Stage* JumpUpGame::StageAt(int floor, int slot) const {
    if (floor < 0 || floor >= static_cast<int>(levelStageDic.size())) return nullptr;
    const auto& boxes = levelStageDic[static_cast<size_t>(floor)];
    if (slot < 0 || slot >= static_cast<int>(boxes.size())) return nullptr;
    return boxes[static_cast<size_t>(slot)];
}

// Expects jumpIndex to be the new floor already. A right jump from the ground meets slot index 2;
// going on to the right keeps 2 on floor 1 and gives 3 on floor 2, while going left from there
// gives 1 on floor 1 and still 1 on floor 2. The index may run off the row, and StageAt then
// returns nullptr, which Land treats as a fall.
Stage* JumpUpGame::CheckDropStage(int dir) {
    // Floors alternate their layout, each half a box off the one below: a right jump meets the same
    // slot number or the next, a left jump the same or the one before.
    if (jumpIndex == 0)
        currSatgeIndex = dir > 0 ? 2 : 1;
    else if (dir > 0)
        currSatgeIndex += jumpIndex % 2 == 0 ? 1 : 0;
    else
        currSatgeIndex -= jumpIndex % 2 == 1 ? 1 : 0;
    return StageAt(jumpIndex, currSatgeIndex);
}

// ---------------------------------------------------------------- input and jumping

void JumpUpGame::CancelDelayedFail() {
    // An empty name means that no fail is pending.
    if (dealyFailName.empty()) return;
    ExtendTools::UnsetTimeOut(this, dealyFailName);
    dealyFailName.clear();
}

void JumpUpGame::PlayerJump(float tapX) {
    if (gameOver) return;
    if (startTip) startTip->SetActive(false);
    if (!canJump || !jumpPet || levels.empty()) return;
    // Blocks further taps until Land has dealt with this jump; a jump that ends in a fall leaves
    // it off.
    canJump = false;
    SoundManager::getInstance()->playSound(TinyGameSound::jump_成功往上跳);
    // Jumping on in time saves the pet from a cracking or broken box, whose fail timer may still
    // be running.
    CancelDelayedFail();
    float petX = jumpPet->transform().localPosition.x * (gameRoot ? gameRoot->localScale.x : 1.0f);
    // The tap is measured from the screen's left edge and the pet from its middle, scaled by the
    // root. With halfScreen.x 540, a tap at 700 and the pet at 100 leave 60, a jump to the right;
    // a tap exactly on the pet also goes right.
    int dir = tapX - static_cast<float>(halfScreen.x) - petX >= 0.0f ? 1 : -1;
    jumpPet->DoJump(dir);
    // The landing is decided by this timer and not by a contact, with the direction fixed at the
    // tap.
    ExtendTools::SetTimeOut(this, TimerAction("Land", [this, dir] { Land(dir); }), kJumpSeconds);
}

void JumpUpGame::Land(int dir) {
    // Counted before the box is known, so a missed floor counts as well. Revive puts the pet on
    // that same floor and therefore adds no progress.
    if (progressSlider) ShowProgress(progressSlider->value() + 1.0f);
    // Raised before CheckDropStage, which picks the slot by the parity of the new floor.
    jumpIndex += 1;
    dropStage = CheckDropStage(dir);
    engine::Log::Debug(
        "jump-up: floor " + std::to_string(jumpIndex) + " slot " + std::to_string(currSatgeIndex + 1) +
        (dropStage ? " kind " + std::to_string(dropStage->GetStageType()) : std::string(" no box")));
    if (!dropStage) {
        Fail();
        return;
    }
    ShowScore();
    if (dropStage->HasDiamond()) FlyCoin(*dropStage);
    Stage* box = dropStage;
    switch (box->GetStageType()) {
        case Stage::kSolid:
            // Only the last floor of a finite level wins. The return leaves out the scroll and
            // keeps canJump off.
            if (!Endless() && jumpIndex == static_cast<int>(levels.size()) - 1) {
                Win();
                return;
            }
            break;
        case Stage::kCracking: {
            SoundManager::getInstance()->playSound(TinyGameSound::jump_踩到碎冰);
            // The timer runs later, when the box may no longer exist; the handle then gives null
            // and nothing breaks.
            engine::Handle<Stage> held(box);
            ExtendTools::SetTimeOut(this,
                                    TimerAction("Crack",
                                                [this, held] {
                                                    if (Stage* s = held.Get()) {
                                                        s->FirstBreken();
                                                        s->ShowDebris();
                                                        GenerateBadStage(*s);
                                                    }
                                                }),
                                    kCrackSeconds);
            // The timer's name is kept so that PlayerJump can cancel it; until it fires the pet
            // may still jump on.
            dealyFailName =
                ExtendTools::SetTimeOut(this, TIMER_METHOD(this, JumpUpGame, Fail), kCrackingFailSeconds);
            break;
        }
        case Stage::kBroken:
            // A broken box falls apart on the landing itself, while a cracking one does so only
            // after kCrackSeconds.
            box->ShowDebris();
            GenerateBadStage(*box);
            SoundManager::getInstance()->playSound(TinyGameSound::jump_踩到碎冰);
            dealyFailName =
                ExtendTools::SetTimeOut(this, TIMER_METHOD(this, JumpUpGame, Fail), kBrokenFailSeconds);
            break;
        default:  // an empty slot or a fake box carries nobody
            Fail();
            return;
    }
    // Reached only when the box carries the pet, if just for a moment, so the tower moves on and
    // the next tap is allowed.
    ScrollTo(jumpIndex);
    CheckCreateNewStage();
    canJump = true;
}

void JumpUpGame::ScrollTo(int floor) {
    // The tower moves down a floor per landing, the background a little less until its ground is gone.
    if (gameRoot) {
        // Measured from the start position and not from the current one, so a scroll cut short or
        // repeated for the same floor still ends at the right height. Floor 2 lies three floor
        // heights down.
        float y =
            gameRootStart_.y - static_cast<float>(floor + 1) * Stage::kFloorHeight * gameRoot->localScale.y;
        Tweens::Kill(gameRoot);
        Tweens::DOLocalMoveY(*gameRoot, y, kJumpSeconds).SetEase(engine::Ease::Linear);
    }
    if (fixedNode) {
        // The background stops after kBackgroundFloors floors; from that floor on bgNode is hidden
        // as well, until Replay shows it again.
        int floors = std::min(floor + 1, kBackgroundFloors);
        float y = fixedNodeStart_.y -
                  static_cast<float>(floors) * Stage::kFloorHeight * fixedNode->localScale.y * BGChangeScale;
        Tweens::Kill(fixedNode);
        Tweens::DOLocalMoveY(*fixedNode, y, kJumpSeconds).SetEase(engine::Ease::Linear);
    }
    if (bgNode && floor >= kBackgroundFloors) bgNode->SetActive(false);
}

void JumpUpGame::GenerateBadStage(Stage& box) {
    auto prefab = engine::Prefab::Load(badStagePrefab);
    GameObject* parent = box.transform().parent() ? box.transform().parent()->gameObject() : nullptr;
    if (!prefab || !parent) return;
    // The debris hangs under the box's own parent, so it takes over the box's place and scale and
    // scrolls along with the tower while it falls.
    GameObject* debris = prefab->Instantiate(parent);
    debris->transform().localPosition = box.transform().localPosition;
    debris->transform().localScale = box.transform().localScale;
    debris->SetActive(true);
    Tweens::DOLocalMoveY(debris->transform(), box.transform().localPosition.y - kDebrisFall, kDebrisSeconds)
        .SetEase(engine::Ease::InQuad);
    // The delay equals the length of the fall, so the debris goes as it reaches the bottom; the
    // two have to change together.
    engine::Object::Destroy(debris, kDebrisSeconds);
}

void JumpUpGame::FlyCoin(Stage& box) {
    SoundManager::getInstance()->playSound(TinyGameSound::碰到金币);
    // getDiamond counts the coins picked up in this run for the end panels, separately from the
    // player's balance.
    getDiamond += 1;
    // The coin is the player's as it is picked up; the flight to the counter only shows it.
    TinyGameCoins::Add(1);
    auto prefab = engine::Prefab::Load(flyCoinPrefab);
    if (!prefab || !uiRoot || !diamondTxt || !box.diamond) {
        ShowCoins();
        return;
    }
    GameObject* coin = prefab->Instantiate(uiRoot->gameObject());
    // Set as a world position because the coin hangs under uiRoot while the diamond it starts from
    // belongs to the tower.
    coin->transform().SetPosition(box.diamond->transform().position());
    coin->transform().localScale = glm::vec3(0.5f, 0.5f, 1.0f);
    coin->SetActive(true);
    // The coin object may be gone by the time the flight ends, so the callback looks it up through
    // the handle.
    engine::Handle<GameObject> held(coin);
    Tweens::DOMove(coin->transform(), diamondTxt->transform().position(), kCoinFlySeconds)
        .OnComplete([this, held] {
            ShowCoins();
            if (GameObject* c = held.Get()) Destroy(c);
        });
}

// ---------------------------------------------------------------- failing, reviving, winning

void JumpUpGame::Fail() {
    // No timer is left under this name: it has either just fired or, when Land calls directly, was
    // cancelled by PlayerJump.
    dealyFailName.clear();
    if (gameOver) return;
    SoundManager::getInstance()->playSound(TinyGameSound::jump_没踩到掉落);
    gameOver = true;
    // Set before ShowScore so that the floor of the fall drops out of the count: at jumpIndex 5
    // the score becomes 5, not 6.
    fallen_ = true;
    canJump = false;
    ShowScore();
    if (jumpPet) jumpPet->OnFail();
    engine::Log::Debug("jump-up: fell on floor " + std::to_string(jumpIndex));
    ExtendTools::SetTimeOut(this, TIMER_METHOD(this, JumpUpGame, ShowRevive), kPanelDelay);
}

// Without a revive panel the run goes straight to the fail panel.
void JumpUpGame::ShowRevive() {
    if (reviveUI)
        reviveUI->ShowUI(
            kGameId, [this] { Revive(); }, [this] { GiveUp(); });
    else
        GiveUp();
}

void JumpUpGame::GiveUp() {
    if (failUI) failUI->ShowUI(kGameId, false, Score(), getDiamond, [this] { Replay(); });
}

void JumpUpGame::Revive() {
    if (levels.empty() || !jumpPet || jumpIndex < 0) return;
    // Off the top of a finite tower there is no floor: back onto its top one.
    jumpIndex = std::min(jumpIndex, createIndex - 1);
    // After a fall through a gap the tower has not scrolled to this floor yet.
    ScrollTo(jumpIndex);
    const UpJumpModel& row = levels[static_cast<size_t>(jumpIndex) % levels.size()];
    // revive counts boxes from 1 and is clamped to the row: in a row of 4, a 0 gives slot 0 and a
    // 9 gives slot 3.
    int slot = std::clamp(row.revive, 1, static_cast<int>(row.boxList.size())) - 1;
    Stage* box = StageAt(jumpIndex, slot);
    if (!box) return;
    // The chosen slot may hold a box that cannot carry the pet, so it is made a real one before
    // the pet is put there.
    box->ChangeToRealStage();
    jumpPet->OnGameReady();
    engine::Transform& pet = jumpPet->transform();
    // Only x comes from the box, in world space. The height is set locally from the floor number,
    // so it does not depend on how far the running scroll has come.
    pet.SetPosition({box->transform().position().x, pet.position().y, pet.position().z});
    pet.localPosition.y = static_cast<float>(jumpIndex) * Stage::kFloorHeight + kPetStandOffset;
    // The next jump counts its slot from here, so the index has to follow the pet to the revive
    // box.
    currSatgeIndex = slot;
    dropStage = box;
    CheckCreateNewStage();
    canJump = true;
    gameOver = false;
    fallen_ = false;
    ShowScore();
    engine::Log::Debug("jump-up: revived on floor " + std::to_string(jumpIndex) + " slot " +
                       std::to_string(slot + 1));
    // Land does not run again for this floor, so a revive on the top one has to win here. It comes
    // after gameOver is cleared because Win sets it again.
    if (!Endless() && jumpIndex == static_cast<int>(levels.size()) - 1) Win();
}

void JumpUpGame::Win() {
    gameOver = true;
    canJump = false;
    CancelDelayedFail();
    if (jumpPet) jumpPet->OnWin();
    if (winGift) winGift->SetActive(false);
    if (winEffect && jumpPet) {
        winEffect->transform().localPosition =
            jumpPet->transform().localPosition + glm::vec3(0.0f, kWinEffectAbove, 0.0f);
        winEffect->gameObject()->SetActive(true);
        winEffect->Play();
    }
    // The prize goes to the balance but not into getDiamond, so the panel is given only the coins
    // picked up on the way.
    TinyGameCoins::Add(kWinCoins);
    ShowCoins();
    if (handleImage && handleSprites.size() > 1) handleImage->color = handleSprites[1];
    engine::Log::Debug("jump-up: level " + std::to_string(gameLevel) + " climbed");
    ExtendTools::SetTimeOut(this, TIMER_METHOD(this, JumpUpGame, ShowWinPanel), kPanelDelay);
}

void JumpUpGame::ShowWinPanel() {
    // Replaying after a win climbs the next level.
    if (winUI) winUI->ShowUI(kGameId, true, Score(), getDiamond, [this] { PlayNextLevel(); });
}

// The scene is loaded afresh and its Start reads the stored level again, so the save has to hold
// the next level before this runs.
void JumpUpGame::PlayNextLevel() {
    engine::Scene* scene = gameObject()->scene();
    if (!scene) return;
    std::string name = scene->name;
    engine::SceneManager::UnloadSceneAsync(name);
    engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
}

void JumpUpGame::Replay() {
    // Dropped first: a Land, crack, fail or panel timer from the old run would otherwise act on
    // the rebuilt tower.
    ExtendTools::UnsetTimeOutAll(this);
    dealyFailName.clear();
    if (jumpPet) {
        jumpPet->OnGameReady();
        jumpPet->transform().localPosition = {kPetStart.x, kPetStart.y, jumpPet->transform().localPosition.z};
    }
    createIndex = 0;
    // Stands for the pet waiting below floor 0; the first Land raises it to 0.
    jumpIndex = -1;
    currSatgeIndex = -1;
    canJump = true;
    getDiamond = 0;
    dropStage = nullptr;
    // The boxes go back to the pool before the list is cleared, so the floors built below can use
    // them again.
    for (size_t floor = 0; floor < levelStageDic.size(); ++floor) Recycle(floor);
    levelStageDic.clear();
    recycledFloors_ = 0;
    if (winGift) winGift->SetActive(false);
    if (winEffect) winEffect->gameObject()->SetActive(false);
    for (int i = 0; i < baseCreateCount; ++i) CreateStage();
    ShowFloorsInView();
    ShowProgress(0.0f);
    if (handleImage && !handleSprites.empty()) handleImage->color = handleSprites[0];
    if (gameRoot) {
        // The scroll is stopped before the position is reset; a tween still running would move the
        // tower away again.
        Tweens::Kill(gameRoot);
        gameRoot->localPosition = gameRootStart_;
    }
    gameOver = false;
    fallen_ = false;
    if (fixedNode) {
        Tweens::Kill(fixedNode);
        fixedNode->localPosition = fixedNodeStart_;
    }
    if (bgNode) bgNode->SetActive(true);
    if (startTip) startTip->SetActive(true);
    ShowCoins();
    // Comes after jumpIndex and fallen_ are reset, since Score reads both; it shows 0 here.
    ShowScore();
}

void JumpUpGame::ClickExitBtn() {
    if (GameManager* gm = GameManager::getInstance()) gm->ExitTinyGame();
}

// ---------------------------------------------------------------- document fields

void JumpUpGame::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "reviveUI", reviveUI);
    ctx.ReadRef(f, "winUI", winUI);
    ctx.ReadRef(f, "failUI", failUI);
    ctx.ReadString(f, "stagePrefab", stagePrefab);
    ctx.ReadString(f, "badStagePrefab", badStagePrefab);
    ctx.ReadString(f, "flyCoinPrefab", flyCoinPrefab);
    ctx.ReadRef(f, "stageParent", stageParent);
    ctx.ReadRef(f, "jumpPet", jumpPet);
    ctx.ReadRef(f, "gameRoot", gameRoot);
    ctx.ReadRef(f, "uiRoot", uiRoot);
    ctx.ReadRef(f, "fixedNode", fixedNode);
    ctx.ReadRef(f, "bgNode", bgNode);
    ctx.ReadRef(f, "winGift", winGift);
    ctx.ReadRef(f, "winEffect", winEffect);
    ctx.ReadRef(f, "startTip", startTip);
    ctx.ReadRef(f, "progressSlider", progressSlider);
    ctx.ReadRef(f, "progressFill", progressFill);
    ctx.ReadRef(f, "handleImage", handleImage);
    ctx.ReadList(f, "handleSprites", handleSprites);
    ctx.ReadRef(f, "giftSignRect", giftSignRect);
    ctx.ReadRef(f, "diamondTxt", diamondTxt);
    ctx.ReadRef(f, "scoreTxt", scoreTxt);
    ctx.ReadRef(f, "levelTxt", levelTxt);
    ctx.ReadRef(f, "exitBtn", exitBtn);
    ctx.ReadInt(f, "baseCreateCount", baseCreateCount);
    // CheckCreateNewStage builds up to floor jumpIndex + baseCreateCount - kFloorsBelowKept. With
    // the two equal that is the pet's own floor, and there would be none above to jump to.
    if (baseCreateCount <= kFloorsBelowKept)
        ctx.Fail("baseCreateCount", "must be above " + std::to_string(kFloorsBelowKept));
}
