/*
 * Runs the jumping game from level load to win or loss. The player pulls back on the background to
 * aim, the release launches the pet, and each landing comes back through FlyOver, which moves
 * progress on, extends an endless level, collects the coin and checks for the win. jumpIndex is
 * the shared thread: it is the platform last landed on and the place in stages used for launching
 * and reviving. gameOver blocks input, landings and further failures between the end of a run and
 * Revive or Replay.
 */
#include "FlyGame.h"

#include <algorithm>

#include "FlyPhysics.h"
#include "FlyPlayer.h"
#include "FlyStage.h"
#include "FlyStageCollider.h"
#include "FlyTouchArea.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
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
constexpr float kCoinFlightSeconds = 0.5f;

int StoredLevel() {
    // A player without any tiny game records starts at level 1.
    auto& records = PlayerDataManager::playerData().tinyGameDatas;
    return records.empty() ? 1 : records[FlyGame::kGameId].level;
}
}  // namespace

// ---------------------------------------------------------------- start

void FlyGame::Start() {
    SoundManager::getInstance()->setBGMClip(TinyGameSound::fly_bgm, kMusicVolume);
    // The offset is measured once from the authored positions; LateUpdate keeps it for the whole
    // game.
    if (mCamera && flyPet)
        deltaXPetToCamera = mCamera->transform().localPosition.x - flyPet->transform().localPosition.x;
    for (const std::string& path : stagePrefabs) {
        // A template that fails to load still takes its place in the list, so the position stays
        // equal to the template number. CreateStage checks for the gap.
        templates_.push_back(engine::Prefab::Load(path));
        if (!templates_.back()) engine::Log::Error("fly: no platform template " + path);
    }
    if (bgImage) {
        bgImage->onDown = [this](glm::vec2 p) { MouseDown(p); };
        bgImage->onDrag = [this](glm::vec2 p) { MouseDrag(p); };
        bgImage->onUp = [this](glm::vec2 p) { MouseUp(p); };
    }
    if (exitBtn) exitBtn->onClick.AddListener([this] { ClickExitBtn(); });
    if (flyDiamond) flyDiamond->gameObject()->SetActive(false);
    // Input is off at first and comes on when the pet reports a contact through this callback.
    if (flyPet) flyPet->onColliderAct = [this] { SwitchStartOperate(true); };
    SwitchStartOperate(false);
    // levelData points into this vector, so the vector must be filled before LoadLevel and left
    // unchanged while a level is in use.
    levels = PetFlyModel::Load();
    LoadLevel();
    BuildLevel();
    ShowCoins();
}

void FlyGame::LoadLevel() {
    gameLevel = StoredLevel();
    levelData = PetFlyModel::RowFor(levels, gameLevel);
    if (!levelData) engine::Log::Error("fly: no levels to play (PetFly is empty or missing)");
    // The played number comes from the row's place in levels: the first row is at distance 0 and
    // shows as 1.
    if (levelTxt && levelData) {
        // The level played: a stored level past the list plays (and shows) the last one.
        int played = static_cast<int>(levelData - levels.data()) + 1;
        levelTxt->text = "第 " + std::to_string(played) + " 关" + (levelData->endless() ? " · 无尽" : "");
    }
    engine::Log::Debug("fly: level " + std::to_string(gameLevel) + ", " + std::to_string(PlatformCount()) +
                       " platforms" + (levelData && levelData->endless() ? ", endless" : ""));
}

int FlyGame::PlatformCount() const {
    // Gives 0 without a level, so the loops over platforms simply do nothing.
    return levelData ? static_cast<int>(levelData->jellyList.size()) : 0;
}

