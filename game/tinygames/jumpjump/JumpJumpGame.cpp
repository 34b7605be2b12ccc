/*
 * Runs a hold-to-charge jumping game on the cat's own physics body. Each frame's pointer state
 * drives PressDown, Hold and PressUp; the release turns the hold time into an impulse, and physics
 * carries the cat until a contact comes back through OnCollisionEnter. That contact ends the run
 * on the ground or goes to Land, which scores, picks a direction, spawns the next block and moves
 * the camera. Squashing, spawning, scoring and reviving all work from _currentStage, while
 * _enableInput and gameOver decide whether the pointer counts.
 */
#include "JumpJumpGame.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldContext.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/cats/GameManager.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/SoundManager.h"
#include "game/platform/SDKManager.h"
#include "game/tinygames/TinyGameCoins.h"
#include "game/tinygames/TinyGameEndUI.h"
#include "game/tinygames/TinyGameReviveUI.h"

using engine::GameObject;
using engine::Tweens;

namespace {
const char* const kDiamondName = "钻石";
const char* const kGroundName = "Ground";
const char* const kChargeSound = "jump_蓄力";
const char* const kDingSound = "叮";
constexpr float kBlockHeight = 1.0f;  // a block's height at rest (its local y scale 1)
// A contact this far below a block's top is the cat grazing its side, not a landing.
constexpr float kTopTolerance = 0.3f;  // a falling cat sinks a step's fall into the top
constexpr float kReviveHeight = 1.0f;
constexpr int kReviveUmengPoint = 6601;
constexpr float kMusicVolume = 0.7f;

PlayerData& Record() {
    return PlayerDataManager::playerData();
}

// The game's save record, or nullptr for an id without one (nothing is written then).
TinyGameData* RecordOf(int gameId) {
    auto& records = Record().tinyGameDatas;
    if (gameId < 0 || gameId >= static_cast<int>(records.size())) return nullptr;
    return &records[static_cast<size_t>(gameId)];
}

}  // namespace

// ---------------------------------------------------------------- start

void JumpJumpGame::Start() {
    started_ = true;
    _rigidbody = gameObject()->GetComponent<engine::Rigidbody>();
    if (!gameRoot) gameRoot = transform().parent();
    _currentStage = Stage;
    if (Stage) blocks.push_back(Stage);
    SpawnStage();
    // The camera's offset from the cat is taken once, before any jump; MoveCamera adds it to each
    // later landing point.
    if (gameCamera) _cameraRelativePosition = gameCamera->transform().position() - transform().position();
    getDiamond = TinyGameCoins::Balance();
    UpdateDiamond();
    _score = 0;
    ShowScore();
    if (HighScoreText) {
        TinyGameData* record = RecordOf(gameId);
        HighScoreText->text = std::to_string(record ? record->highScore : 0);
    }
    if (Particle) Particle->SetActive(false);
    if (flyDiamond) flyDiamond->gameObject()->SetActive(false);
    // _direction starts as +x, so the first spawned block lies along x and the model, which looks
    // along +z, is turned 90 degrees to face it.
    if (player) player->localRotation = engine::Transform::EulerToQuat({0.0f, 90.0f, 0.0f});
    SoundManager::getInstance()->setBGMClip(TinyGameSound::jump_bgm, kMusicVolume);
}

// Only the root's position is taken off, not its rotation or scale. The result can be compared
// with a block's localPosition only while the root is unrotated and at scale 1.
glm::vec3 JumpJumpGame::LocalPosition() const {
    glm::vec3 p = transform().position();
    return gameRoot ? p - gameRoot->position() : p;
}

void JumpJumpGame::SetLocalPosition(const glm::vec3& p) {
    transform().SetPosition(gameRoot ? p + gameRoot->position() : p);
}

// Takes the block's origin to be at its base: a block at local y 0 squashed to scale 0.8 has its
// top at 0.8.
float JumpJumpGame::TopOf(const GameObject& block) {
    const engine::Transform& t = block.transform();
    return t.localPosition.y + t.localScale.y * kBlockHeight;
}

// Looks at direct children only and gives nullptr when none carries the name, so callers have to
// check.
GameObject* JumpJumpGame::DiamondOf(const GameObject& block) {
    for (auto& child : block.children())
        if (child->name == kDiamondName) return child.get();
    return nullptr;
}

void JumpJumpGame::UpdateDiamond() {
    if (diamondTxt) diamondTxt->text = std::to_string(getDiamond);
}

