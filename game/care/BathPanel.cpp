/*
 * Runs the bath as a chain of steps held in `stage`: rubbish, shower, foam, rinse, wiping, drying
 * and shaving. Initialize gives each tool a callback into this panel. A handler checks that its
 * own step is current, advances `stage` through PlayProgressAni and starts the next tool, so a
 * report that comes in the wrong step changes nothing. StartBath must reset the panel before a
 * play, because the steps build on the state ResetBath leaves. The eyes follow the pointer in
 * Update, apart from the steps.
 */
#include "BathPanel.h"

#include <algorithm>

#include "BathCatPictures.h"
#include "BatheRubbishItem.h"
#include "BubbleStage.h"
#include "CareActivity.h"
#include "CatAniItem.h"
#include "Drips.h"
#include "DryerItem.h"
#include "MiniGameManager.h"
#include "RagItem.h"
#include "RazorItem.h"
#include "ShowerNozzleItem.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScratchMask.h"
#include "game/foundation/SoundManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISparkleEffect.h"

using engine::Tweens;

namespace {
// Gives the getter and setter that the anchor tweens ask for. Both hold the bare pointer, so the
// rect has to outlive the tween.
auto Anchored(engine::RectTransform* r) {
    return std::make_pair([r] { return r->anchoredPosition(); },
                          [r](glm::vec2 v) { r->SetAnchoredPosition(v); });
}
}  // namespace

void BathPanel::Start() {
    Initialize();
}

void BathPanel::Initialize() {
    // Both Start and StartBath come here, and whichever is first does the wiring; the callbacks
    // are not set again for later plays.
    if (initialised_) return;
    initialised_ = true;
    LeadHome(closeBtn);
    for (BatheRubbishItem* item : rubbishItems)
        if (item) {
            // The layout is recorded before a play can throw a piece out of its place.
            item->RecordLayout();
            item->onTap = [this](BatheRubbishItem* tapped) { RubbishItemClick(tapped); };
        }
    if (showerNozzle) showerNozzle->InitItem([this](float p) { Shower(p); });
    if (bubbleStage) bubbleStage->InitItem([this] { AfterBubbles(); });
    if (ragItem) ragItem->InitItem(drips, [this] { WipeDrip(); });
    if (dryerItem) dryerItem->InitItem([this](float v) { DryerCat(v); });
    if (razorItem) razorItem->InitItem([this](bool show) { SwitchScratchHiar(show); });
    if (hairMask) hairMask->onProgress = [this](float share) { CutHairProgress(share); };
}

void BathPanel::StartActivity(int id) {
    StartBath(id);
    if (MiniGameManager* m = MiniGameManager::getInstance()) m->PutCameraAway();
}

void BathPanel::LeaveActivity() {
    // Every pending call of this play ends: the success on its way, the rubbish in flight, the tools'
    // sequences; the next start resets the rest.
    StopAllRoutines();
    for (BatheRubbishItem* item : rubbishItems)
        if (item) Tweens::Kill(&item->transform());
    // A panel that is already hidden has no play to undo, and the home camera is left as it is.
    if (!gameObject()->activeSelf()) return;
    ResetBath();
    // The house camera takes over again (it places itself on its path from the next frame).
    if (MiniGameManager* m = MiniGameManager::getInstance()) m->SwitchHomeCamera(true);
}

void BathPanel::StartBath(int id) {
    Initialize();
    StopAllRoutines();
    SwitchBath(true);
    // The figure is chosen before the reset, because ResetBath ends by switching the current
    // figure back to the still picture.
    SetCatSprite(id);
    ResetBath();
    // ResetBath has just put the bin at its hidden height, so it slides up from there.
    SwitchAshcanShow(true, true);
}

void BathPanel::SwitchBath(bool play) {
    gameObject()->SetActive(play);
}

// ---------------------------------------------------------------- the cat

CatAniItem* BathPanel::CurrentAnimation() const {
    // Null for an empty list; otherwise the index is forced into range, so with three figures an
    // index of 5 gives the last. The entry itself may be null, which is why callers test the
    // result.
    if (catBodys.empty()) return nullptr;
    return catBodys[static_cast<size_t>(
        std::clamp(currentAnimationIndex, 0, static_cast<int>(catBodys.size()) - 1))];
}

