/*
 * Runs the gate-flying game from the first tap to the end panel. Start and Replay load the saved
 * level and build its gates; Update turns presses into MouseDown, while FixedUpdate steps the pet
 * and tests touches, which OnTouch sorts into coin, gift, passed gate or crash. jumpIndex, the
 * number of gates passed, drives the score, the progress bar and the adding and dropping of gates.
 * Win and Fail set gameOver, which stops taps and motion, and a routine shows the panel a second
 * later. Revive goes on with the same run, and Replay starts a fresh one.
 */
#include "FeiTanGame.h"

#include <algorithm>
#include <cmath>

#include "FeiTanPlayer.h"
#include "FeiTanStage.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cats/GameManager.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/SoundManager.h"
#include "game/tinygames/TinyGameCoins.h"
#include "game/tinygames/TinyGameEndUI.h"
#include "game/tinygames/TinyGameReviveUI.h"
#include "game/ui/UIIcons.h"

using engine::GameObject;
using engine::Tweens;

namespace {
const char* const kDiamondName = "diamond";
const char* const kGiftPrefix = "gift";
const char* const kPassPrefix = "stage";
constexpr float kNearGate = 260.0f;   // gates further than this from the pet are not tested
constexpr float kRoundShare = 0.45f;  // round things touch within this share of their width

bool StartsWith(const std::string& s, const char* prefix) {
    // Searching backwards from position 0 can match only at the start: "stage2" has the prefix
    // "stage", "backstage" does not.
    return s.rfind(prefix, 0) == 0;
}

PlayerData& Record() {
    return PlayerDataManager::playerData();
}

// A picture's rectangle, in the space of its gate (whose origin is `origin`).
struct Box {
    glm::vec2 min, max;
};
Box BoxOf(GameObject& object, glm::vec2 origin) {
    engine::RectTransform& rt = engine::RectTransform::Require(object);
    auto r = rt.rect();
    // Only the local position and the rectangle count, so the box matches the drawn picture when
    // that sits directly under its gate, unscaled and unrotated.
    glm::vec2 at = origin + glm::vec2(rt.localPosition);
    return {at + r.min(), at + r.max()};
}

bool CircleTouchesBox(glm::vec2 centre, float radius, const Box& box) {
    // Clamping the centre into the box gives the box's nearest point, and squared lengths save a
    // square root. For a box from (0, 0) to (10, 10) and a centre at (13, 14) the distance is 5:
    // radius 6 touches, while radius 5 does not, as the test is strict.
    glm::vec2 nearest = glm::clamp(centre, box.min, box.max);
    glm::vec2 d = centre - nearest;
    return glm::dot(d, d) < radius * radius;
}

float RectWidth(GameObject& object) {
    return engine::RectTransform::Require(object).sizeDelta.x;
}

bool CircleTouchesRound(glm::vec2 centre, float radius, GameObject& object, glm::vec2 origin) {
    engine::RectTransform& rt = engine::RectTransform::Require(object);
    glm::vec2 at = origin + glm::vec2(rt.localPosition);
    // The shorter side sets the reach: a pet radius of 30 and an 80 by 100 picture give 30 + 0.45
    // * 80 = 66, slightly less than the 70 of a full half width.
    float r = radius + kRoundShare * std::min(rt.sizeDelta.x, rt.sizeDelta.y);
    glm::vec2 d = centre - at;
    return glm::dot(d, d) < r * r;
}
}  // namespace

// ---------------------------------------------------------------- start

void FeiTanGame::Start() {
    // FixedUpdate tests this flag, so the pet is not stepped before Start has run.
    started_ = true;
    SoundManager::getInstance()->setBGMClip(TinyGameSound::feitan_bgm, kMusicVolume);
    if (flyPet) {
        flyPet->feitanGame = this;
        playerStartPos = flyPet->LocalPosition();
        // Taken from the starting positions before anything moves; LateUpdate keeps the camera at
        // this distance from the pet.
        if (mCamera) deltaXPetToCamera = mCamera->localPosition.x - playerStartPos.x;
    }
    if (flyDiamond) flyDiamond->gameObject()->SetActive(false);
    LoadLevel();
    BuildLevel();
    ShowCoins();
    // Called directly so that the camera, the world's offset and the visible gates fit the new
    // level at once.
    LateUpdate();
}