void FlyGame::BuildLevel() {
    // All three must be reset before CreateStage runs, because it places platforms from lastPosX
    // and numbers them from createIndex.
    lastPosX = 0.0f;
    createIndex = 0;
    jumpIndex = 0;
    for (int i = 0; i < PlatformCount(); ++i) CreateStage(i);
    bool endless = levelData && levelData->endless();
    // The endless level has no last platform: no progress and no gift (parked, hidden).
    if (progressSlider) {
        progressSlider->gameObject()->SetActive(!endless);
        // The slider counts platform indexes, so 6 platforms give a maximum of 5. At least 1 keeps
        // the range from being empty with one platform or none.
        progressSlider->maxValue = static_cast<float>(std::max(1, PlatformCount() - 1));
    }
    if (scorePill) scorePill->SetActive(endless);
    if (endless) ParkGift();
    ShowProgress();
}

void FlyGame::ShowCoins() {
    if (diamondTxt) diamondTxt->text = std::to_string(TinyGameCoins::Balance());
}

void FlyGame::ShowProgress() {
    if (progressSlider) progressSlider->SetValueWithoutNotify(static_cast<float>(jumpIndex));
    if (scoreTxt) scoreTxt->text = std::to_string(jumpIndex);
}

// The gift goes back under the platforms' parent, as its first child, hidden.
void FlyGame::ParkGift() {
    // Parking matters because the gift hangs on a platform during play and would be destroyed
    // together with it in Replay.
    if (!winGift || !stageParent) return;
    winGift->SetParent(stageParent, true);
    winGift->SetAsFirstSibling();
    winGift->gameObject()->SetActive(false);
}

void FlyGame::SwitchStartOperate(bool operate) {
    touchOn = operate;
    if (!bgImage) return;
    // Both the touch component and its picture are switched, so the background neither reacts nor
    // catches touches while input is off.
    bgImage->SetEnabled(operate);
    if (auto* picture = bgImage->gameObject()->GetComponent<engine::Graphic>())
        picture->raycastTarget = operate;
}

// ---------------------------------------------------------------- platforms

int FlyGame::TemplateOfCode(int code) {
    // Codes 0 to 7 name a template directly. 8 and 9 reuse templates 6 and 7, and CreateStage
    // passes the difference on to Init.
    if (code >= 0 && code <= 7) return code;
    if (code == 8) return 6;
    if (code == 9) return 7;
    // From here on the template is rolled on each call, so two calls with the same code can
    // differ.
    if (code == 11) return ExtendTools::RandomInt(1, 4);
    if (code == 12) return ExtendTools::RandomInt(2, 5);
    if (code == 13) return ExtendTools::RandomInt(3, 6);
    // Takes every code not handled above, including 10 and negative ones. A roll of 6 is swapped
    // for template 1.
    int pick = ExtendTools::RandomInt(4, 7);
    return pick == 6 ? 1 : pick;
}

int FlyGame::GetRealIndex(int index) const {
    // A bad index also gives 0, which is a real template number, so CreateStage checks the index
    // itself.
    if (!levelData || index < 0 || index >= PlatformCount()) return 0;
    return TemplateOfCode(levelData->jellyList[static_cast<size_t>(index)]);
}