void JumpJumpGame::ShowScore() {
    if (TotalScoreText) TotalScoreText->text = std::to_string(_score);
}

// ---------------------------------------------------------------- input

bool JumpJumpGame::IsClickUI() const {
    return engine::Input::IsPointerOverInterface();
}

// The checks run in the order press, hold, release, so a press and release that fall within one
// frame still launch a jump.
void JumpJumpGame::Update() {
    if (gameOver || !_enableInput) return;
    if (engine::Input::GetMouseButtonDown(0)) PressDown(IsClickUI());
    if (charging && engine::Input::GetMouseButton(0)) Hold(engine::Time::deltaTime());
    if (engine::Input::GetMouseButtonUp(0)) PressUp();
}

void JumpJumpGame::PressDown(bool onInterface) {
    isClickUi = onInterface;
    // charging stays false for a press on the interface, which is what makes Hold and PressUp
    // ignore the rest of it.
    if (onInterface) return;
    charging = true;
    _startTime = static_cast<float>(engine::Time::time());
    if (Particle) Particle->SetActive(true);
    SoundManager::getInstance()->PlaySound(kChargeSound, 1.0f, -1);
    if (Hint) Hint->SetActive(false);
    if (animator) {
        animator->SetBool("PressUp", false);
        animator->SetTrigger("PressDown");
    }
}

void JumpJumpGame::Hold(float deltaTime) {
    if (!charging || !_currentStage) return;
    engine::Transform& block = _currentStage->transform();
    // From scale 1 the floor of 0.3 is reached after about 4.7 s (0.7 / 0.15). The hold time that
    // powers the jump is measured separately and keeps growing after that.
    if (block.localScale.y > kSquashFloor)
        block.localScale.y = std::max(kSquashFloor, block.localScale.y - kSquashPerSecond * deltaTime);
    // The cat sinks with the block's top, and crouches a little.
    glm::vec3 p = LocalPosition();
    p.y = TopOf(*_currentStage);
    SetLocalPosition(p);
    if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.0f));  // held there, not falling through
    // The model's height runs from 1 on a block at rest to 0.75 at the squash floor: at block
    // scale 0.65 it is 0.75 + 0.25 * 0.35 / 0.7 = 0.875.
    if (player)
        player->localScale.y = 0.75f + 0.25f * (block.localScale.y - kSquashFloor) / (1.0f - kSquashFloor);
}

void JumpJumpGame::PressUp() {
    if (!charging) return;  // the press began on the interface
    // Must be off by the time the jump breaks the contact, because OnCollisionExit returns early
    // while charging.
    charging = false;
    SoundManager::getInstance()->CloseLoopSound(kChargeSound);
    OnJump(static_cast<float>(engine::Time::time()) - _startTime);
    if (Particle) Particle->SetActive(false);
    if (animator) {
        animator->SetBool("PressUp", true);
        animator->SetBool("DropDown", false);
    }
    if (player) player->localScale.y = 1.0f;
    if (_currentStage) Tweens::DOScaleY(_currentStage->transform(), 1.0f, 0.2f);
    // No second jump can start in the air; OnCollisionEnter gives the input back when a contact
    // counts as a landing.
    _enableInput = false;
}

void JumpJumpGame::OnJump(float elapse) {
    glm::vec3 p = LocalPosition();
    // Each jump starts from the same height in the root's space, however far the block was
    // squashed, so the depth of the squash does not change the arc.
    p.y = kLaunchHeight;
    SetLocalPosition(p);
    if (!_rigidbody) return;
    _rigidbody->SetVelocity(glm::vec3(0.0f));
    // With the default Factor 3 and upPower 6, a hold of 1.5 s gives an impulse of 4.5 along
    // _direction and 6 upwards. Only the sideways part grows with the hold.
    _rigidbody->AddImpulse(glm::vec3(0.0f, upPower, 0.0f) + _direction * elapse * Factor);
}

// ---------------------------------------------------------------- contacts

void JumpJumpGame::OnCollisionExit(engine::Collision&) {
    // In the air until the next contact. A cat sinking with its squashed block keeps its press, and
    // one resting on its block (whose contact may flicker for a step) keeps its input.
    if (charging) return;
    // Being slow is not enough to count as resting: the next test also wants the cat within
    // kTopTolerance of the block's top.
    bool still = _rigidbody && glm::length(_rigidbody->velocity()) < kRestingSpeed;
    if (still && _currentStage && std::abs(LocalPosition().y - TopOf(*_currentStage)) < kTopTolerance) return;
    _enableInput = false;
}

