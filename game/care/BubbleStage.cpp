/*
 * Runs the foam step as a chain in which each link opens the next. PlayItem slides the ball and
 * cup in, Update watches the dragged cup until it is near the ball, and ScribbleWasher pours and
 * then frees the ball for dragging. The foam mask's progress ends the rubbing in BubbleProgress,
 * which launches the bubbles whose pops BubbleClick counts. InitItem has to hook up the callbacks
 * beforehand, and ResetItem rearms the flags that make the links fire once per play.
 */
#include "BubbleStage.h"

#include "BathBallItem.h"
#include "BathCatPictures.h"
#include "BathCup.h"
#include "BubbleItem.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScratchMask.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/SoundManager.h"

using engine::Tweens;

namespace {
// Kills the tool's earlier tween first, so that two slides never write the same position.
void SlideTo(BathTool* tool, float seconds) {
    if (!tool) return;
    tool->RecordLayout();
    engine::RectTransform* r = &tool->rect();
    Tweens::Kill(r);
    Tweens::DOAnchorPos(
        r, [r] { return r->anchoredPosition(); }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); },
        tool->endPos, seconds)
        .SetEase(engine::Ease::InOutBack);
}
}  // namespace

void BubbleStage::InitItem(std::function<void()> completeAct) {
    BubbleCompleteAct = std::move(completeAct);
    for (BubbleItem* b : bubbleItems)
        if (b) {
            b->RecordLayout();
            b->onPop = [this] { BubbleClick(); };
        }
    if (bathBall)
        bathBall->dragSwitchAct = [this](bool held) {
            // Once foamDone_ is set the mask stays hidden, so a late grab or release of the ball
            // cannot bring it back.
            if (foamMask && !foamDone_) foamMask->gameObject()->SetActive(held);
        };
    if (foamMask) {
        if (!foamMask->sprite) foamMask->sprite = BathCatPictures::Foam();
        foamMask->onProgress = [this](float share) { BubbleProgress(share); };
    }
}

void BubbleStage::ResetItem() {
    // A launch still under way would otherwise go on raising bubbles after they are parked below.
    StopAllRoutines();
    _bubbleItemCo = {};
    operateCup = false;
    clickBubbleNum = 0;
    foamDone_ = completed_ = false;
    SwitchBlackMask(false);
    if (bathBall) bathBall->ResetItem();
    if (bathCup) bathCup->ResetItem();
    if (foamMask) {
        foamMask->SetAll(true);
        foamMask->gameObject()->SetActive(false);
    }
    if (bubble) bubble->SetActive(false);
    SetBubbleAlpha(0.0f);
    for (BubbleItem* b : bubbleItems)
        if (b) b->ResetItem();
}

void BubbleStage::PlayItem() {
    SwitchBlackMask(true);
    if (bubble) bubble->SetActive(true);  // where the foam goes
    SlideTo(bathBall, 1.0f);
    SlideTo(bathCup, 1.5f);
    if (bathCup) bathCup->canDrag = true;
    // Opens the check in Update; ScribbleWasher closes it again, so one play pours once.
    operateCup = true;
}

void BubbleStage::SetBubbleAlpha(float value) {
    if (bubble_fade) bubble_fade->SetAlpha(value);
}

void BubbleStage::SwitchBlackMask(bool show) {
    if (blackMask) blackMask->gameObject()->SetActive(show);
}

void BubbleStage::Update() {
    // Only the player's bottle pours: it is checked while dragged, not while it slides in.
    if (!operateCup || !bathBall || !bathCup || !bathCup->dragging) return;
    glm::vec3 a = bathBall->transform().position(), b = bathCup->transform().position();
    if (glm::distance(glm::vec2(a), glm::vec2(b)) <= distance) ScribbleWasher();
}

void BubbleStage::ScribbleWasher() {
    operateCup = false;
    if (!bathCup) return;
    // The cup keeps these callbacks and may run them after the stage is gone, so they look it up
    // through a handle instead of capturing this.
    engine::Handle<BubbleStage> self(this);
    bathCup->PlayItem(
        [self] {
            if (BubbleStage* s = self.Get(); s && s->bathBall) s->bathBall->PlayEffect();
        },
        [self] {
            BubbleStage* s = self.Get();
            if (!s) return;
            s->SwitchBlackMask(false);
            if (s->bathBall) s->bathBall->SwitchDragState(true);
        });
}

void BubbleStage::BubbleProgress(float value) {
    // The foam mask reports its erased share: the less is erased, the more foam is on the cat.
    if (foamDone_ || value > scribblePersent) return;
    // Set before the calls below, so a further progress report finds the rubbing already finished.
    // With the default threshold of 0.15, a share of 0.40 returns above and 0.15 gets here.
    foamDone_ = true;
    SetBubbleAlpha(1.0f);
    if (foamMask) foamMask->gameObject()->SetActive(false);
    if (bubble) bubble->SetActive(false);
    if (bathBall) bathBall->ResetItem();
    StopRoutine(_bubbleItemCo);
    _bubbleItemCo = StartRoutine(IE_TurnShow());
}

engine::Routine BubbleStage::IE_TurnShow() {
    std::vector<BubbleItem*> order = ExtendTools::RandomSortList(bubbleItems);
    // Cut after the reordering, so a longer list gives a varying choice of ten. A null entry still
    // takes up a slot, and BubbleClick waits for ten pops, so at least ten usable bubbles are
    // needed.
    if (order.size() > static_cast<size_t>(kBubbles)) order.resize(kBubbles);
    for (BubbleItem* b : order) {
        if (b) b->Rise();
        // Ten bubbles start 0.08 s apart, the last about 0.72 s after the first.
        co_await engine::WaitSeconds{0.08f};
    }
}

void BubbleStage::BubbleClick() {
    SoundManager::getInstance()->PlaySound(SoundName::点泡泡);
    ++clickBubbleNum;
    if (clickBubbleNum > kBubbles - 1 && !completed_) {
        completed_ = true;
        if (BubbleCompleteAct) BubbleCompleteAct();
    }
}

void BubbleStage::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "blackMask", blackMask);
    ctx.ReadRef(f, "bathBall", bathBall);
    ctx.ReadRef(f, "bathCup", bathCup);
    ctx.ReadRef(f, "foamMask", foamMask);
    ctx.ReadRef(f, "bubble", bubble);
    ctx.ReadRef(f, "bubble_fade", bubble_fade);
    ctx.ReadList(f, "bubbleItems", bubbleItems);
    ctx.ReadFloat(f, "scribblePersent", scribblePersent);
    ctx.ReadFloat(f, "distance", distance);
}