void BathPanel::SetCatSprite(int id) {
    catId = id;
    const BathCatPictures& pictures = BathCatPictures::Of(id);
    if (catBody) catBody->sprite = pictures.body;
    if (catLeftEye) catLeftEye->sprite = pictures.leftEye;
    if (catRightEye) catRightEye->sprite = pictures.rightEye;
    if (catHair) catHair->sprite = pictures.fluff;
    if (catTail) catTail->sprite = pictures.tail;
    if (hairImage) hairImage->sprite = pictures.fluff;
    // The long hair goes on the mask alone, the layer the razor scrapes away; the two hair images
    // carry the sheen of dried fur instead.
    if (hairMask) hairMask->sprite = pictures.hair;
    // Every figure is switched off before the index returns to 0, so one used earlier does not
    // stay on beside the new one.
    for (CatAniItem* a : catBodys)
        if (a) a->SwitchCatSkeleton(false, "");
    // Every look is drawn from the cat's colours, so one figure serves them all.
    currentAnimationIndex = 0;
    if (CatAniItem* a = CurrentAnimation()) a->SetPictures(pictures);
    if (catStatic) catStatic->SetActive(true);
}

// The still cat and the animated one replace each other, so exactly one of them is active after
// the call when both are present.
void BathPanel::SwitchCatPic(bool showAnimation, const std::string& animationName) {
    if (catStatic) catStatic->SetActive(!showAnimation);
    if (catAnimation) catAnimation->SetActive(showAnimation);
    if (CatAniItem* a = CurrentAnimation()) a->SwitchCatSkeleton(showAnimation, animationName);
}

// ---------------------------------------------------------------- reset and progress

void BathPanel::ResetBath() {
    // Going back to stage 0 first shuts the handlers of steps 1 to 6, so a tool that reports while
    // it is being reset cannot move the bath on.
    PlayProgressAni(0, false);
    if (leftEyeRect) Tweens::Kill(leftEyeRect), leftEyeRect->SetAnchoredPosition({0, 0});
    if (rightEyeRect) Tweens::Kill(rightEyeRect), rightEyeRect->SetAnchoredPosition({0, 0});
    pickRubbishCount = 0;
    // Undoes the move made by SwitchAshcanShow. If the holder stayed under the bin, the rubbish
    // would go down with it at the end of this reset.
    if (rubbishParent && catTsf) rubbishParent->gameObject()->SetParent(catTsf->gameObject(), true);
    for (BatheRubbishItem* item : rubbishItems)
        if (item) item->ResetItem();
    for (Drips* d : drips)
        if (d) d->gameObject()->SetActive(true);
    // Zero hides the drips and, being inverted for the mud, brings the dirt back at full strength.
    SetShowerImageAlpha(0.0f);
    if (showerNozzle) showerNozzle->ResetItem();
    if (bubbleStage) bubbleStage->ResetItem();
    if (ragItem) ragItem->ResetItem();
    if (dryerItem) dryerItem->ResetItem();
    if (razorItem) razorItem->ResetItem();
    wipeNum = 0;
    if (hairImage) hairImage->color = {1.0f, 1.0f, 1.0f, 0.0f};
    SwitchFlashLine(false);
    if (hairMask) {
        hairMask->SetAll(false);
        hairMask->gameObject()->SetActive(false);
    }
    SwitchCatPic(false, "");
    if (ashcanTsf) {
        // A slide still running would otherwise go on moving the bin after it has been put down.
        Tweens::Kill(ashcanTsf);
        ashcanTsf->SetAnchoredPosition({ashcanTsf->anchoredPosition().x, kAshcanHiddenY});
    }
}

void BathPanel::PlayProgressAni(int newStage, bool useTween) {
    stage = newStage;
    // The cast makes this a fraction; whole numbers would divide to 0 at every stage before the
    // last. The bar is full when stage equals kStages.
    FillBar(progress, static_cast<float>(stage) / kStages, useTween ? 0.2f : 0.0f);
}

