/*
 * Runs the screen of one bubble level: it lays out the board and the hand, turns pointer input
 * into aimed shots and plays back what they set off. A shot goes from HandleTouchUp to
 * ShootBubble, where the logic traces the path and resolves the landing at once; Fly then moves
 * the picture while PlayEvents replays the timed events. Pictures are found by bubble id in
 * pictures_, so the board in the logic may be ahead of what is drawn. inputLocked,
 * swappingBubbles, spawningNextBubbles and IsSpecialBubbleActive decide what the hand may do
 * meanwhile. InitializeLevel has to finish before Update reacts, and RestartGame stops the running
 * routines before it clears the board.
 */
#include "GameScreen.h"

#include <algorithm>
#include <cmath>

#include "BubbleEffects.h"
#include "BubbleMascot.h"
#include "BubblePictures.h"
#include "BubblePopups.h"
#include "BubbleTexts.h"
#include "GameConfiguration.h"
#include "ProgressStore.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "game/cats/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/platform/SDKManager.h"
#include "game/ui/UISparkleEffect.h"

namespace OrbVolley {

using engine::GameObject;
using engine::Tweens;
namespace G = GameplayConstants;

namespace {

constexpr float kScreenHeight = engine::Input::kScreenHeight;
constexpr float kCentreX = engine::Input::kScreenWidth * 0.5f;
constexpr float kUnit = 72.0f;  // pixels per unit of the falling forces, the pushes and the hand's paths

engine::RectTransform& Rect(GameObject& g) {
    return engine::RectTransform::Require(g);
}

void SetAnchored(GameObject& g, glm::vec2 at) {
    Rect(g).SetAnchoredPosition(at);
}

glm::vec2 Anchored(GameObject& g) {
    return Rect(g).anchoredPosition();
}

// The tween keeps a raw pointer to the RectTransform, so it has to be killed before the object is
// destroyed early; DestroyPicture and ClearBoard do that for bubble pictures.
engine::Tween MoveAnchored(GameObject& g, glm::vec2 to, float seconds) {
    auto* r = &Rect(g);
    return Tweens::DOAnchorPos(
        r, [r] { return r->anchoredPosition(); }, [r](const glm::vec2& v) { r->SetAnchoredPosition(v); }, to,
        seconds);
}

// Moves an interface element from where it stands along a curve through `through` to `to` (both
// anchored positions), in `seconds`.
engine::Tween MoveAlongCurve(GameObject& g, glm::vec2 through, glm::vec2 to, float seconds) {
    auto& r = Rect(g);
    // The path tween works on local positions while callers give anchored ones. The difference
    // between the two at the start is added to both points; it holds as long as parent and anchors
    // stay the same during the move.
    glm::vec3 offset = r.localPosition - glm::vec3(r.anchoredPosition(), 0.0f);
    return Tweens::DOLocalPath(r, {glm::vec3(through, 0.0f) + offset, glm::vec3(to, 0.0f) + offset}, seconds,
                               engine::PathType::CatmullRom);
}

// A missing root, path or Text component makes this a silent no-op, so callers can pass paths
// without testing them first.
void SetText(GameObject* root, const std::string& path, const std::string& value) {
    GameObject* g = root ? root->FindChild(path) : nullptr;
    if (auto* t = g ? g->GetComponent<engine::Text>() : nullptr) t->text = value;
}

void OnClick(GameObject* root, const std::string& path, std::function<void()> action) {
    GameObject* g = root ? root->FindChild(path) : nullptr;
    if (auto* b = g ? g->GetComponent<engine::Button>() : nullptr) b->onClick.AddListener(std::move(action));
}

// What a removed or fallen bubble was, for its burst.
Bubble RemovedBubble(const BoardEvent& e) {
    Bubble gone;
    gone.kind = e.kind;
    gone.type = e.type2;
    return gone;
}

// Badge colours: red behind a count of held boosters, green behind the plus sign.
const glm::vec4 kBadgeHeld{0.91f, 0.3f, 0.25f, 1.0f};
const glm::vec4 kBadgeNone{0.3f, 0.72f, 0.36f, 1.0f};

}  // namespace

// ---------------------------------------------------------------- start

void GameScreen::Start() {
    canvas_ = gameObject();
    content_ = canvas_->FindChild("Board/Content");
    dotsRoot_ = canvas_->FindChild("Dots");
    OnClick(canvas_, "Hand/SwapIcon", [this] { SwapBubbles(); });
    OnClick(canvas_, "Hand/secondaryBubblePivot", [this] { SwapBubbles(); });
    OnClick(canvas_, "Hand/EnergyOrb", [this] { CreateEnergyBubble(); });
    OnClick(canvas_, "PauseBtn", [this] { OnPauseButtonPressed(); });
    for (int i = 0; i < kNumPurchasableBoosters; ++i)
        OnClick(canvas_, "BoosterBar/Booster" + std::to_string(i), [this, i] { OnBoosterButton(i); });
    // The guides start hidden; OpenGuide shows them one at a time when their moment comes.
    for (int i = 0; i < 3; ++i)
        if (GameObject* guide = canvas_->FindChild("Guide/Guide" + std::to_string(i)))
            guide->SetActive(false);
    if (GameObject* done = canvas_->FindChild("LevelCompleted")) done->SetActive(false);
    if (GameObject* cat = canvas_->FindChild("Hand/Mascot"))
        mascot_ = cat->GetComponent<BubbleMascot>() ? cat->GetComponent<BubbleMascot>()
                                                    : cat->AddComponent<BubbleMascot>();
    // A game scene left open by a pause that never finished (never two at once).
    if (engine::SceneManager::GetSceneByName("LevelScreen"))
        engine::SceneManager::UnloadSceneAsync("LevelScreen");
    InitializeLevel();
}

// Runs at the first start and again from RestartGame, so the orb, the hand flags, the star count
// and the life flag are set here rather than left to member defaults.
void GameScreen::InitializeLevel() {
    int chosen = ProgressStore::LastSelectedLevel();
    levelNumber = chosen > 0 ? chosen : 1;
    info_ = LoadLevel(levelNumber);
    if (!info_) {
        GameObject* alert = BubblePopups::Open(canvas_, "AlertPopup");
        BubblePopups::SetText(alert, "Text", BubbleTexts::NoSuchLevel());
        BubblePopups::OnClick(alert, "okBtn", [this] { BackToMap(); });
        // Leaves before built_ is set at the end of this method; Update and OnApplicationQuit test
        // that flag, so on a first start without a level they do nothing.
        return;
    }
    // A stored colour list wins over a new shuffle. RestartGame stores the list of the play it
    // ends, so a replay gets the same colours in the same order; without a stored list the level's
    // colours are shuffled and stored.
    std::vector<ColorBubbleType> colors;
    if (ProgressStore::HasAvailableColors()) colors = ProgressStore::AvailableColors();
    if (colors.empty()) {
        colors = info_->AvailableColors;
        std::shuffle(colors.begin(), colors.end(), engine::Random::Engine());
        ProgressStore::SetAvailableColors(colors);
    }
    LayoutInfo layout;
    layout.tileWidth = layout.tileHeight = tileSize;
    layout.centreX = kCentreX;
    layout.bottomPivotY = kScreenHeight * G::BottomPivotHeight;
    // The score per bubble and the two screen heights are handed over before Build, so the logic
    // has this screen's values from the moment the board exists.
    logic.DefaultBubbleScore = GameConfiguration::Get().DefaultBubbleScore;
    logic.topPivotY = kScreenHeight * G::TopPivotHeight;
    logic.screenTop = kScreenHeight;
    logic.Build(*info_, colors, layout);
    // Both walls are computed from logic.layout, which is passed in through Build, so they are
    // read after it. Aiming, the dots and TraceShot then share these two values.
    leftWall = logic.LeftWall();
    rightWall = logic.RightWall();
    ProgressStore::SetScrolledHeight(0.0f);
    shapesOn_ = BubblePictures::ShapesOnColours();
    BuildBoard();
    CreateDots(isSuperAimEnabled ? SuperAimMaxDots : DefaultMaxDots);
    ShowDots(false);
    energyOrbFillLevel = 0.0f;
    if (GameObject* fill = canvas_->FindChild("Hand/EnergyOrb/Fill"))
        if (auto* image = fill->GetComponent<engine::Image>()) image->fillAmount = 0.0f;
    if (GameObject* glow = canvas_->FindChild("Hand/EnergyOrb/Glow")) glow->SetActive(false);
    IsSpecialBubbleActive = false;
    swappingBubbles = spawningNextBubbles = false;
    isPlayingEndGameSequence = false;
    inputLocked = false;
    // Lets the three stars pop again in a replay; RefreshTexts raises this as the score passes
    // them.
    starsLit_ = 0;
    lifeTaken_ = false;
    // Has to be set before CreateHand, which makes two, one or no bubbles depending on this count.
    NumBubblesLeft = info_->NumBubbles;
    CreateHand();
    SetText(canvas_, "TopBar/LevelPill/LevelText", BubbleTexts::LevelTitle(levelNumber));
    SetText(canvas_, "TopBar/LivesPill/Lives", std::to_string(ProgressStore::Lives()));
    RefreshTexts();
    RefreshBoosters();
    OpenGuide(0);
    // Update reacts from here on, but no shot is possible yet: CanPlayerShoot refuses while the
    // goals popup is open, and ShowGoalsThenStart starts the game after closing it.
    built_ = true;
    StartRoutine(ShowGoalsThenStart());
}

engine::Routine GameScreen::ShowGoalsThenStart() {
    GameObject* popup = BubblePopups::Open(canvas_, "LevelGoalsPopup");
    BubblePopups::ShowGoals(popup, logic.info.Goals, nullptr, shapesOn_);
    // InitializeLevel has already taken the colours over, so the stored list is dropped. The next
    // visit shuffles anew unless RestartGame stores a list first.
    ProgressStore::DeleteAvailableColors();
    co_await engine::WaitSeconds{1.5f};
    BubblePopups::Close(popup);
    logic.StartGame();
}

// Gives a position inside content_, not on the screen. content_ itself is moved by the scroll
// offset, so the scroll is taken off here: with a scroll of 72, a slot at height 600 is placed at
// 528, and the shifted layer shows it at 600.
glm::vec2 GameScreen::ViewPosition(int row, int column) const {
    return logic.PositionOf(row, column) - glm::vec2(0.0f, logic.layout.scrolledHeight);
}

// Registers the picture under the bubble's id. Ids must be unique among living pictures: a second
// picture with the same id would replace the entry, and the first could no longer be found or
// destroyed through the map.
GameObject* GameScreen::MakePicture(const Bubble& b, glm::vec2 at, GameObject* parent) {
    GameObject* g = BubblePictures::Create(parent, b, tileSize, shapesOn_);
    SetAnchored(*g, at);
    pictures_[b.id] = g;
    return g;
}

// Gives null once a picture was destroyed or began to fall, since both drop the id from pictures_,
// so the result needs a test before use.
GameObject* GameScreen::PictureOf(const Bubble& b) {
    auto it = pictures_.find(b.id);
    return it == pictures_.end() ? nullptr : it->second;
}

// An unknown id is ignored, which lets CreateHand ask for the same bubble twice and lets events
// name a bubble whose picture is already gone.
void GameScreen::DestroyPicture(int id) {
    auto it = pictures_.find(id);
    if (it == pictures_.end()) return;
    Tweens::Kill(&Rect(*it->second));
    engine::Object::Destroy(it->second);
    pictures_.erase(it);
}

void GameScreen::BuildBoard() {
    if (!content_) return;
    // content_ survives a restart and may still be shifted by the scroll of the last play.
    SetAnchored(*content_, {0.0f, 0.0f});
    for (int r = 0; r < logic.level.Rows; ++r)
        for (int c = 0; c < logic.level.Width(r); ++c)
            if (const Bubble* b = logic.level.Placed(r, c)) MakePicture(*b, ViewPosition(r, c), content_);
    topLine_ = GameObject::Create("TopLine", content_);
    auto& line = Rect(*topLine_);
    line.anchorMin = line.anchorMax = {0.0f, 0.0f};
    // Half a tile wider than the board on either side.
    line.sizeDelta = {rightWall - leftWall + tileSize, 6.0f};
    auto* image = topLine_->AddComponent<engine::Image>();
    image->color = {0.45f, 0.3f, 0.2f, 0.9f};
    image->raycastTarget = false;
    SetAnchored(*topLine_, {kCentreX, logic.TopLineY()});
    // Indexed by top-row column, with null where no leaf hangs, so a LeafReleased event can use
    // its column directly.
    leafPictures_.assign(logic.leaves.size(), nullptr);
    for (size_t c = 0; c < logic.leaves.size(); ++c) {
        if (!logic.leaves[c]) continue;
        GameObject* leaf = GameObject::Create("Leaf" + std::to_string(c), content_);
        auto& rect = Rect(*leaf);
        rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
        rect.sizeDelta = {tileSize * 0.5f, tileSize * 0.8f};
        auto* picture = leaf->AddComponent<engine::Image>();
        picture->sprite = engine::ShapeSprites::Get("pill");
        picture->color = {0.35f, 0.75f, 0.3f, 1.0f};
        picture->raycastTarget = false;
        glm::vec2 at = ViewPosition(0, static_cast<int>(c));
        // The leaf hangs one tile above the centre of its slot in row 0.
        SetAnchored(*leaf, {at.x, at.y + tileSize});
        leafPictures_[c] = leaf;
    }
}

void GameScreen::ClearBoard() {
    for (auto& [id, g] : pictures_) {
        Tweens::Kill(&Rect(*g));
        engine::Object::Destroy(g);
    }
    pictures_.clear();
    // Falling pictures have left both pictures_ and content_, so neither of the other loops
    // reaches them. Their Fall routines must be stopped first, as RestartGame does, because each
    // would destroy its picture as well.
    for (GameObject* g : falling_) engine::Object::Destroy(g);
    falling_.clear();
    for (GameObject* leaf : leafPictures_)
        if (leaf) engine::Object::Destroy(leaf);
    leafPictures_.clear();
    // Bursts and floating points still showing, and a scroll on its way.
    if (content_) {
        Tweens::Kill(&Rect(*content_));
        for (auto& child : content_->children()) engine::Object::Destroy(child.get());
    }
    if (topLine_) engine::Object::Destroy(topLine_);
    topLine_ = nullptr;
    // The hand's pictures were registered in pictures_ too and went with the first loop; what
    // remains is to forget the bubbles themselves.
    primaryBubble = secondaryBubble = currentBubble = Bubble{};
}

// ---------------------------------------------------------------- in hand

Bubble GameScreen::NewHandBubble() {
    return logic.MakeBubble(BubbleKind::Color, static_cast<int>(logic.DrawShootingColor()));
}

// Aiming, the dots and the traced path all start from this point, so the preview and the shot
// agree. Without the pivot object it falls back to the middle of the screen at height 80.
glm::vec2 GameScreen::ShooterPosition() const {
    GameObject* pivot = canvas_ ? canvas_->FindChild("Hand/primaryBubblePivot") : nullptr;
    return pivot ? Anchored(*pivot) : glm::vec2(kCentreX, 80.0f);
}

glm::vec2 GameScreen::SecondaryPosition() const {
    GameObject* pivot = canvas_ ? canvas_->FindChild("Hand/secondaryBubblePivot") : nullptr;
    // The fallback lies 1.5 units, that is 108 pixels, to the left of the shooter.
    return pivot ? Anchored(*pivot) : ShooterPosition() - glm::vec2(1.5f, 0.0f) * kUnit;
}

void GameScreen::PlaceHandPicture(Bubble& b, glm::vec2 at) {
    GameObject* hand = canvas_->FindChild("Hand/Bubbles");
    MakePicture(b, at, hand ? hand : canvas_);
}

// Replaces whatever is in hand with new bubbles, without animation. currentBubble is a copy of the
// primary and usually has the same id, so the second DestroyPicture for it finds nothing.
void GameScreen::CreateHand() {
    for (Bubble* b : {&primaryBubble, &secondaryBubble, &currentBubble})
        if (!b->empty()) DestroyPicture(b->id);
    primaryBubble = secondaryBubble = currentBubble = Bubble{};
    const glm::vec2 secondAt = SecondaryPosition();
    if (NumBubblesLeft > 0) {
        primaryBubble = NewHandBubble();
        PlaceHandPicture(primaryBubble, ShooterPosition());
        currentBubble = primaryBubble;
    }
    // The last bubble has to be the primary one, since that is what gets shot; a secondary exists
    // only when at least two are left.
    if (NumBubblesLeft > 1) {
        secondaryBubble = NewHandBubble();
        PlaceHandPicture(secondaryBubble, secondAt);
    }
}

// Moves the secondary bubble into the shooter and draws a new secondary. Callers lower
// NumBubblesLeft first: going from 3 to 2 leaves the old secondary in the shooter and brings in
// one new bubble, going from 2 to 1 brings in none.
engine::Routine GameScreen::SpawnNext(float delay) {
    // A second call waits here until the first has finished, so two hand-overs never move the same
    // bubbles at once. While the flag is set, shots and swaps are refused.
    co_await engine::WaitUntil{[this] { return !spawningNextBubbles; }};
    spawningNextBubbles = true;
    co_await engine::WaitSeconds{delay};
    const glm::vec2 secondAt = SecondaryPosition();
    // Over the top into the shooter; the new one comes in from the left under its own arc.
    if (GameObject* g = PictureOf(secondaryBubble))
        MoveAlongCurve(*g, secondAt + glm::vec2(1.5f, 0.5f) * kUnit, ShooterPosition(), G::HandMoveTime);
    co_await engine::WaitSeconds{G::HandMoveTime};
    // The bubble changes hands once its picture has arrived, so the shooter holds nothing while
    // the move is under way.
    primaryBubble = secondaryBubble;
    secondaryBubble = Bubble{};
    // With an energy bubble or a booster in hand the new primary has to wait; SpecialResolved
    // makes it current later.
    if (!IsSpecialBubbleActive) currentBubble = primaryBubble;
    if (NumBubblesLeft > 1) {
        secondaryBubble = NewHandBubble();
        // The new picture starts two units, 144 pixels, left of its place and arcs in from there.
        PlaceHandPicture(secondaryBubble, secondAt - glm::vec2(2.0f, 0.0f) * kUnit);
        if (GameObject* g = PictureOf(secondaryBubble))
            MoveAlongCurve(*g, secondAt + glm::vec2(-1.0f, 0.5f) * kUnit, secondAt, G::HandMoveTime);
        co_await engine::WaitSeconds{G::HandMoveTime};
    }
    spawningNextBubbles = false;
    OpenGuide(1);
}

// Refused while another hand move runs, during the bonus sequence, under a popup, with a special
// bubble in hand, or when either place is empty.
void GameScreen::SwapBubbles() {
    if (swappingBubbles || spawningNextBubbles || secondaryBubble.empty() || primaryBubble.empty() ||
        IsSpecialBubbleActive || isPlayingEndGameSequence || AnyPopupOpen())
        return;
    swappingBubbles = true;
    GameObject* a = PictureOf(primaryBubble);
    GameObject* b = PictureOf(secondaryBubble);
    if (a && b) {
        // The two trade places at once: the secondary over the top, the primary underneath.
        glm::vec2 pa = Anchored(*a), pb = Anchored(*b);
        MoveAlongCurve(*b, pb + glm::vec2(1.5f, 0.5f) * kUnit, pa, G::HandMoveTime);
        // Both moves take the same time, so clearing the flag at the end of one of them covers
        // both.
        MoveAlongCurve(*a, pa - glm::vec2(1.5f, 0.5f) * kUnit, pb, G::HandMoveTime).OnComplete([this] {
            swappingBubbles = false;
        });
    } else {
        // Without both pictures there is no move whose end could clear the flag, and the hand
        // would stay blocked.
        swappingBubbles = false;
    }
    // The bubbles swap at once while their pictures are still travelling; swappingBubbles keeps
    // ShootBubble from firing until they arrive. currentBubble is a copy, so it has to be set
    // again afterwards.
    std::swap(primaryBubble, secondaryBubble);
    currentBubble = primaryBubble;
    CloseGuide(1);
}

// Five steps of 0.2 fill the orb. Later steps raise the level beyond 1, and only the picture is
// capped; the surplus is lost when CreateEnergyBubble sets the level back to 0.
void GameScreen::FillEnergyOrb() {
    energyOrbFillLevel += 0.2f;
    if (GameObject* fill = canvas_->FindChild("Hand/EnergyOrb/Fill"))
        if (auto* image = fill->GetComponent<engine::Image>()) {
            float to = std::min(1.0f, energyOrbFillLevel);
            Tweens::DOFillAmount(
                image, [image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; }, to,
                0.1f);
        }
    if (energyOrbFillLevel >= 1.0f) {
        if (GameObject* glow = canvas_->FindChild("Hand/EnergyOrb/Glow")) glow->SetActive(true);
        OpenGuide(2);
    }
}

// Trades a full orb for an energy bubble that is shot ahead of the primary. It needs a primary
// bubble in hand, because that is the one that comes back afterwards.
void GameScreen::CreateEnergyBubble() {
    if (energyOrbFillLevel < 1.0f || IsSpecialBubbleActive || isPlayingEndGameSequence ||
        primaryBubble.empty() || !logic.GameStarted || AnyPopupOpen())
        return;
    energyOrbFillLevel = 0.0f;
    if (GameObject* glow = canvas_->FindChild("Hand/EnergyOrb/Glow")) glow->SetActive(false);
    if (GameObject* fill = canvas_->FindChild("Hand/EnergyOrb/Fill"))
        if (auto* image = fill->GetComponent<engine::Image>()) image->fillAmount = 0.0f;
    // While this is set, ShootBubble neither lowers NumBubblesLeft nor empties the primary, so the
    // special shot is free. The SpecialResolved event clears it.
    IsSpecialBubbleActive = true;
    // Hidden, not destroyed: the primary keeps its id and picture, and SpecialResolved shows it
    // again.
    if (GameObject* g = PictureOf(primaryBubble)) g->SetActive(false);
    Bubble energy = logic.MakeBubble(BubbleKind::Special, 0);
    GameObject* orb = canvas_->FindChild("Hand/EnergyOrb");
    PlaceHandPicture(energy, orb ? Anchored(*orb) : ShooterPosition());
    if (GameObject* g = PictureOf(energy)) {
        glm::vec2 from = Anchored(*g);
        MoveAlongCurve(*g, from + glm::vec2(-1.5f, 0.5f) * kUnit, ShooterPosition(), G::HandMoveTime);
    }
    currentBubble = energy;
    CloseGuide(2);
}

// Super aim only exchanges the dots for a longer row and leaves the hand alone. The other boosters
// take the shooter as CreateEnergyBubble does, with the primary hidden until the booster has
// resolved.
void GameScreen::ApplyBooster(int type) {
    if (type == static_cast<int>(PurchasableBoosterBubbleType::SuperAim)) {
        // InitializeLevel does not clear this but reads it for the number of dots, so the longer
        // aim carries over into a replay.
        isSuperAimEnabled = true;
        CreateDots(SuperAimMaxDots);
        return;
    }
    IsSpecialBubbleActive = true;
    if (GameObject* g = PictureOf(primaryBubble)) g->SetActive(false);
    Bubble booster = logic.MakeBubble(BubbleKind::Purchasable, type);
    PlaceHandPicture(booster, ShooterPosition());
    currentBubble = booster;
}

// With none held, the button offers a video for more, even while a special bubble is in hand;
// otherwise it spends one. `type` indexes the availability list and the stored counts alike.
void GameScreen::OnBoosterButton(int type) {
    if (isPlayingEndGameSequence || !info_ || AnyPopupOpen()) return;
    // Ordered by booster number, as in RefreshBoosters; both lists have to change together.
    const bool available[] = {info_->IsSuperAimAvailable, info_->IsRainbowBombAvailable,
                              info_->IsHorizontalBombAvailable, info_->IsCircleBombAvailable};
    if (!available[type]) return;
    if (type == 0 && isSuperAimEnabled) return;
    int count = ProgressStore::Boosters(type);
    if (count < 1) {
        GameObject* popup = BubblePopups::Open(canvas_, "BuyBoostersPopup");
        int amount = GameConfiguration::Get().BoosterAmount(type);
        BubblePopups::SetText(popup, "Name", BubbleTexts::BoosterName(type));
        BubblePopups::SetText(popup, "Description", BubbleTexts::BoosterDescription(type));
        BubblePopups::SetText(popup, "Amount", "x" + std::to_string(amount));
        BubblePopups::OnClick(popup, "closeBtn", [popup] { BubblePopups::Close(popup); });
        BubblePopups::OnClick(popup, "videoBtn", [this, popup, type, amount] {
            SDKManager::showVideo(
                [this, popup, type, amount] {
                    BubblePopups::Close(popup);
                    ProgressStore::SetBoosters(type, ProgressStore::Boosters(type) + amount);
                    RefreshBoosters();
                },
                UmengPoint::NONE, this);
        });
        return;
    }
    // Tested before the booster is spent, so a press with a special bubble in hand or with nothing
    // to shoot costs nothing.
    if (IsSpecialBubbleActive || currentBubble.empty()) return;
    ApplyBooster(type);
    ProgressStore::SetBoosters(type, count - 1);
    RefreshBoosters();
}

void GameScreen::RefreshBoosters() {
    if (!info_) return;
    const bool available[] = {info_->IsSuperAimAvailable, info_->IsRainbowBombAvailable,
                              info_->IsHorizontalBombAvailable, info_->IsCircleBombAvailable};
    for (int i = 0; i < kNumPurchasableBoosters; ++i) {
        GameObject* button = canvas_->FindChild("BoosterBar/Booster" + std::to_string(i));
        if (!button) continue;
        int count = ProgressStore::Boosters(i);
        // A booster the level does not offer stays in the bar, dimmed and without its badge.
        if (auto* image = button->GetComponent<engine::Image>()) image->SetAlpha(available[i] ? 1.0f : 0.35f);
        // The badge: how many are held, or "+" when a video is the way to get some.
        GameObject* badge = button->FindChild("Badge");
        if (!badge) continue;
        badge->SetActive(available[i]);
        SetText(badge, "Count", count > 0 ? std::to_string(count) : "+");
        if (auto* image = badge->GetComponent<engine::Image>())
            image->color = count > 0 ? kBadgeHeld : kBadgeNone;
    }
}

// ---------------------------------------------------------------- aiming

bool GameScreen::AnyPopupOpen() const {
    return BubblePopups::AnyOpen(canvas_);
}

// Update asks this on each frame. It is stricter than the test in ShootBubble, adding that bubbles
// are left and that no popup is open.
bool GameScreen::CanPlayerShoot() const {
    return NumBubblesLeft > 0 && !inputLocked && logic.GameStarted && !AnyPopupOpen();
}

void GameScreen::OnApplicationQuit() {
    // Quitting in the middle of a level counts as a loss. A won level costs nothing, and
    // lifeTaken_ keeps a life already paid in OpenLosePopup from being paid twice.
    if (built_ && !logic.GameWon && !lifeTaken_) ProgressStore::TakeLife();
}

void GameScreen::UnlockInput() {
    inputLocked = false;
}

void GameScreen::Update() {
    if (!built_) return;
    if (!CanPlayerShoot()) {
        // An aim in progress is dropped when shooting becomes impossible, for instance because a
        // popup opened; otherwise the later release would still count as a shot.
        if (isUserPressing) {
            isUserPressing = false;
            ShowDots(false);
        }
        return;
    }
    glm::vec2 pointer = engine::Input::mousePosition();
    // A press on a button or another interface element does not begin an aim.
    if (engine::Input::GetMouseButtonDown(0) && !engine::Input::IsPointerOverInterface())
        HandleTouchDown(pointer);
    if (isUserPressing && engine::Input::GetMouseButton(0)) {
        // Pulling the pointer below the shooter cancels the aim, and a new press is needed to
        // start again. It is the player's way to take a shot back.
        if (pointer.y < ShooterPosition().y) {
            isUserPressing = false;
            ShowDots(false);
        } else {
            HandleTouchMove(pointer);
        }
    }
    if (isUserPressing && engine::Input::GetMouseButtonUp(0)) HandleTouchUp();
}

// The press has to begin above the shooter and between the walls. Later moves are not held to the
// walls, so the pointer may slide past them while aiming.
void GameScreen::HandleTouchDown(glm::vec2 pointer) {
    if (pointer.y <= ShooterPosition().y || pointer.x <= leftWall || pointer.x >= rightWall) return;
    isUserPressing = true;
    HandleTouchMove(pointer);
}

void GameScreen::HandleTouchMove(glm::vec2 pointer) {
    glm::vec2 d = pointer - ShooterPosition();
    // Right on the shooter there is no direction and normalising would divide by zero; the last
    // aim stays.
    if (glm::length(d) < 1e-3f) return;
    d = glm::normalize(d);
    // Measured from the right: 0 is right, 90 straight up, 180 left. The pointer is not below the
    // shooter here, so acos of x alone is enough; the clamp keeps rounding from pushing x outside
    // its domain, which would give NaN.
    float angle = glm::degrees(std::acos(std::clamp(d.x, -1.0f, 1.0f)));
    // MaxAngle is the smallest angle allowed above the horizontal on either side: at 15,
    // directions strictly between 15 and 165 degrees can be shot. Flatter aims hide the dots but
    // keep the press, so moving back up resumes the aim.
    if (angle <= MaxAngle || angle >= 180.0f - MaxAngle) {
        ShowDots(false);
        hitDetected = false;
        return;
    }
    if (dotsHidden) ShowDots(true);
    hitDetected = true;
    shootDir = d;
    OrientDots();
}

void GameScreen::HandleTouchUp() {
    isUserPressing = false;
    // Hidden dots mean that the last aim was too flat, so the release fires nothing.
    if (dotsHidden) return;
    if (hitDetected) {
        hitDetected = false;
        ShootBubble(shootDir);
    }
    ShowDots(false);
}

void GameScreen::CreateDots(int n) {
    for (auto* dot : dots_) engine::Object::Destroy(dot->gameObject());
    dots_.clear();
    // Without a root dots_ stays empty, and aiming works without a preview.
    if (!dotsRoot_) return;
    for (int i = 0; i < n; ++i) {
        GameObject* g = GameObject::Create("Dot" + std::to_string(i), dotsRoot_);
        auto& rect = Rect(*g);
        rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
        rect.sizeDelta = glm::vec2(tileSize * 0.28f);
        auto* image = g->AddComponent<engine::Image>();
        image->sprite = engine::ShapeSprites::Get("circle");
        // The row fades in from the shooter: dot 0 is invisible, dot 3 has alpha 0.6, and from dot
        // 5 on they are opaque.
        image->color = {1.0f, 1.0f, 1.0f, std::clamp(static_cast<float>(i) * 0.2f, 0.0f, 1.0f)};
        image->raycastTarget = false;
        dots_.push_back(image);
    }
    OrientDots();
}

// Spreads the dots along shootDir, DotGap apart, and folds the row back at the first wall it
// meets. Only one bounce is drawn, since `bounced` stays set for the rest of the row.
void GameScreen::OrientDots() {
    glm::vec2 origin = ShooterPosition();
    int mirrored = 0;
    bool bounced = false;
    float wallX = 0.0f;
    for (size_t i = 0; i < dots_.size(); ++i) {
        glm::vec2 p = shootDir * static_cast<float>(i) * DotGap;
        float x = origin.x + p.x;
        float alpha = std::clamp(static_cast<float>(i) * 0.2f, 0.0f, 1.0f);
        if (!bounced && (x <= leftWall || x >= rightWall)) {
            bounced = true;
            wallX = x <= leftWall ? leftWall : rightWall;
        }
        if (bounced) {
            mirrored += 1;
            // Mirrors the dot at the wall, relative to the shooter. With the shooter at x 400 and
            // the wall at 700, a dot due at 720 has p.x = 320 and becomes 2 * 300 - 320 = 280, so
            // it stands at 680, as far inside as it was outside. The reflected part is drawn half
            // a tile lower.
            p = {2.0f * (wallX - origin.x) - p.x, p.y - tileSize * 0.5f};
            // The fade starts over after the bounce: the first mirrored dot has alpha 0.2, the
            // fifth is opaque.
            alpha = std::clamp(static_cast<float>(mirrored) * 0.2f, 0.0f, 1.0f);
        }
        SetAnchored(*dots_[i]->gameObject(), origin + p);
        dots_[i]->SetAlpha(alpha);
    }
}

void GameScreen::ShowDots(bool show) {
    dotsHidden = !show;
    if (dotsRoot_) dotsRoot_->SetActive(show);
}

// ---------------------------------------------------------------- a shot

void GameScreen::ShootBubble(glm::vec2 dir) {
    if (currentBubble.empty() || swappingBubbles || spawningNextBubbles || inputLocked || !logic.GameStarted)
        return;
    PlaySound("Shoot");
    CloseGuide(0);
    LockInput();
    if (mascot_) mascot_->PlayShoot();
    // The copy outlives currentBubble, which is emptied so that the same bubble cannot be fired
    // twice.
    Bubble shot = currentBubble;
    currentBubble = Bubble{};
    // Energy bubbles and boosters do not use up a bubble, and the hidden primary stays where it
    // is.
    if (!IsSpecialBubbleActive) {
        NumBubblesLeft -= 1;
        primaryBubble = Bubble{};
        if (NumBubblesLeft > 0 && !secondaryBubble.empty())
            StartRoutine(SpawnNext(G::NewBubbleSpawningDelay));
        RefreshTexts();
    }
    // Has to come before Land, which takes the board to its final state; the path depends on the
    // bubbles still standing.
    Flight flight = logic.TraceShot(ShooterPosition(), dir, leftWall, rightWall);
    GameObject* picture = PictureOf(shot);
    engine::Log::Debug("bubble: shot " + std::to_string(shot.id) + " to " +
                       std::to_string(flight.touched.row) + "," + std::to_string(flight.touched.column) +
                       (flight.hitTop ? " (top)" : ""));
    StartRoutine(Fly(picture, flight));
    // The board resolves at once; the pictures follow when the flight arrives.
    std::vector<BoardEvent> events = logic.Land(shot, flight, NumBubblesLeft);
    // Event times count from the landing, so the flight is added: a path of 600 and 300 pixels at
    // a Speed of 1500 takes 0.6 s, and an event at 0.05 s plays at 0.65 s. Fly uses the same
    // length and Speed, which keeps picture and events together.
    float flightTime = 0.0f;
    for (size_t i = 1; i < flight.path.size(); ++i)
        flightTime += glm::length(flight.path[i] - flight.path[i - 1]) / Speed;
    for (auto& e : events) e.time += flightTime;
    StartRoutine(PlayEvents(std::move(events)));
}

engine::Routine GameScreen::Fly(GameObject* picture, Flight flight) {
    if (!picture) co_return;
    for (size_t i = 1; i < flight.path.size(); ++i) {
        glm::vec2 from = flight.path[i - 1], to = flight.path[i];
        float seconds = glm::length(to - from) / Speed;
        float t = 0.0f;
        while (t < seconds) {
            co_await engine::NextFrame{};
            t += engine::Time::deltaTime();
            // The share of the segment is capped at 1, so a long frame ends exactly on the corner
            // instead of beyond the wall.
            SetAnchored(*picture, glm::mix(from, to, std::min(1.0f, t / std::max(seconds, 1e-4f))));
        }
    }
    // Into the board (which may be scrolled).
    picture->SetParent(content_, false);
    // The path is in screen coordinates and the picture now hangs under content_, so the layer's
    // own height comes off: an end at 700 with the layer at 100 becomes 600.
    SetAnchored(*picture, flight.end() - glm::vec2(0.0f, Anchored(*content_).y));
}

// Drops a picture that has already left pictures_ and is listed in falling_. It ends after two
// seconds at the latest, or earlier once the picture has faded out.
engine::Routine GameScreen::Fall(GameObject* picture) {
    glm::vec2 v{static_cast<float>(engine::Random::Range(0, 2) == 0 ? -1 : 1) *
                    engine::Random::Range(G::FallingMinXForce, G::FallingMaxXForce) * kUnit,
                engine::Random::Range(G::FallingMinYForce, G::FallingMaxYForce) * kUnit};
    auto* image = picture->GetComponent<engine::Image>();
    const float spin = v.x > 0.0f ? -240.0f : 240.0f;  // degrees per second, rolling the way it goes
    float t = 0.0f;
    while (t < 2.0f) {
        co_await engine::NextFrame{};
        float dt = engine::Time::deltaTime();
        t += dt;
        // Gravity in pixels: a multiplier of 1 gives 9.81 * 72, about 706 pixels per second
        // squared.
        v.y -= 9.81f * G::FallingGravityMultiplier * kUnit * dt;
        SetAnchored(*picture, Anchored(*picture) + v * dt);
        auto& rect = Rect(*picture);
        rect.localRotation = rect.localRotation * glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, spin * dt)));
        if (image && t > G::FallingFadeOutDelay)
            image->SetAlpha(std::max(0.0f, 1.0f - (t - G::FallingFadeOutDelay) / G::FallingFadeOutDuration));
        if (image && image->alpha() <= 0.0f) break;
    }
    // Taken off the list before it is destroyed, so ClearBoard cannot meet a dead pointer there.
    // If the routine is stopped midway, the picture is still listed and ClearBoard removes it.
    falling_.erase(std::remove(falling_.begin(), falling_.end(), picture), falling_.end());
    engine::Object::Destroy(picture);
}