void FeiTanGame::LoadLevel() {
    static const std::vector<FeiTanModel> none;
    std::vector<FeiTanModel> rows = FeiTanModel::Load();
    const auto& records = Record().tinyGameDatas;
    // Without a record for this game, play starts at level 1.
    gameLevel = kGameId < static_cast<int>(records.size()) ? records[kGameId].level : 1;
    // A stored level past the authored rows plays the last one.
    levelRow = FeiTanModel::RowOfLevel(gameLevel, static_cast<int>(rows.size()));
    levelData = levelRow >= 0 ? rows[static_cast<size_t>(levelRow)] : FeiTanModel{};
    if (levelRow < 0) engine::Log::Error("bounce: no level to play (FeiTan has no sound row)");
    engine::Log::Debug("bounce: level " + std::to_string(gameLevel) + " plays row " +
                       std::to_string(levelRow + 1));
}

void FeiTanGame::BuildLevel() {
    for (int i = 0; i < levelData.gateCount(); ++i) CreateStage(i);
    if (progressSlider) {
        // At least 1, so that a level without gates still leaves the slider a range.
        progressSlider->maxValue = static_cast<float>(std::max(1, levelData.gateCount()));
        progressSlider->SetValueWithoutNotify(0.0f);
        // The endless level has no end to show.
        progressSlider->gameObject()->SetActive(!levelData.endless());
    }
    SetHandle(0);
    // Shows the row being played, not the stored level: with 8 rows, a stored level of 11 that
    // plays the last row reads 8.
    if (levelTxt) levelTxt->text = "第" + std::to_string(levelRow + 1) + "关";
    ShowScore();
}

// Builds the gate for entry `index` of the row and appends it to the run. `index` picks the
// obstacle and the distance, while createdStages numbers gates across the whole run, so the two
// differ from the endless level's second round on. On a null return the counters and lastPosX are
// unchanged.
FeiTanStage* FeiTanGame::CreateStage(int index) {
    auto prefab = stagePrefab.empty() ? nullptr : engine::Prefab::Load(stagePrefab);
    if (!prefab || !stageParent || index < 0 || index >= levelData.gateCount()) return nullptr;
    GameObject* object = prefab->Instantiate(stageParent->gameObject());
    auto* stage = object->GetComponent<FeiTanStage>();
    if (!stage) {
        Destroy(object);
        return nullptr;
    }
    bool last = index == levelData.gateCount() - 1;
    // The row's last gate carries no coin, which in the endless level holds for the last gate of
    // each round.
    bool coin = !last && ExtendTools::RandomFloat() < levelData.rewardCommon;
    stage->Init(createdStages, levelData.hinder[static_cast<size_t>(index)], coin);
    object->transform().localPosition = {lastPosX, 0.0f, 0.0f};
    // lastPosX is where the next gate will stand. A distance of 200 puts it 400 further on,
    // because the value is half the spacing.
    lastPosX += 2.0f * static_cast<float>(levelData.distance[static_cast<size_t>(index)]);
    object->SetActive(true);
    stages.push_back(stage);
    createdStages += 1;
    // The gift waits behind a finite level's last gate, at the height of its gap, so the gate is passed
    // before the gift is reached.
    if (last && !levelData.endless() && winGift) {
        float behind = static_cast<float>(levelData.distance[static_cast<size_t>(index)]);
        // The gift's x is later compared directly with the pet's, so StageX first brings the
        // gate's position into that same space.
        winGift->transform().localPosition = {StageX(*stage) + behind, stage->GapCentre(), 0.0f};
        winGift->transform().localScale = glm::vec3(1.0f);
        winGift->SetActive(true);
    }
    return stage;
}

FeiTanStage* FeiTanGame::StageAt(int index) const {
    // `index` is a run-wide gate number, and the front of the list is gate number droppedStages.
    // With 5 dropped, gate 7 is stages[2]; gate 4, or one not built yet, gives null.
    int i = index - droppedStages;
    return i >= 0 && i < static_cast<int>(stages.size()) ? stages[static_cast<size_t>(i)] : nullptr;
}