// ---------------------------------------------------------------- step 0: rubbish

void BathPanel::SwitchAshcanShow(bool show, bool useTween) {
    if (!ashcanTsf) return;
    engine::RectTransform* bin = ashcanTsf;
    Tweens::Kill(bin);
    float y = show ? kAshcanShownY : kAshcanHiddenY;
    // Shared by the jump and the slide, so the rubbish changes parent only once the bin has
    // arrived. On the way down it does nothing, and the rubbish leaves with the bin.
    auto landed = [this, show] {
        // Behind the bin's front: the rubbish goes under the bin as its first child.
        if (!show || !rubbishParent || !ashcanTsf) return;
        rubbishParent->gameObject()->SetParent(ashcanTsf->gameObject(), true);
        rubbishParent->SetAsFirstSibling();
    };
    if (!useTween) {
        bin->SetAnchoredPosition({bin->anchoredPosition().x, y});
        landed();
        return;
    }
    auto [get, set] = Anchored(bin);
    Tweens::DOAnchorPosY(bin, get, set, y, 0.5f).SetEase(engine::Ease::InOutBack).OnComplete(landed);
}

glm::vec3 BathPanel::Parabola(glm::vec3 start, glm::vec3 end, float height, float t) {
    glm::vec3 p = glm::mix(start, end, t);
    // The extra height is 0 at both ends and exactly `height` halfway: 4 * h * 0.5 * 0.5 = h. For
    // a height of 100 it is 75 at a quarter of the way.
    p.y += 4.0f * height * t * (1.0f - t);
    // z is the target's from the first frame on, not blended like x and y.
    p.z = end.z;
    return p;
}

void BathPanel::RubbishItemClick(BatheRubbishItem* item) {
    // Each piece flies, and counts, once.
    if (!item || item->thrown || stage != 0 || !rubbishPoint) return;
    // Set before the flight starts, so a second tap on a piece in the air is refused.
    item->thrown = true;
    SoundManager::getInstance()->PlaySound(SoundName::点击猫身上垃圾);
    glm::vec3 start = item->transform().position();
    // The target's position is read again on every step of the flight, so the arc still ends at
    // the bin if the bin is moving; only the start is fixed.
    engine::Transform* target = rubbishPoint;
    // The handles cover a piece or a panel that is gone before the flight ends. The tween's target
    // is the piece's transform, the one LeaveActivity kills by.
    engine::Handle<BatheRubbishItem> piece(item);
    engine::Handle<BathPanel> self(this);
    engine::DOVirtual::Float(
        0.0f, 1.0f, kRubbishFlight,
        [piece, start, target](float t) {
            if (BatheRubbishItem* p = piece.Get())
                p->transform().SetPosition(Parabola(start, target->position(), kRubbishArc, t));
        })
        .SetEase(engine::Ease::Linear)
        .SetTarget(&item->transform())
        .OnComplete([self] {
            BathPanel* panel = self.Get();
            if (!panel) return;
            // Pieces count when they land, not when they are tapped. The test is for equality, so
            // one landing alone moves on: with five entries, the fifth.
            if (++panel->pickRubbishCount == static_cast<int>(panel->rubbishItems.size()))
                panel->AfterRubbish();
        });
}

void BathPanel::AfterRubbish() {
    if (stage != 0) return;
    SwitchAshcanShow(false, true);
    PlayProgressAni(1, true);
    // The nozzle starts after the stage has become 1, since Shower ignores its reports at stage 0.
    if (showerNozzle) showerNozzle->StartShower();
    SwitchCatPic(true, "xizao1");
}

// ---------------------------------------------------------------- steps 1 and 3: shower

void BathPanel::Shower(float persent) {
    // The fade must come before the step changes below, as it depends on the current stage. A
    // report of 0.4 gives drips at 0.4 and mud at 0.6 in step 1, and foam at 0.6 in step 3.
    if (stage == 1) SetShowerImageAlpha(persent);
    if (stage == 3) SetWashImageAlpha(persent);
    if (persent < 1.0f) return;
    if (stage == 1) {
        PlayProgressAni(2, true);
        if (bubbleStage) bubbleStage->PlayItem();
    } else if (stage == 3) {
        PlayProgressAni(4, true);
        if (ragItem) ragItem->ShowItem();
    } else {
        // A full report outside steps 1 and 3 leaves here, so it does not swap the animation for
        // the still picture.
        return;
    }
    SwitchCatPic(false, "");
}