FlyStage* FlyGame::CreateStage(int index) {
    if (!levelData || !stageParent || index < 0 || index >= PlatformCount()) return nullptr;
    // Asked once and kept, since a random code could give another template the second time.
    int real = GetRealIndex(index);
    if (real >= static_cast<int>(templates_.size()) || !templates_[static_cast<size_t>(real)]) {
        engine::Log::Error("fly: no platform template " + std::to_string(real));
        return nullptr;
    }
    GameObject* made = templates_[static_cast<size_t>(real)]->Instantiate(stageParent->gameObject());
    auto* stage = made->GetComponent<FlyStage>();
    if (!stage) {
        engine::Log::Error("fly: platform template " + std::to_string(real) + " has no FlyStage");
        // The instance already exists in the scene at this point, so it is removed before giving
        // up.
        engine::Object::Destroy(made);
        return nullptr;
    }
    const int count = PlatformCount();
    const bool last = index == count - 1;
    // The first and last platforms of a set get no coin. For the others coinGailv is the chance:
    // 0.3 gives a coin about three times in ten.
    bool coin = index != 0 && !last && ExtendTools::RandomFloat(0.0f, 1.0f) < levelData->coinGailv;
    int code = levelData->jellyList[static_cast<size_t>(index)];
    // The number runs on across sets: with 10 platforms a set, index 3 of the second set
    // (createIndex 1) becomes 13.
    stage->Init(coin, index + createIndex * count, code == 8 || code == 9);
    made->name = "Stage" + std::to_string(stage->GetStageIndex());
    // lastPosX carries on from set to set, so a new set continues where the one before it ended.
    // Heights repeat from the level's list.
    made->transform().localPosition = {lastPosX, levelData->poxYList[static_cast<size_t>(index)], 0.0f};
    lastPosX += kStageSpacing;
    made->SetActive(true);
    // MouseUp and Revive look platforms up here by jumpIndex, so the order must match the stage
    // indexes.
    stages.push_back(stage);
    if (!levelData->endless() && last && winGift) {
        // The gift sits where a coin would and rides the jelly's top.
        glm::vec3 at = stage->diamond ? stage->diamond->transform().position() : made->transform().position();
        engine::Transform* bone = stage->giftBone ? stage->giftBone : &made->transform();
        // Attached first and placed in world space afterwards, so the bone's own offset does not
        // move the gift away from its spot.
        winGift->SetParent(bone, false);
        winGift->SetPosition(at);
        winGift->gameObject()->SetActive(true);
    }
    return stage;
}

void FlyGame::CheckCreateNewStage() {
    if (!levelData || !levelData->endless()) return;
    const int count = PlatformCount();
    // One more set whenever the pet reaches one of the last two platforms; a long flight over several
    // platforms still finds more ahead.
    while (jumpIndex > count * (createIndex + 1) - 3) {
        // Raised before the platforms are made, because CreateStage builds their numbers from it.
        createIndex += 1;
        for (int i = 0; i < count; ++i) CreateStage(i);
        engine::Log::Debug("fly: set " + std::to_string(createIndex + 1) + " added");
    }
}

// ---------------------------------------------------------------- aiming and launching

glm::vec2 FlyGame::AimPoint(glm::vec2 touch) const {
    // Only a pull to the left counts. With a press at x = 400, a touch at 300 is used as it is,
    // while one at 450 falls back to the press point.
    glm::vec2 point = touch.x > startPos.x ? startPos : touch;
    return point - (flyPet ? flyPet->deltaPos : glm::vec2(50.0f));
}

void FlyGame::MouseDown(glm::vec2 point) {
    if (gameOver || !flyPet) return;
    // Marks a press that was accepted, so a drag or release without one is ignored.
    pressed_ = true;
    startPos = point;
    flyPet->_OnMosueDown(startPos);
    if (startTip) startTip->SetActive(false);
}

void FlyGame::MouseDrag(glm::vec2 point) {
    if (!pressed_ || gameOver || !flyPet) return;
    flyPet->SetFlyDir(AimPoint(point));
}

void FlyGame::MouseUp(glm::vec2 point) {
    if (!pressed_ || !flyPet) return;
    pressed_ = false;
    // The aim line is hidden and the press cleared before gameOver is tested, so a run that ends
    // in mid-aim leaves neither behind.
    if (flyPet->flyLine) flyPet->flyLine->gameObject()->SetActive(false);
    // Only a pet standing on its platform leaves it: a release in the air changes nothing.
    if (gameOver || flyPet->isFly) return;
    // The platform is told that the pet is leaving before the launch itself, which follows a frame
    // later.
    if (jumpIndex >= 0 && jumpIndex < static_cast<int>(stages.size()) &&
        stages[static_cast<size_t>(jumpIndex)])
        stages[static_cast<size_t>(jumpIndex)]->SetLandingOn(false);
    // The aim is worked out now from the current startPos, so a new press before the next frame
    // cannot change this launch.
    StartRoutine(LaunchNextFrame(AimPoint(point)));
}