float FeiTanGame::StageX(const FeiTanStage& stage) const {
    return (stageParent ? stageParent->localPosition.x : 0.0f) + stage.transform().localPosition.x;
}

// ---------------------------------------------------------------- input and motion

void FeiTanGame::Update() {
    // The press that tapped a panel's revive or replay button is not a tap on the game as well.
    if (engine::Time::frameCount() == panelTapFrame_) return;
    if (engine::Input::GetMouseButtonDown(0) && !engine::Input::IsPointerOverInterface()) MouseDown();
}

void FeiTanGame::MouseDown() {
    if (gameOver || !flyPet) return;
    flyPet->_OnMosueDown();
    if (startTip) startTip->SetActive(false);
    SoundManager::getInstance()->playSound(TinyGameSound::飞毯点击音效);
}

void FeiTanGame::FixedUpdate() {
    if (!started_ || !flyPet || gameOver || !flyPet->isPlay) return;
    flyPet->Step(engine::Time::fixedDeltaTime());
    TestTouches();
    // A touch may have ended the run, and then the band's edge no longer matters.
    if (gameOver) return;
    float y = flyPet->LocalPosition().y;
    // The band is centred on y = 0. Leaving it above or below fails the run without the explosion
    // that OnTouch plays for a crash.
    if (y < -kBandHalfHeight || y > kBandHalfHeight) Fail();
}

void FeiTanGame::TestTouches() {
    glm::vec2 pet = flyPet->LocalPosition();
    float r = flyPet->hitRadius;
    // A copy: touching may add gates (the endless level) or remove passed ones.
    std::vector<FeiTanStage*> near;
    for (FeiTanStage* stage : stages)
        if (std::abs(StageX(*stage) - pet.x) < kNearGate) near.push_back(stage);
    for (FeiTanStage* stage : near) {
        if (gameOver) return;
        glm::vec2 origin{StageX(*stage), stage->transform().localPosition.y};
        // Within a gate the obstacles come before the coin and the pass zone, so a step that
        // touches an obstacle as well as the zone crashes and does not score.
        for (GameObject* obstacle : {stage->c1, stage->c2})
            if (obstacle && CircleTouchesBox(pet, r, BoxOf(*obstacle, origin))) return OnTouch(*obstacle);
        if (stage->c3 && stage->c3->activeSelf() && CircleTouchesRound(pet, r, *stage->c3, origin))
            return OnTouch(*stage->c3);
        if (stage->diamond && stage->diamond->activeSelf() && !stage->diamondTaken &&
            CircleTouchesRound(pet, r, *stage->diamond, origin)) {
            stage->diamondTaken = true;  // its collider is off from now on
            OnTouch(*stage->diamond);
        }
        if (stage->pass && !stage->passed && CircleTouchesBox(pet, r, BoxOf(*stage->pass, origin))) {
            // The pet can overlap the zone for several steps; the flag makes the gate count once.
            stage->passed = true;
            OnTouch(*stage->pass);
        }
    }
    // The gift is the finish line: reaching it at any height in the band wins (a pet that passed every
    // gate is never lost for flying over or under the picture).
    if (!gameOver && winGift && winGift->activeSelf()) {
        // The gift's left edge decides: at x 1000 with a width of 100 it lies at 950, so a pet of
        // radius 30 wins from x 920 on.
        float giftLeft = winGift->transform().localPosition.x - 0.5f * RectWidth(*winGift);
        if (pet.x + r >= giftLeft) OnTouch(*winGift);
    }
}