void BathPanel::SetShowerImageAlpha(float value) {
    for (Drips* d : drips)
        if (d) {
            if (auto* image = d->GetComponent<engine::Image>()) image->color = {1.0f, 1.0f, 1.0f, value};
            // Step 1 only; a reset calls this at stage 0 and has already switched the drips on
            // itself.
            if (stage == 1) d->gameObject()->SetActive(true);
        }
    for (engine::Image* mud : mudImages)
        if (mud) mud->color = {1.0f, 1.0f, 1.0f, 1.0f - value};
    if (CatAniItem* a = CurrentAnimation()) a->SetMudsAlpha(1.0f - value);
}

void BathPanel::SetWashImageAlpha(float value) {
    if (bubbleStage) bubbleStage->SetBubbleAlpha(1.0f - value);
}

// ---------------------------------------------------------------- step 2 ends

void BathPanel::AfterBubbles() {
    // Only the end of step 2 starts the rinse, which uses the same nozzle and callback as step 1;
    // the stage tells the two apart.
    if (stage != 2) return;
    PlayProgressAni(3, true);
    if (showerNozzle) showerNozzle->StartShower();
}

// ---------------------------------------------------------------- steps 4 to 6

void BathPanel::WipeDrip() {
    if (stage != 4) return;
    // Called once for each wipe the rag reports: with six drips the first five calls return here
    // and the sixth goes on to the dryer.
    if (++wipeNum < static_cast<int>(drips.size())) return;
    if (ragItem) ragItem->HideItem();
    if (dryerItem) dryerItem->Show();
    PlayProgressAni(5, true);
}

void BathPanel::DryerCat(float value) {
    if (stage != 5) return;
    // The sheen fades in as the drying goes on, from the 0 set by ResetBath to full at 1.
    if (hairImage) hairImage->color = {1.0f, 1.0f, 1.0f, value};
    if (value < 1.0f) return;
    if (razorItem) razorItem->ShowItem();
    SwitchFlashLine(true);
    // Leaving stage 5 closes this handler, so further full reports do not bring out the razor
    // again.
    PlayProgressAni(6, true);
}

void BathPanel::SwitchScratchHiar(bool show) {
    if (stage != 6 || !hairMask) return;
    hairMask->gameObject()->SetActive(show);
    // The first showing of the mask ends the glint that DryerCat started; hiding the mask does not
    // bring it back.
    if (show) SwitchFlashLine(false);
}