engine::Routine FlyGame::LaunchNextFrame(glm::vec2 point) {
    co_await engine::NextFrame{};
    // Tested again because the pet may have gone during the wait.
    if (!flyPet) co_return;
    SoundManager::getInstance()->playSound(TinyGameSound::fly_小宠物发射);
    flyPet->DoFly(point, [this](FlyStage& stage) { FlyOver(stage); });
}

// ---------------------------------------------------------------- landing

void FlyGame::FlyOver(FlyStage& stage) {
    if (gameOver) return;
    // Set first, since the progress display, the check for a new set and the win test all read it.
    jumpIndex = stage.GetStageIndex();
    ShowProgress();
    engine::Log::Debug("fly: landed on platform " + std::to_string(jumpIndex));
    // Adding platforms may move the contents of stages, but stage refers to the component itself
    // and not to a slot in the list.
    CheckCreateNewStage();
    CheckDiamond(stage);
    // Comes last, so a coin taken on this landing is counted before the run ends. An endless level
    // has no winning platform.
    if (levelData && !levelData->endless() && jumpIndex == PlatformCount() - 1) Win();
}

void FlyGame::CheckDiamond(FlyStage& dropStage) {
    if (!dropStage.HasDiamond()) return;
    SoundManager::getInstance()->playSound(TinyGameSound::碰到金币);
    getDiamond += 1;
    // The coin is the player's at once; the flight to the counter is only its picture.
    TinyGameCoins::Add(1);
    // If anything needed for the flight is absent, the counter is updated at once.
    if (!flyDiamond || !mCamera || !diamondTxt || !dropStage.diamond) {
        ShowCoins();
        return;
    }
    // The coin lies in the world while the flying picture is placed in screen coordinates, so the
    // start point is converted through the camera.
    glm::vec3 screen = mCamera->WorldToScreenPoint(dropStage.diamond->transform().position());
    flyDiamond->SetPosition({screen.x, screen.y, 0.0f});
    flyDiamond->gameObject()->SetActive(true);
    // One picture serves every coin, so an earlier flight is stopped before the next one moves it.
    Tweens::Kill(flyDiamond);
    Tweens::DOMove(*flyDiamond, diamondTxt->transform().position(), kCoinFlightSeconds).OnComplete([this] {
        // The counter shows the full balance, so a coin whose flight was cut short is still
        // included.
        ShowCoins();
        if (flyDiamond) flyDiamond->gameObject()->SetActive(false);
    });
}

// ---------------------------------------------------------------- every frame

void FlyGame::Update() {
    // Once Fail has set gameOver, the pet may stay below the limit without failing again every
    // frame.
    if (gameOver || !flyPet) return;
    if (flyPet->transform().localPosition.y < kFailHeight) Fail();
}

void FlyGame::LateUpdate() {
    if (!mCamera || !flyPet) return;
    engine::Transform& camera = mCamera->transform();
    // Only x follows the pet, so a jump or fall does not move the view up or down.
    camera.localPosition.x = flyPet->transform().localPosition.x + deltaXPetToCamera;
}

void FlyGame::OnDestroy() {
    FlyPhysics::Restore();
}

// ---------------------------------------------------------------- the end of a run

void FlyGame::Fail() {
    // Applies to every fall from platform 0 of level 1, as attempts are not counted. Neither
    // gameOver nor a panel is involved; the pet is simply put back.
    if (gameLevel == 1 && jumpIndex == 0) {
        // The very first launch of the game may fail without penalty.
        if (startTip) startTip->SetActive(true);
        Revive();
        return;
    }
    // Set before anything else, because Update would call Fail again in the next frame.
    gameOver = true;
    if (flyPet) flyPet->OnFail();
    SoundManager::getInstance()->playSound(TinyGameSound::失败);
    engine::Log::Debug("fly: fell after platform " + std::to_string(jumpIndex));
    StartRoutine(ShowReviveLater());
}