void FeiTanGame::OnTouch(GameObject& other) {
    // Nothing counts once the run has ended (a win or a fail in the same step).
    if (gameOver) return;
    // Object names serve as the collision tags. "diamond" must match exactly, "gift" and "stage"
    // are prefixes, and every other name is a crash, so renaming a picture in a gate prefab
    // changes what touching it does.
    const std::string& name = other.name;
    if (name == kDiamondName) {
        SoundManager::getInstance()->playSound(TinyGameSound::碰到金币);
        // A tween still running on the coin could otherwise fight the shrink below.
        Tweens::Kill(&other.transform());
        glm::vec3 at = other.transform().position();
        Tweens::DOScale(other.transform(), 0.0f, 0.5f);
        FlyDiamond(at);
    } else if (StartsWith(name, kGiftPrefix)) {
        Win();
    } else if (StartsWith(name, kPassPrefix)) {
        OnPass();
    } else {
        SoundManager::getInstance()->playSound(TinyGameSound::飞机爆炸);
        if (flyPet && flyPet->boomEffect) {
            flyPet->boomEffect->SetActive(true);
            flyPet->boomEffect->transform().localScale = glm::vec3(0.3f);
            Tweens::DOScale(flyPet->boomEffect->transform(), 1.0f, 0.3f);
        }
        engine::Log::Debug("bounce: hit " + name);
        Fail();
    }
}

void FeiTanGame::OnPass() {
    // Raised first, because the score, the progress bar and the gate bookkeeping below all read
    // the new count.
    jumpIndex += 1;
    if (progressSlider) progressSlider->SetValueWithoutNotify(static_cast<float>(jumpIndex));
    ShowScore();
    engine::Log::Debug("bounce: passed gate " + std::to_string(jumpIndex));
    CheckCreateNewStage();
}

void FeiTanGame::CheckCreateNewStage() {
    MoveBackgrounds();
    int n = levelData.gateCount();
    // The endless level adds a whole new round while two gates of the current one are still ahead:
    // with n = 10 that happens after gates 8, 18 and 28.
    if (levelData.endless() && n > 0 && jumpIndex % n == n - 2)
        for (int i = 0; i < n; ++i) CreateStage(i);
    DropPassedStages();
}

void FeiTanGame::MoveBackgrounds() {
    if (bgs.empty() || !flyPet) return;
    // A tile moves ahead once the view has left it wholly behind (the revive spot stays covered).
    int behind = static_cast<int>(std::floor((flyPet->LocalPosition().x - kTileWidth * 0.5f) / kTileWidth));
    while (bgIndex < behind) {
        engine::Transform* tile = bgs[static_cast<size_t>(bgIndex) % bgs.size()];
        if (tile) tile->localPosition.x += kTileWidth * static_cast<float>(bgs.size());
        bgIndex += 1;
    }
}

void FeiTanGame::DropPassedStages() {
    // The endless level would pile up gates for ever: the ones passed long ago go.
    while (!stages.empty() && droppedStages < jumpIndex - kKeptBehind) {
        Destroy(stages.front()->gameObject());
        stages.erase(stages.begin());
        droppedStages += 1;
    }
}

void FeiTanGame::LateUpdate() {
    if (!flyPet || !mCamera) return;
    // With an offset of 200, a pet at 500 puts the camera at 700 and the world at -700, so the pet
    // stays 200 left of the middle however far it flies.
    mCamera->localPosition.x = flyPet->LocalPosition().x + deltaXPetToCamera;
    // The world slides under the camera, which stays in the middle of the screen.
    transform().localPosition.x = -mCamera->localPosition.x;
    // Gates beyond the right edge are not drawn until they come near.
    float seen = mCamera->localPosition.x + kTileWidth * 0.5f + kNearGate;
    for (FeiTanStage* stage : stages) {
        bool show = StageX(*stage) < seen;
        // A later pass can also hide a gate again, as when a revive moves the camera back.
        if (stage->gameObject()->activeSelf() != show) stage->gameObject()->SetActive(show);
    }
}

// ---------------------------------------------------------------- coins and score

void FeiTanGame::ShowCoins() {
    if (diamondTxt) diamondTxt->text = std::to_string(TinyGameCoins::Balance());
}

void FeiTanGame::ShowScore() {
    if (scoreTxt) scoreTxt->text = std::to_string(jumpIndex);
    if (scoreShadow) scoreShadow->text = std::to_string(jumpIndex);
}

void FeiTanGame::SetHandle(size_t sprite) {
    // BuildLevel asks for picture 0 and Win for picture 1; a missing entry leaves the handle as it
    // is.
    if (!handleImage || sprite >= handleSprites.size()) return;
    if (auto picture = UIIcons::Get(handleSprites[sprite])) handleImage->sprite = picture;
}