// Replays a landing in time order. The list has to be sorted by time: an event whose time has
// already passed plays at once, and events that share a time play together.
engine::Routine GameScreen::PlayEvents(std::vector<BoardEvent> events) {
    float clock = 0.0f;
    for (const BoardEvent& e : events) {
        if (e.time > clock) {
            co_await engine::WaitSeconds{e.time - clock};
            clock = e.time;
        }
        using T = BoardEvent::Type;
        // Looked up after the wait, for this event alone, because an earlier event or another
        // routine may have removed the picture. It is null for events about no bubble or one
        // already gone, so the cases test it.
        GameObject* picture = pictures_.count(e.id) ? pictures_[e.id] : nullptr;
        switch (e.type) {
            case T::Placed:
                if (picture) MoveAnchored(*picture, ViewPosition(e.row, e.column), G::LandingMoveTime);
                ShakeAround(e.row, e.column);
                break;
            case T::Landed:
                PlaySound("Bubble");
                break;
            case T::Exploding:
                if (picture) Tweens::DOScale(Rect(*picture), 1.25f, 0.03f);
                break;
            case T::Destroyed:
                // The picture's place is read before DestroyPicture removes it; the points and the
                // burst appear there.
                if (picture) {
                    ShowFloatingScore(Anchored(*picture));
                    ShowBurst(RemovedBubble(e), Anchored(*picture));
                }
                DestroyPicture(e.id);
                // Takes the score stored in the event. logic.state.Score already holds the end
                // result of the landing, so using it would make the label jump ahead.
                SetText(canvas_, "TopBar/ScoreText", std::to_string(e.score));
                if (e.kind == BubbleKind::Booster)
                    PlaySound(e.type2 == 0 ? "Bomb" : e.type2 == 1 ? "BombHorizontal" : "ColorBomb");
                else if (e.kind == BubbleKind::Blocker &&
                         e.type2 == static_cast<int>(BlockerBubbleType::Stone))
                    PlaySound("Stone");
                else if (e.kind == BubbleKind::Blocker &&
                         e.type2 == static_cast<int>(BlockerBubbleType::StickyBubble))
                    PlaySound("Sticky");
                else
                    PlaySound("Explode");
                break;
            case T::Fell:
                if (picture) {
                    ShowFloatingScore(Anchored(*picture));
                    // Blockers break as they go (iron does not); colour bubbles just drop.
                    if (e.kind == BubbleKind::Blocker) ShowBurst(RemovedBubble(e), Anchored(*picture));
                    // The picture passes from pictures_ to falling_: later events with this id no
                    // longer find it, and Fall or ClearBoard destroys it.
                    pictures_.erase(e.id);
                    falling_.push_back(picture);
                    // Out of the board's scrolling layer: a scroll that follows does not carry it.
                    if (GameObject* layer = canvas_->FindChild("Board")) picture->SetParent(layer, true);
                    StartRoutine(Fall(picture));
                }
                SetText(canvas_, "TopBar/ScoreText", std::to_string(e.score));
                break;
            case T::IceBroken:
            case T::CloudRemoved:
                if (picture) BreakCover(*picture, e.type == T::IceBroken);
                PlaySound(e.type == T::IceBroken ? "Ice" : "Cloud");
                break;
            case T::VoidTurned: {
                if (picture) BubbleBurst::Play(content_, BubbleBurst::Kind::Void, Anchored(*picture), {}, tileSize);
                DestroyPicture(e.id);
                // Put together from the event rather than read from the board, because a later
                // step of the same landing may already have removed this bubble there.
                Bubble turned;
                turned.kind = BubbleKind::Color;
                turned.type = e.type2;
                turned.id = e.newId;
                MakePicture(turned, ViewPosition(e.row, e.column), content_);
                PlaySound("Void");
                break;
            }
            case T::LeafReleased:
                if (e.column < static_cast<int>(leafPictures_.size()) &&
                    leafPictures_[static_cast<size_t>(e.column)]) {
                    GameObject* leaf = leafPictures_[static_cast<size_t>(e.column)];
                    // Emptied before the leaf is destroyed, so neither a second event for this
                    // column nor ClearBoard touches it again.
                    leafPictures_[static_cast<size_t>(e.column)] = nullptr;
                    MoveAnchored(*leaf, Anchored(*leaf) + glm::vec2(0.0f, 120.0f), 1.0f);
                    engine::Object::Destroy(leaf, 2.0f);
                }
                PlaySound("Leaf");
                break;
            case T::OrbStep:
                FillEnergyOrb();
                break;
            case T::SpecialResolved: {
                // The blast where it struck: the horizontal bomb streaks along the row.
                bool row = e.kind == BubbleKind::Purchasable &&
                           e.type2 == static_cast<int>(PurchasableBoosterBubbleType::HorizontalBomb);
                BubbleBurst::Play(content_, row ? BubbleBurst::Kind::HorizontalBomb : BubbleBurst::Kind::Bomb,
                                  ViewPosition(e.row, e.column), {}, tileSize);
                DestroyPicture(e.id);
                // Ends the special turn: the primary hidden by CreateEnergyBubble or ApplyBooster
                // appears again and becomes the one to shoot.
                IsSpecialBubbleActive = false;
                if (GameObject* g = PictureOf(primaryBubble)) g->SetActive(true);
                currentBubble = primaryBubble;
                PlaySound("Energy");
                break;
            }
            case T::Scrolled:
                // Only the layer moves; the bubbles, the leaves and the top line are its children
                // and keep their positions inside it.
                if (content_) MoveAnchored(*content_, {0.0f, e.offset}, G::LevelScrollSpeed);
                ProgressStore::SetScrolledHeight(e.offset);
                break;
            case T::Won:
                OnWon();
                break;
            case T::Lost:
                OnLost();
                break;
            case T::InputUnlocked:
                UnlockInput();
                break;
            case T::RowAdded:
                break;
        }
        RefreshTexts();
    }
}