engine::Routine FlyGame::ShowReviveLater() {
    co_await engine::WaitSeconds{kPanelDelay};
    if (!reviveUI) co_return;
    // The first callback continues the run where it stopped. The second ends it with the fail
    // panel, whose own callback starts a replay.
    reviveUI->ShowUI(
        kGameId,
        [this] {
            // Must come before the switch, because Revive turns input off.
            Revive();
            SwitchStartOperate(true);  // a watched video hands the pet straight back
        },
        [this] {
            if (failUI) failUI->ShowUI(kGameId, false, jumpIndex, getDiamond, [this] { Replay(); });
        });
}

void FlyGame::Revive() {
    FlyStage* stage = jumpIndex >= 0 && jumpIndex < static_cast<int>(stages.size())
                          ? stages[static_cast<size_t>(jumpIndex)]
                          : nullptr;
    if (stage) {
        stage->SetLandingOn(true);
        if (stage->colliderNode) stage->colliderNode->isTriggerEnter = false;
    }
    if (flyPet) {
        flyPet->OnGameReady();
        if (stage) {
            glm::vec3 above =
                stage->diamond ? stage->diamond->transform().position() : stage->transform().position();
            // kReviveDrop is given in the units of the platforms' parent and is scaled to world
            // units. At a scale of 0.01, a drop of 100 would be 1 world unit.
            float unit = stageParent ? stageParent->lossyScale().y : 1.0f;
            glm::vec3 at{stage->transform().position().x, above.y + kReviveDrop * unit,
                         flyPet->transform().position().z};
            // x comes from the platform and the height from its coin spot, or from the platform
            // itself when it has none; the pet keeps its own depth.
            flyPet->transform().SetPosition(at);
            // The physics body is moved along with the transform, so both agree on where the pet
            // is.
            if (flyPet->mRigid) flyPet->mRigid->MovePosition({at.x, at.y});
        }
    }
    gameOver = false;
    // Input stays off until the pet reports a contact again through onColliderAct.
    SwitchStartOperate(false);
    engine::Log::Debug("fly: revived on platform " + std::to_string(jumpIndex));
}

void FlyGame::Win() {
    gameOver = true;
    if (flyPet) flyPet->OnWin();
    glm::vec3 giftAt{0.0f};
    if (winGift) {
        // Read before ParkGift takes the gift off its platform, because the effect below plays at
        // this spot.
        giftAt = winGift->position();
        ParkGift();
    }
    if (winEffect) {
        winEffect->transform().SetPosition(giftAt);
        winEffect->gameObject()->SetActive(true);
        winEffect->Play();
    }
    // A level pays either an item or coins. kCoinsInsteadOfItem in the item field selects the
    // coins.
    if (levelData && levelData->rewardItemId != PetFlyModel::kCoinsInsteadOfItem) {
        if (GameManager* gm = GameManager::getInstance())
            gm->GenerateNewItem(levelData->rewardItemId);
        else
            engine::Log::Error("fly: no house to give item " + std::to_string(levelData->rewardItemId) +
                               " to");
    } else {
        TinyGameCoins::Add(kWinCoins);
        ShowCoins();
    }
    // The second sprite marks the won state on the handle; Replay puts the first one back. An icon
    // that cannot be found leaves the current picture.
    if (handleImage && handleSprites.size() > 1)
        if (auto sprite = UIIcons::Get(handleSprites[1])) handleImage->sprite = sprite;
    engine::Log::Debug("fly: won level " + std::to_string(gameLevel));
    StartRoutine(ShowWinLater());
}