void FeiTanGame::FlyDiamond(const glm::vec3& pos) {
    // The coin is the player's the moment it is touched; the flight is only its picture.
    getDiamond += 1;
    TinyGameCoins::Add(1);
    if (!flyDiamond || !diamondTxt) {
        ShowCoins();
        return;
    }
    flyDiamond->SetPosition(pos);
    flyDiamond->gameObject()->SetActive(true);
    // One picture serves every coin, so a coin taken during a flight cuts that flight short and
    // starts from the new place. No coin is lost, as Add has already run, and the label catches up
    // when the later flight lands.
    Tweens::Kill(flyDiamond);
    Tweens::DOMove(*flyDiamond, diamondTxt->transform().position(), 0.5f).OnComplete([this] {
        ShowCoins();
        if (flyDiamond) flyDiamond->gameObject()->SetActive(false);
    });
}

// ---------------------------------------------------------------- the end of a run

void FeiTanGame::Fail() {
    if (gameOver) return;
    SoundManager::getInstance()->playSound(TinyGameSound::飞毯掉落);
    gameOver = true;
    if (flyPet) flyPet->OnFail();
    glm::vec2 at = flyPet ? flyPet->LocalPosition() : glm::vec2(0.0f);
    engine::Log::Debug("bounce: failed after " + std::to_string(jumpIndex) + " gates at (" +
                       std::to_string(static_cast<int>(at.x)) + ", " +
                       std::to_string(static_cast<int>(at.y)) + ")");
    StartRoutine(ShowReviveLater());
}

engine::Routine FeiTanGame::ShowReviveLater() {
    co_await engine::WaitSeconds{1.0f};
    if (!reviveUI) co_return;
    // Of the two callbacks, the first goes on with this run, and the second gives up and opens the
    // fail panel with the gates passed and the coins picked up.
    reviveUI->ShowUI(
        kGameId, [this] { Revive(); },
        [this] {
            if (failUI) failUI->ShowUI(kGameId, false, jumpIndex, getDiamond, [this] { Replay(); });
        });
}

// Resets the pet and leaves jumpIndex, the picked-up coins and the gates alone, so the run
// continues with its score.
void FeiTanGame::Revive() {
    panelTapFrame_ = engine::Time::frameCount();
    if (!flyPet) return;
    // Back to the gate just passed, at the height of its gap (before the first gate: the start).
    glm::vec2 at = playerStartPos;
    // Gates are numbered from 0, so after three passes this is gate 2. With none passed the lookup
    // asks for -1, gets null and the start position stands.
    if (FeiTanStage* passed = StageAt(jumpIndex - 1))
        at = {StageX(*passed) + kReviveAhead, passed->GapCentre()};
    flyPet->SetLocalPosition(at);
    flyPet->velocity = glm::vec2(0.0f);
    flyPet->isPlay = false;  // it hovers until the next tap
    flyPet->tilt = 0.0f;
    flyPet->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (flyPet->boomEffect) flyPet->boomEffect->SetActive(false);
    flyPet->PlayStandAnimation();
    gameOver = false;
    LateUpdate();
    engine::Log::Debug("bounce: revived after gate " + std::to_string(jumpIndex));
}

void FeiTanGame::Win() {
    if (gameOver) return;
    if (progressSlider) progressSlider->SetValueWithoutNotify(progressSlider->maxValue);
    SetHandle(1);
    gameOver = true;
    if (flyPet) flyPet->OnWin();
    glm::vec3 giftAt(0.0f);
    if (winGift) {
        // Read before the gift is hidden, so the win effect can appear in its place.
        giftAt = winGift->transform().localPosition;
        winGift->SetActive(false);
    }
    if (winEffect) {
        winEffect->transform().localPosition = giftAt;
        winEffect->transform().localScale = glm::vec3(0.2f);
        winEffect->SetActive(true);
        Tweens::DOScale(winEffect->transform(), 1.0f, 0.4f);
    }
    // A reward id of -1 means coins instead of an item. They go straight to the balance and not
    // into getDiamond, so the end panel is told only of the coins picked up in flight.
    if (levelData.rewardItemId == -1) {
        TinyGameCoins::Add(kWinCoins);
        ShowCoins();
    } else if (GameManager* gm = GameManager::getInstance()) {
        gm->GenerateNewItem(levelData.rewardItemId);
    }
    engine::Log::Debug("bounce: won level " + std::to_string(levelRow + 1));
    StartRoutine(ShowWinLater());
}