// ---------------------------------------------------------------- texts

void GameScreen::RefreshTexts() {
    std::string left = std::to_string(std::max(0, NumBubblesLeft));
    SetText(canvas_, "Hand/BubblesLeft", left);
    SetText(canvas_, "Hand/BubblesLeftOutline", left);
    if (!info_) return;
    BubblePopups::ShowGoals(canvas_->FindChild("TopBar"), logic.info.Goals, &logic.state, shapesOn_);
    // The score is read back from its label, not taken from the logic, so the bar and the stars
    // follow the replayed events and light up when the player sees the points.
    int score = 0;
    if (GameObject* s = canvas_->FindChild("TopBar/ScoreText"))
        if (auto* t = s->GetComponent<engine::Text>()) score = std::atoi(t->text.c_str());
    // At least 1, so a level without a third threshold does not divide by zero.
    float star3 = static_cast<float>(std::max(1, info_->Star3Score));
    // The bar fills in whole percents: 1234 of 5000 points is 24.68 percent and shows as 0.24.
    if (GameObject* fill = canvas_->FindChild("TopBar/ScoreBar/Fill"))
        if (auto* image = fill->GetComponent<engine::Image>())
            image->fillAmount =
                std::min(1.0f, std::floor(static_cast<float>(score) * 100.0f / star3) / 100.0f);
    GameObject* bar = canvas_->FindChild("TopBar/ScoreBar");
    float width = bar ? Rect(*bar).sizeDelta.x : 0.0f;
    const int thresholds[] = {info_->Star1Score, info_->Star2Score, info_->Star3Score};
    for (int i = 0; i < 3; ++i) {
        GameObject* star = canvas_->FindChild("TopBar/ScoreBar/Star" + std::to_string(i + 1));
        if (!star) continue;
        // Stars stand at their share of the third threshold, measured from the middle of the bar:
        // a threshold of 1500 out of 5000 on a bar 400 wide gives 400 * (0.3 - 0.5) = -80. The
        // third is pinned to the right end.
        float at = i == 2 ? 1.0f : std::floor(static_cast<float>(thresholds[i]) * 100.0f / star3) / 100.0f;
        SetAnchored(*star, {width * (at - 0.5f), 0.0f});
        bool lit = score >= thresholds[i];
        if (auto* image = star->GetComponent<engine::Image>())
            image->color = lit ? glm::vec4(1.0f, 0.82f, 0.2f, 1.0f) : glm::vec4(0.6f, 0.55f, 0.5f, 1.0f);
        if (lit && i >= starsLit_) {
            // The star is reached: it pops and throws sparkles.
            starsLit_ = i + 1;
            PlaySound("StarProgressBar");
            auto* sparkle = star->GetComponent<UISparkleEffect>();
            if (!sparkle) sparkle = star->AddComponent<UISparkleEffect>();
            sparkle->Play();
            Tweens::DOPunchScale(Rect(*star), glm::vec3(0.6f), 0.4f, 6);
        }
    }
}