engine::Routine FlyGame::ShowWinLater() {
    co_await engine::WaitSeconds{kPanelDelay};
    // The counts are read after the delay and are still those of the finished run, since only
    // Replay resets them and it stops this routine.
    if (winUI) winUI->ShowUI(kGameId, true, jumpIndex, getDiamond, [this] { Replay(); });
}

void FlyGame::Replay() {
    // A panel or launch still waiting from the old run would otherwise go off in the new one.
    StopAllRoutines();
    // The gift is kept out of the platforms going away, so the new last platform carries it again.
    ParkGift();
    for (FlyStage* stage : stages) {
        if (!stage) continue;
        stage->gameObject()->SetActive(false);  // its collider leaves the world at once
        engine::Object::Destroy(stage->gameObject());
    }
    // Emptied before BuildLevel, so the new platform 0 is at index 0 and no pointer to a destroyed
    // platform remains.
    stages.clear();
    // A replay plays the stored level: the same one after a loss, the next after a win.
    LoadLevel();
    BuildLevel();
    getDiamond = 0;
    if (winEffect) winEffect->Stop();
    if (flyPet) {
        flyPet->OnGameReady();
        // Back to the start spot, given relative to the parent. Depth is kept.
        flyPet->transform().localPosition = {-250.0f, 0.0f, flyPet->transform().localPosition.z};
        if (flyPet->mRigid) {
            // The body needs world coordinates, so they are read after the local position has been
            // set.
            glm::vec3 p = flyPet->transform().position();
            flyPet->mRigid->MovePosition({p.x, p.y});
        }
    }
    if (mCamera) {
        engine::Transform& camera = mCamera->transform();
        // Resets the view at once; LateUpdate then works out x from the pet again.
        camera.localPosition = {0.0f, 0.0f, camera.localPosition.z};
    }
    if (handleImage && !handleSprites.empty())
        if (auto sprite = UIIcons::Get(handleSprites[0])) handleImage->sprite = sprite;
    if (startTip) startTip->SetActive(true);
    // Cleared only after the pet has been moved, so Update does not meet the old fallen position
    // with the run marked as active.
    gameOver = false;
    pressed_ = false;
    SwitchStartOperate(false);
    ShowCoins();
    engine::Log::Debug("fly: replay of level " + std::to_string(gameLevel));
}

void FlyGame::ClickExitBtn() {
    if (GameManager* gm = GameManager::getInstance()) gm->ExitTinyGame();
}

// ---------------------------------------------------------------- document fields

void FlyGame::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "reviveUI", reviveUI);
    ctx.ReadRef(f, "winUI", winUI);
    ctx.ReadRef(f, "failUI", failUI);
    ctx.ReadRef(f, "stageParent", stageParent);
    ctx.ReadList(f, "stagePrefabs", stagePrefabs);
    ctx.ReadRef(f, "bgImage", bgImage);
    ctx.ReadRef(f, "flyPet", flyPet);
    ctx.ReadRef(f, "mCamera", mCamera);
    ctx.ReadRef(f, "flyDiamond", flyDiamond);
    ctx.ReadRef(f, "winGift", winGift);
    ctx.ReadRef(f, "winEffect", winEffect);
    ctx.ReadRef(f, "startTip", startTip);
    ctx.ReadRef(f, "progressSlider", progressSlider);
    ctx.ReadRef(f, "handleImage", handleImage);
    ctx.ReadList(f, "handleSprites", handleSprites);
    ctx.ReadRef(f, "diamondTxt", diamondTxt);
    ctx.ReadRef(f, "levelTxt", levelTxt);
    ctx.ReadRef(f, "scorePill", scorePill);
    ctx.ReadRef(f, "scoreTxt", scoreTxt);
    ctx.ReadRef(f, "exitBtn", exitBtn);
    // TemplateOfCode can name any template from 0 to 7, so a shorter list is reported while the
    // document is being read and not when a level first needs the template.
    if (stagePrefabs.size() < 8) ctx.Fail("stagePrefabs", "needs the 8 platform templates 0..7");
}