void JumpJumpGame::OnCollisionEnter(engine::Collision& collision) {
    GameObject* other = collision.gameObject;
    // The first physics step may come before Start: the cat already stands on its block then.
    if (!other || !started_) return;
    bool isGround = other->name == kGroundName;
    if (!isGround) {
        // The contact is moved into the root's space, where TopOf gives its heights. With a top at
        // 1.0, a contact at 0.75 is a landing and one at 0.65 is a touch on the side.
        float contactY = collision.point.y - (gameRoot ? gameRoot->position().y : 0.0f);
        if (contactY < TopOf(*other) - kTopTolerance) return;  // its side: the cat slides on down
    }
    // Stopped before the gameOver test, so a body that still hits something after the run has
    // ended comes to rest too.
    if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.0f));
    if (gameOver) return;
    if (animator) animator->SetBool("DropDown", true);
    if (isGround) {
        if (dropEffect) dropEffect->Play();
        SoundManager::getInstance()->playSound(TinyGameSound::jump_没踩到掉落);
        OnGameOver();
        return;
    }
    _enableInput = true;
    // Coming down again on the block it jumped from gives the input back without a score or a new
    // block, so a hold that was too short costs nothing.
    if (other == _currentStage) {
        engine::Log::Debug("jump-jump: back on " + other->name);
        return;
    }
    Land(*other, collision.point);
}

void JumpJumpGame::Land(GameObject& block, const glm::vec3& contact) {
    if (dropEffect) dropEffect->Play();
    // The tenth landing resets the count and raises backIndex to 1, so the first change shows the
    // second colour of the list. The modulo wraps around after the last one.
    if (++jumpCount >= kLandingsPerColour) {
        jumpCount = 0;
        backIndex += 1;
        if (!backColor.empty()) {
            glm::vec4 colour = backColor[static_cast<size_t>(backIndex) % backColor.size()];
            if (backMaterial) backMaterial->material()->SetColor(colour);
            if (gameCamera) gameCamera->backgroundColor = colour;
        }
    }
    // Set before AddScore, which measures from this block's centre, and before SpawnStage, which
    // places the next block from it.
    _currentStage = &block;
    AddScore(contact);
    engine::Log::Debug("jump-jump: landed on " + block.name + ", score " + std::to_string(_score));
    SoundManager::getInstance()->playSound(TinyGameSound::jump_成功往上跳);
    // An inactive diamond was not offered on this block or has been taken already. Hiding it
    // before the flight keeps a block from paying twice.
    if (GameObject* diamond = DiamondOf(block); diamond && diamond->activeSelf()) {
        diamond->SetActive(false);
        FlyDiamond(diamond->transform().position());
    }
    // The direction has to be chosen before SpawnStage, which lays the new block along it; the
    // next jump then follows the same _direction.
    RandomDirection();
    SpawnStage();
    MoveCamera();
    _enableInput = true;
}

void JumpJumpGame::AddScore(const glm::vec3& contact) {
    glm::vec3 centre = _currentStage ? _currentStage->transform().position() : contact;
    // Only the distance across the ground plane counts; the contact's height plays no part.
    float distance = glm::length(glm::vec2(contact.x - centre.x, contact.z - centre.z));
    if (distance < kCentreRadius) {
        // Centre landings in a row pay 2, 4, 8 and so on, since the last reward is doubled each
        // time. One landing off the centre pays 1 and starts the row again.
        _lastReward *= 2;
        if (perfectEffect) perfectEffect->Play();
    } else {
        _lastReward = 1;
    }
    _score += _lastReward;
    ShowScore();
    ShowScoreAnimation();
}

// ---------------------------------------------------------------- blocks, direction, camera