void BathPanel::SwitchFlashLine(bool flash) {
    if (!lineImage) return;
    engine::Image* line = lineImage;
    // The glint loops without end, so it has to be killed here before a new fade takes over the
    // same line.
    Tweens::Kill(line);
    auto get = [line] { return line->alpha(); };
    auto set = [line](float a) { line->SetAlpha(a); };
    if (!flash) {
        Tweens::DOFade(line, get, set, 0.0f, 0.1f);
        return;
    }
    // Starts from invisible, so the alpha swings between 0 and 0.2, half a second each way.
    line->color = {1.0f, 1.0f, 1.0f, 0.0f};
    Tweens::DOFade(line, get, set, 0.2f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void BathPanel::CutHairProgress(float share) {
    // Only the player's strokes of step 6 count; finishing erases the whole mask, which reports
    // nothing, so the step cannot finish twice.
    if (stage != 6 || share < kShaved) return;
    if (hairMask) {
        hairMask->SetAll(true);
        hairMask->gameObject()->SetActive(false);
    }
    if (razorItem) razorItem->HideItem();
    if (completeEffect) completeEffect->Play();
    PlayProgressAni(kStages, true);
    SwitchCatPic(true, "xizao2");
    // Run as a routine of this panel, so the StopAllRoutines of a leave or a new start cancels a
    // success panel that has not come up yet.
    StartRoutine(SucceedLater());
}

engine::Routine BathPanel::SucceedLater() {
    co_await engine::WaitSeconds{kSuccessDelay};
    if (UIManager* ui = UIManager::getInstance()) ui->ShowSuccessPanel(CareActivity::kPrize);
}

// ---------------------------------------------------------------- eyes

void BathPanel::Update() {
    EyeFllowMouse(engine::EventSystem::IsPointerHeld());
}

void BathPanel::EyeFllowMouse(bool fllow) {
    if (!leftEyeRect || !rightEyeRect) return;
    if (!fllow) {
        // Only the first frame after a release starts the way back. Without the flag every idle
        // frame would begin a new 0.3 s tween.
        if (eyesHeld_)
            for (engine::RectTransform* eye : {leftEyeRect, rightEyeRect}) {
                auto [get, set] = Anchored(eye);
                Tweens::DOAnchorPos(eye, get, set, glm::vec2(0.0f), 0.3f);
            }
        eyesHeld_ = false;
        return;
    }
    glm::vec2 p;
    auto* panelRect = gameObject()->GetComponent<engine::RectTransform>();
    // If the pointer cannot be placed on the panel, the eyes stay where they are.
    if (!panelRect || !panelRect->ReferencePointToLocal(engine::EventSystem::PointerPosition(), p)) return;
    eyesHeld_ = true;
    // A new press can come while the eyes are still gliding home, and that tween would pull
    // against the positions set here.
    Tweens::Kill(leftEyeRect);
    Tweens::Kill(rightEyeRect);
    float y = std::clamp(p.y, eyeLimitMin.y, eyeLimitMax.y);
    leftEyeRect->SetAnchoredPosition({std::clamp(p.x, eyeLimitMin.x, eyeLimitMax.x), y});
    // x changes sign before the clamp, so both eyes share one pair of limits: with limits of -8
    // and 8, a pointer at x 30 puts the left eye at 8 and the right at -8.
    rightEyeRect->SetAnchoredPosition({std::clamp(-p.x, eyeLimitMin.x, eyeLimitMax.x), y});
}

// No reference is insisted on here. The steps test for null where they use one, so a panel without
// a hair mask still plays up to the shaving.
void BathPanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "closeBtn", closeBtn);
    ctx.ReadRef(f, "progress", progress);
    ctx.ReadRef(f, "catAnimation", catAnimation);
    ctx.ReadRef(f, "catStatic", catStatic);
    ctx.ReadList(f, "catBodys", catBodys);
    ctx.ReadRef(f, "catBody", catBody);
    ctx.ReadRef(f, "catLeftEye", catLeftEye);
    ctx.ReadRef(f, "catRightEye", catRightEye);
    ctx.ReadRef(f, "catHair", catHair);
    ctx.ReadRef(f, "catTail", catTail);
    ctx.ReadRef(f, "completeEffect", completeEffect);
    ctx.ReadRef(f, "leftEyeRect", leftEyeRect);
    ctx.ReadRef(f, "rightEyeRect", rightEyeRect);
    ctx.ReadRef(f, "catTsf", catTsf);
    ctx.ReadRef(f, "ashcanTsf", ashcanTsf);
    ctx.ReadRef(f, "rubbishPoint", rubbishPoint);
    ctx.ReadRef(f, "rubbishParent", rubbishParent);
    ctx.ReadList(f, "rubbishItems", rubbishItems);
    ctx.ReadRef(f, "showerNozzle", showerNozzle);
    ctx.ReadList(f, "drips", drips);
    ctx.ReadList(f, "mudImages", mudImages);
    ctx.ReadRef(f, "bubbleStage", bubbleStage);
    ctx.ReadRef(f, "ragItem", ragItem);
    ctx.ReadRef(f, "hairImage", hairImage);
    ctx.ReadRef(f, "dryerItem", dryerItem);
    ctx.ReadRef(f, "razorItem", razorItem);
    ctx.ReadRef(f, "hairMask", hairMask);
    ctx.ReadRef(f, "lineImage", lineImage);
}