engine::Routine FeiTanGame::ShowWinLater() {
    co_await engine::WaitSeconds{1.0f};
    // ShowUI records the win, so the Replay it may lead to reads the level from the updated
    // record.
    if (winUI) winUI->ShowUI(kGameId, true, jumpIndex, getDiamond, [this] { Replay(); });
}

// Starts over inside the loaded scene. The counters and lastPosX must be zero before BuildLevel,
// or the new gates would be numbered and placed after the old ones.
void FeiTanGame::Replay() {
    panelTapFrame_ = engine::Time::frameCount();
    // Ends a panel routine that is still waiting, which could otherwise open its panel over the
    // new run.
    StopAllRoutines();
    for (FeiTanStage* stage : stages) Destroy(stage->gameObject());
    stages.clear();
    droppedStages = createdStages = 0;
    bgIndex = 0;
    lastPosX = 0.0f;
    jumpIndex = 0;
    getDiamond = 0;
    gameOver = false;
    // Hidden before BuildLevel, because CreateStage places and shows the gift again when it builds
    // a finite level's last gate.
    if (winGift) winGift->SetActive(false);
    if (winEffect) winEffect->SetActive(false);
    if (startTip) startTip->SetActive(true);
    // The tiles return to their starting row together with bgIndex = 0; resetting only one of the
    // two would make MoveBackgrounds shift the wrong tiles.
    for (size_t i = 0; i < bgs.size(); ++i)
        if (bgs[i]) bgs[i]->localPosition.x = kTileWidth * static_cast<float>(i);
    if (flyPet) {
        flyPet->SetLocalPosition(playerStartPos);
        flyPet->velocity = glm::vec2(0.0f);
        flyPet->isPlay = false;
        flyPet->tilt = 0.0f;
        flyPet->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        if (flyPet->boomEffect) flyPet->boomEffect->SetActive(false);
        flyPet->PlayStandAnimation();
    }
    // The level the record now holds: after a win, the next one.
    LoadLevel();
    BuildLevel();
    ShowCoins();
    // The pet has jumped back to the start, so the camera and the visible gates are brought along
    // at once.
    LateUpdate();
}

void FeiTanGame::ClickExitBtn() {
    if (GameManager* gm = GameManager::getInstance()) gm->ExitTinyGame();
}

// ---------------------------------------------------------------- document fields

void FeiTanGame::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "reviveUI", reviveUI);
    ctx.ReadRef(f, "winUI", winUI);
    ctx.ReadRef(f, "failUI", failUI);
    ctx.ReadRef(f, "stageParent", stageParent);
    ctx.ReadString(f, "stagePrefab", stagePrefab);
    ctx.ReadList(f, "bgs", bgs);
    ctx.ReadRef(f, "flyPet", flyPet);
    ctx.ReadRef(f, "mCamera", mCamera);
    ctx.ReadRef(f, "uiRoot", uiRoot);
    ctx.ReadRef(f, "flyDiamond", flyDiamond);
    ctx.ReadRef(f, "winGift", winGift);
    ctx.ReadRef(f, "winEffect", winEffect);
    ctx.ReadRef(f, "startTip", startTip);
    ctx.ReadRef(f, "progressSlider", progressSlider);
    ctx.ReadRef(f, "handleImage", handleImage);
    ctx.ReadList(f, "handleSprites", handleSprites);
    ctx.ReadRef(f, "diamondTxt", diamondTxt);
    ctx.ReadRef(f, "scoreTxt", scoreTxt);
    ctx.ReadRef(f, "scoreShadow", scoreShadow);
    ctx.ReadRef(f, "levelTxt", levelTxt);
}