GameObject* JumpJumpGame::SpawnStage() {
    const std::string& path = BoxTemplates.empty() ? StageTemplate
                                                   : BoxTemplates[static_cast<size_t>(ExtendTools::RandomInt(
                                                         0, static_cast<int>(BoxTemplates.size())))];
    auto prefab = path.empty() ? nullptr : engine::Prefab::Load(path);
    if (!prefab || !_currentStage) return nullptr;
    // The max keeps the range from turning around should MaxDistance be below kMinDistance.
    float d = ExtendTools::RandomFloat(kMinDistance, std::max(kMinDistance, MaxDistance));
    // Distances run from block origin to block origin: from (4, 0, 2) along +x with d 2.5 the next
    // block stands at (6.5, 0, 2).
    glm::vec3 at = _currentStage->transform().localPosition + _direction * d;
    at.y = _currentStage->transform().localPosition.y;
    GameObject* block = prefab->Instantiate(gameRoot ? gameRoot->gameObject() : nullptr);
    block->transform().localPosition = at;
    // The number is taken before the block joins the list, so with a starting block at index 0 the
    // first spawned one is Block1.
    block->name = "Block" + std::to_string(blocks.size());
    engine::Log::Debug("jump-jump: " + block->name + " " + std::to_string(d) + " ahead along " +
                       (_direction.x > 0.5f ? "x" : "z"));
    if (GameObject* diamond = DiamondOf(*block))
        diamond->SetActive(ExtendTools::RandomInt(0, 100) < kDiamondPercent);
    block->SetActive(true);
    blocks.push_back(block);
    return block;
}