// ---------------------------------------------------------------- the end of a level

void GameScreen::OnWon() {
    // Recorded before the bonus sequence and the popup, so the level counts as passed even if the
    // player leaves early.
    ProgressStore::RecordPassed(levelNumber);
    // The bonus sequence needs at least two bubbles left; with one or none the win popup follows
    // directly.
    if (NumBubblesLeft > 1)
        StartRoutine(EndOfGameSequence());
    else
        StartRoutine(OpenWinPopupAsync());
}

// Bursts the remaining bubbles one by one for points. Each round takes the primary, lowers the
// count and lets SpawnNext bring the next one, until the count reaches 0.
engine::Routine GameScreen::EndOfGameSequence() {
    PlaySound("LevelComplete");
    GameObject* done = canvas_->FindChild("LevelCompleted");
    if (done) {
        done->SetActive(true);
        auto& rect = Rect(*done);
        rect.localScale = glm::vec3(0.3f);
        Tweens::DOScale(rect, 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
    }
    // Keeps swaps, the energy orb and the booster buttons out of the hand while the sequence
    // empties it.
    isPlayingEndGameSequence = true;
    co_await engine::WaitSeconds{G::EndOfGameBubbleSequenceStartingDelay};
    logic.ResetAvailableShootingBubbles();
    while (NumBubblesLeft > 0) {
        co_await engine::WaitSeconds{G::EndOfGameBubbleSequenceSpeed};
        // SpawnNext fills primaryBubble only at the end of its first move. Without this wait a
        // round could find the place empty and score a bubble that was never shown bursting; it
        // also covers a hand-over still running from the winning shot.
        co_await engine::WaitUntil{[this] { return !spawningNextBubbles; }};
        if (GameObject* g = PictureOf(primaryBubble)) ShowBurst(primaryBubble, Anchored(*g), g->parent());
        if (!primaryBubble.empty()) DestroyPicture(primaryBubble.id);
        primaryBubble = Bubble{};
        logic.ScoreBonusBubble();
        SetText(canvas_, "TopBar/ScoreText", std::to_string(logic.state.Score));
        // Lowered before SpawnNext runs, which reads it to decide whether a new secondary is due.
        NumBubblesLeft -= 1;
        RefreshTexts();
        if (NumBubblesLeft > 0) StartRoutine(SpawnNext(G::NewBubbleSpawningDelay));
    }
    StartRoutine(OpenWinPopupAsync());
    if (done) done->SetActive(false);
    isPlayingEndGameSequence = false;
}

engine::Routine GameScreen::OpenWinPopupAsync() {
    if (mascot_) mascot_->PlayHappy();
    co_await engine::WaitSeconds{G::WinPopupDelay};
    OpenWinPopup();
}

void GameScreen::OpenWinPopup() {
    int score = logic.state.Score;
    int stars = info_->StarsFor(score);
    // Read before RecordRating stores the new result, because the coins are worked out from the
    // old and the new stars together.
    int oldStars = ProgressStore::LevelStars(levelNumber);
    int coins = 0;
    // Without a GameManager the win simply gives no coins.
    if (GameManager* gm = GameManager::getInstance()) coins = gm->TinyGameGetGold(oldStars, stars);
    ProgressStore::RecordRating(levelNumber, stars, score);
    engine::Log::Info("bubble: level " + std::to_string(levelNumber) + " won, score " +
                      std::to_string(score) + ", " + std::to_string(stars) + " stars, " +
                      std::to_string(coins) + " coins");
    GameObject* popup = BubblePopups::Open(canvas_, "WinPopup");
    for (int i = 1; i <= 3; ++i)
        BubblePopups::SetActive(popup, "Stars/Star" + std::to_string(i) + "/On", i <= stars);
    BubblePopups::SetText(popup, "ScoreText", std::to_string(score));
    BubblePopups::SetText(popup, "CoinPill/CoinsText", std::to_string(coins));
    BubblePopups::ShowGoals(popup, logic.info.Goals, &logic.state, shapesOn_);
    BubblePopups::OnClick(popup, "closeBtn", [this] { BackToMap(); });
    BubblePopups::OnClick(popup, "replayBtn", [this, popup] {
        BubblePopups::Close(popup);
        RestartGame();
    });
}

void GameScreen::OnLost() {
    StartRoutine(OpenOutOfBubblesPopupAsync());
}

engine::Routine GameScreen::OpenOutOfBubblesPopupAsync() {
    co_await engine::WaitSeconds{G::OutOfBubblesPopupDelay};
    GameObject* popup = BubblePopups::Open(canvas_, "OutOfBubblesPopup");
    int extra = GameConfiguration::Get().NumExtraBubbles;
    BubblePopups::SetText(popup, "Amount", "+ " + std::to_string(extra));
    BubblePopups::SetText(popup, "Question", BubbleTexts::ExtraBubblesQuestion(extra));
    BubblePopups::OnClick(popup, "videoBtn", [this, popup] {
        SDKManager::showVideo(
            [this, popup] {
                BubblePopups::Close(popup);
                ContinueGame();
            },
            UmengPoint::NONE, this);
    });
    // Turning the extra bubbles down leads to the lose popup, and the life is taken there, not
    // when the bubbles run out.
    BubblePopups::OnClick(popup, "closeBtn", [this, popup] {
        BubblePopups::Close(popup);
        StartRoutine(OpenLosePopupAsync());
    });
}

// Goes on with the board as it stands after the extra bubbles were granted. The count is set to
// the extra amount, not raised by it, and the hand is made anew from it.
void GameScreen::ContinueGame() {
    logic.ContinueGame();
    inputLocked = false;
    if (energyOrbFillLevel >= 1.0f)
        if (GameObject* glow = canvas_->FindChild("Hand/EnergyOrb/Glow")) glow->SetActive(true);
    NumBubblesLeft = GameConfiguration::Get().NumExtraBubbles;
    swappingBubbles = spawningNextBubbles = false;
    CreateHand();
    RefreshTexts();
    if (mascot_) mascot_->PlayIdle();
}

engine::Routine GameScreen::OpenLosePopupAsync() {
    if (mascot_) mascot_->PlaySad();
    co_await engine::WaitSeconds{G::LosePopupDelay};
    OpenLosePopup();
}

void GameScreen::OpenLosePopup() {
    ProgressStore::TakeLife();
    // Tells OnApplicationQuit that this play is already paid for; InitializeLevel clears it for
    // the next one.
    lifeTaken_ = true;
    SetText(canvas_, "TopBar/LivesPill/Lives", std::to_string(ProgressStore::Lives()));
    GameObject* popup = BubblePopups::Open(canvas_, "LosePopup");
    BubblePopups::SetText(popup, "ScoreText", std::to_string(logic.state.Score));
    BubblePopups::ShowGoals(popup, logic.info.Goals, &logic.state, shapesOn_);
    BubblePopups::OnClick(popup, "closeBtn", [this] { BackToMap(); });
    BubblePopups::OnClick(popup, "replayBtn", [this, popup] {
        BubblePopups::Close(popup);
        RestartGame();
    });
}

// Ends this play and starts the same level again with the same colour list. The order matters:
// routines stop, popups close, the board is cleared, the colours are stored, and then
// InitializeLevel reads them.
void GameScreen::RestartGame() {
    // Every running sequence of the old board ends here: no late event touches the new one.
    StopAllRoutines();
    for (auto& child : canvas_->children())
        if (child->tag == "BubblePopup") BubblePopups::Close(child.get());
    ClearBoard();
    std::vector<ColorBubbleType> colors = logic.randomColors;
    ProgressStore::SetAvailableColors(colors);
    if (mascot_) mascot_->PlayIdle();
    InitializeLevel();
}

void GameScreen::OnPauseButtonPressed() {
    BackToMap();
}

// The map is loaded beside this scene before this one is unloaded. Routines stop first, so no
// waiting step goes on working on a screen that is being left.
void GameScreen::BackToMap() {
    StopAllRoutines();
    engine::SceneManager::LoadSceneAsync("LevelScreen", engine::LoadSceneMode::Additive);
    engine::SceneManager::UnloadSceneAsync("GameScreen");
}

// ---------------------------------------------------------------- guide and sounds

void GameScreen::OpenGuide(int type) {
    // Guides belong to level 1. The flag is not cleared in InitializeLevel, so a replay does not
    // show the same guide again.
    if (levelNumber != 1 || showGuide[type]) return;
    showGuide[type] = true;
    if (GameObject* g = canvas_->FindChild("Guide/Guide" + std::to_string(type))) g->SetActive(true);
}

void GameScreen::CloseGuide(int type) {
    if (GameObject* g = canvas_->FindChild("Guide/Guide" + std::to_string(type))) g->SetActive(false);
}

// Nudges the neighbours of a landed bubble away from it and back: up to two rows above and below,
// and one column to either side. Its own row is skipped, which is why the middle strength is 0.
void GameScreen::ShakeAround(int row, int column) {
    const float strengths[] = {0.025f, 0.05f, 0.0f, 0.05f, 0.025f};  // rows -2 .. +2
    glm::vec2 centre = ViewPosition(row, column);
    for (int dr = -2; dr <= 2; ++dr) {
        int r = row + dr;
        if (dr == 0 || r < 0 || r >= logic.level.Rows) continue;
        for (int c = std::max(0, column - 1); c <= column + 1 && c < logic.level.Width(r); ++c) {
            // The logic already holds the final board, so only bubbles that survive the landing
            // are pushed.
            const Bubble* b = logic.level.Placed(r, c);
            GameObject* g = b ? PictureOf(*b) : nullptr;
            // A picture already moving is left alone, so two moves do not fight over one position.
            if (!g || Tweens::IsTweening(&Rect(*g))) continue;
            glm::vec2 home = ViewPosition(r, c);
            glm::vec2 away = home - centre;
            if (glm::length(away) < 1e-3f) continue;
            // In pixels, the adjacent rows move 0.05 * 72 = 3.6 and the rows two away 1.8.
            glm::vec2 push = glm::normalize(away) * strengths[dr + 2] * kUnit;
            // The way back looks the picture up by id instead of keeping a pointer, since the
            // bubble may have been destroyed or begun to fall in the meantime.
            MoveAnchored(*g, home + push, 0.15f).OnComplete([this, id = b->id, home] {
                if (GameObject* again = pictures_.count(id) ? pictures_[id] : nullptr)
                    MoveAnchored(*again, home, 0.2f);
            });
        }
    }
}

// `at` is relative to the parent, which is content_ unless one is given. The bonus sequence passes
// the hand's own layer, because its bubbles do not hang in the board.
void GameScreen::ShowBurst(const Bubble& bubble, glm::vec2 at, GameObject* parent) {
    BubbleBurst::Kind kind;
    if (!BubbleBurst::KindFor(bubble, kind)) return;
    glm::vec4 colour = bubble.IsColor() ? BubblePictures::ColorOf(bubble.color()) : glm::vec4(1.0f);
    BubbleBurst::Play(parent ? parent : content_, kind, at, colour, tileSize);
}

void GameScreen::BreakCover(GameObject& picture, bool ice) {
    GameObject* cover = picture.FindChild("Cover");
    // A cover that is already hidden has been broken, so a second event starts nothing.
    if (!cover || !cover->activeSelf()) return;
    // The cover swells and goes; a moment later its pieces fly where the bubble stands.
    auto& rect = Rect(*cover);
    Tweens::DOScale(rect, 1.3f, G::CoverBreakTime).OnComplete([cover] {
        // The cover is only hidden, and its scale goes back to 1 so that it would have its normal
        // size if shown again.
        cover->SetActive(false);
        engine::RectTransform::Require(*cover).localScale = glm::vec3(1.0f);
    });
    // The position is taken now and passed by value, so the pieces still appear if the picture is
    // gone when the cover has finished swelling.
    StartRoutine(CoverPieces(Anchored(picture), ice));
}

engine::Routine GameScreen::CoverPieces(glm::vec2 at, bool ice) {
    co_await engine::WaitSeconds{G::CoverBreakTime};
    BubbleBurst::Play(content_, ice ? BubbleBurst::Kind::Ice : BubbleBurst::Kind::Cloud, at, {}, tileSize);
}

// Shows the fixed score of one bubble. The label rises 40 pixels in 0.6 seconds and is destroyed
// as the move ends.
void GameScreen::ShowFloatingScore(glm::vec2 at) {
    if (!content_) return;
    GameObject* g = GameObject::Create("ScoreText", content_);
    auto& rect = Rect(*g);
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.sizeDelta = {80.0f, 30.0f};
    auto* label = g->AddComponent<engine::Text>();
    label->text = std::to_string(logic.DefaultBubbleScore);
    label->fontSize = 24;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = {0.85f, 0.4f, 0.05f, 1.0f};
    label->raycastTarget = false;
    SetAnchored(*g, at);
    MoveAnchored(*g, at + glm::vec2(0.0f, 40.0f), 0.6f);
    engine::Object::Destroy(g, 0.6f);
}

void GameScreen::PlaySound(const char* name) {
    if (ProgressStore::SoundEnabled()) SoundManager::getInstance()->PlaySound(std::string(name));
}

void GameScreen::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadFloat(f, "tileSize", tileSize);
    ctx.ReadFloat(f, "Speed", Speed);
    ctx.ReadFloat(f, "MaxAngle", MaxAngle);
    // The layout, the pictures and the dots are all sized from tileSize, so zero or less is
    // reported as a failed field.
    if (tileSize <= 0.0f) ctx.Fail("tileSize", "must be above 0");
}

}  // namespace OrbVolley