void JumpJumpGame::RandomDirection() {
    if (player) {
        Tweens::Kill(player);
        player->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // Both choices lead away from the blocks already passed, so the path never doubles back over
    // an earlier one.
    _direction =
        ExtendTools::RandomInt(0, 2) == 0 ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
    // The cat's model looks along +z: it turns to face where it jumps next.
    if (player)
        player->localRotation =
            engine::Transform::EulerToQuat({0.0f, _direction.x > 0.5f ? 90.0f : 0.0f, 0.0f});
}

void JumpJumpGame::MoveCamera() {
    glm::vec3 cat = transform().position();
    if (gameCamera) Tweens::DOMove(gameCamera->transform(), cat + _cameraRelativePosition, 1.0f);
    if (ground) {
        // Only x and z follow the cat; the ground keeps its height, so the drop below the blocks
        // stays the same.
        glm::vec3 g = ground->position();
        ground->SetPosition({cat.x, g.y, cat.z});
    }
}

// ---------------------------------------------------------------- floating texts and diamonds

void JumpJumpGame::ShowScoreAnimation() {
    if (SingleScoreText.empty() || !uiRoot || !gameCamera) return;
    auto prefab = engine::Prefab::Load(SingleScoreText);
    if (!prefab) return;
    GameObject* floating = prefab->Instantiate(uiRoot->gameObject());
    // The text lives under the interface root, so the cat's world position is projected to the
    // screen first.
    glm::vec3 screen = gameCamera->WorldToScreenPoint(transform().position());
    floating->transform().SetPosition({screen.x, screen.y, 0.0f});
    floating->transform().localScale = glm::vec3(1.0f);
    if (auto* text = floating->GetComponent<engine::Text>()) {
        text->text = "+" + std::to_string(_lastReward);
        Tweens::DOFade(
            text, [text] { return text->alpha(); }, [text](float a) { text->SetAlpha(a); }, 0.0f, 2.0f);
    }
    Tweens::DOMoveY(floating->transform(), screen.y + 50.0f, 2.0f);
    // The fade, the rise and this delay all last 2 seconds; a shorter delay would remove the text
    // before it has faded out.
    engine::Object::Destroy(floating, 2.0f);
}

void JumpJumpGame::FlyDiamond(const glm::vec3& pos) {
    getDiamond += 1;
    // The coin is the player's at once; the flight to the counter is only its picture.
    TinyGameCoins::Add(1);
    // Without the flying picture, the camera or the counter there is no flight to wait for, so the
    // number changes at once.
    if (!flyDiamond || !gameCamera || !diamondTxt) {
        UpdateDiamond();
        return;
    }
    glm::vec3 screen = gameCamera->WorldToScreenPoint(pos);
    flyDiamond->SetPosition({screen.x, screen.y, 0.0f});
    flyDiamond->gameObject()->SetActive(true);
    // One picture serves all flights, so a coin taken during a flight starts it afresh; the new
    // number already includes the earlier coin.
    Tweens::Kill(flyDiamond);
    int shown = getDiamond;
    Tweens::DOMove(*flyDiamond, diamondTxt->transform().position(), 0.5f).OnComplete([this, shown] {
        if (diamondTxt) diamondTxt->text = std::to_string(shown);
        SoundManager::getInstance()->PlaySound(kDingSound);
        if (flyDiamond) flyDiamond->gameObject()->SetActive(false);
    });
}

// ---------------------------------------------------------------- the end of a run

void JumpJumpGame::OnGameOver() {
    // Only a score above the record is saved, not an equal one. This happens before the revive
    // offer, and a revived run keeps its score and can raise the record again.
    if (TinyGameData* record = RecordOf(gameId); record && _score > record->highScore) {
        record->highScore = _score;
        PlayerDataManager::Save();
        if (HighScoreText) HighScoreText->text = std::to_string(_score);
    }
    gameOver = true;
    charging = false;
    engine::Log::Debug("jump-jump: over with score " + std::to_string(_score));
    StartRoutine(ShowReviveLater());
}

engine::Routine JumpJumpGame::ShowReviveLater() {
    co_await engine::WaitSeconds{1.0f};
    if (!reviveUI) co_return;
    // The first callback puts the cat back and continues the run; the second opens the end panel,
    // from which Replay starts over.
    reviveUI->ShowUI(
        gameId, [this] { Revive(); },
        [this] {
            if (overUI) overUI->ShowUI(gameId, true, _score, getDiamond, [this] { Replay(); });
        });
}

void JumpJumpGame::Revive() {
    SDKManager::sendUmengEvent(kReviveUmengPoint);
    if (_currentStage) {
        glm::vec3 centre = _currentStage->transform().localPosition;
        // The cat is dropped from 1 above the block's top. Its contact then takes the same-block
        // path in OnCollisionEnter, which returns the input without scoring.
        SetLocalPosition({centre.x, TopOf(*_currentStage) + kReviveHeight, centre.z});
    }
    if (_rigidbody) _rigidbody->SetVelocity(glm::vec3(0.0f));
    // Has to be cleared before the cat touches the block, because OnCollisionEnter stops at
    // gameOver before it enables the input.
    gameOver = false;
    engine::Log::Debug("jump-jump: revived on " +
                       (_currentStage ? _currentStage->name : std::string("nothing")));
}

void JumpJumpGame::Replay() {
    engine::Scene* scene = gameObject()->scene();
    if (!scene) return;
    // The name is copied because the scene may be gone once unloading starts. Loading it again
    // gives fresh objects, so no field is reset by hand.
    std::string name = scene->name;
    engine::SceneManager::UnloadSceneAsync(name);
    engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
}

void JumpJumpGame::ExitGame() {
    if (GameManager* gm = GameManager::getInstance()) gm->ExitTinyGame();
}

// ---------------------------------------------------------------- document fields

void JumpJumpGame::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadInt(f, "gameId", gameId);
    ctx.ReadRef(f, "dropEffect", dropEffect);
    ctx.ReadFloat(f, "Factor", Factor);
    ctx.ReadFloat(f, "upPower", upPower);
    ctx.ReadFloat(f, "MaxDistance", MaxDistance);
    ctx.ReadRef(f, "Stage", Stage);
    ctx.ReadString(f, "StageTemplate", StageTemplate);
    ctx.ReadList(f, "BoxTemplates", BoxTemplates);
    ctx.ReadRef(f, "HighScoreText", HighScoreText);
    ctx.ReadRef(f, "TotalScoreText", TotalScoreText);
    ctx.ReadString(f, "SingleScoreText", SingleScoreText);
    ctx.ReadRef(f, "Particle", Particle);
    ctx.ReadRef(f, "perfectEffect", perfectEffect);
    ctx.ReadRef(f, "gameCamera", gameCamera);
    ctx.ReadRef(f, "uiRoot", uiRoot);
    ctx.ReadRef(f, "flyDiamond", flyDiamond);
    ctx.ReadRef(f, "diamondTxt", diamondTxt);
    ctx.ReadRef(f, "player", player);
    ctx.ReadRef(f, "gameRoot", gameRoot);
    ctx.ReadRef(f, "ground", ground);
    ctx.ReadRef(f, "animator", animator);
    ctx.ReadRef(f, "reviveUI", reviveUI);
    ctx.ReadRef(f, "overUI", overUI);
    ctx.ReadRef(f, "Hint", Hint);
    ctx.ReadRef(f, "backMaterial", backMaterial);
    ctx.ReadList(f, "backColor", backColor);
    // A smaller maximum would leave SpawnStage no range of distances to draw from.
    if (MaxDistance < kMinDistance)
        ctx.Fail("MaxDistance", "must be at least " + std::to_string(kMinDistance));
}
