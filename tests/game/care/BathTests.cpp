/*
 * Plays the bath game on its panel from picking rubbish to shaving, and checks the stage number,
 * the counters of the tools and the coins paid. The tests open the panel with Start();
 * PickRubbish, Shower and FoamAndBubbles then carry it forward in that order, because a tool only
 * works once the earlier stage is done. Tools are dragged with injected pointer events, while
 * rubbish clicks and shaving progress are called on the panel directly. The waits are chosen
 * around the lengths of the animations, so changing a duration in the game can break a test here.
 */
#include "CareFixture.h"
#include "engine/ui/ScratchMask.h"
#include "game/care/BathBallItem.h"
#include "game/care/BathCup.h"
#include "game/care/BathPanel.h"
#include "game/care/BatheRubbishItem.h"
#include "game/care/BubbleItem.h"
#include "game/care/BubbleStage.h"
#include "game/care/Drips.h"
#include "game/care/DryerItem.h"
#include "game/care/RagItem.h"
#include "game/care/RazorItem.h"
#include "game/care/ShowerNozzleItem.h"

namespace {

// The bath panel of the house interface, started from the chooser on cat 1.
class BathTest : public CareTest {
protected:
    // The interface is built only when there is none yet, and game 3 is the bath. One frame runs
    // before the panel is handed out.
    BathPanel& Start() {
        if (!ui) Build();
        ui->PlayMiniGame(3);
        auto* panel = dynamic_cast<BathPanel*>(ui->bathPanel);
        EXPECT_NE(panel, nullptr);
        Frames(1);
        return *panel;
    }
    // The finger on the screen, in reference pixels, at a tool's or a place's centre.
    static glm::vec2 At(engine::Component* c) {
        glm::vec3 p = c->transform().position();
        return engine::Canvas::ScreenToReference({p.x, p.y});
    }
    // A frame runs after each injected event, here and in Move and Release, so that every step of
    // a drag is handled on its own.
    static void Press(glm::vec2 at) {
        engine::EventSystem::InjectPointerDown(at);
        Frames(1);
    }
    static void Move(glm::vec2 to) {
        engine::EventSystem::InjectPointerMove(to);
        Frames(1);
    }
    static void Release(glm::vec2 at) {
        engine::EventSystem::InjectPointerUp(at);
        Frames(1);
    }
    // Holds `tool` over `place` for `seconds`, then lets go there.
    static void HoldOver(engine::Component* tool, glm::vec2 place, float seconds) {
        // The tool is grabbed where it is at this moment, so a tool that is still sliding in has
        // to be waited for first.
        Press(At(tool));
        Move(place);
        Seconds(seconds);
        Release(place);
    }
    void PickRubbish(BathPanel& bath) {
        Seconds(0.6f);  // the bin is in
        for (BatheRubbishItem* item : bath.rubbishItems) bath.RubbishItemClick(item);
        // One second outlasts the flights of 0.8 s, so the stage has moved on when this returns.
        Seconds(1.0f);
    }
    glm::vec2 Cat(BathPanel& bath) { return At(bath.catTsf); }
    void Shower(BathPanel& bath) {
        Seconds(0.6f);  // the nozzle drops in
        // The wash needs about 3 s over the cat, and 3.2 s leaves a margin. The same helper serves
        // the first shower and the rinse after the foam.
        HoldOver(bath.showerNozzle, Cat(bath), 3.2f);
    }
    // Takes the panel from stage 2 to stage 3. The order is fixed: the cup has to be poured over
    // the ball before the ball can be dragged, and the foam has to be painted before the bubbles
    // are tapped.
    void FoamAndBubbles(BathPanel& bath) {
        BubbleStage& stage = *bath.bubbleStage;
        Seconds(1.6f);
        Press(At(stage.bathCup));
        Move(At(stage.bathBall));
        Release(At(stage.bathBall));
        Seconds(2.5f);  // the pour
        // Rubbing paints the foam back: the mask under the finger while the ball is held.
        Press(At(stage.bathBall));
        glm::vec2 c = Cat(bath);
        // The finger visits 9 rows of 12 points, 108 moves with a frame each, close enough
        // together to cover the cat with foam.
        for (float y = -240; y <= 240; y += 60)
            for (float x = -220; x <= 220; x += 40) Move(c + glm::vec2(x, y));
        Release(c);
        Seconds(2.5f);
        for (BubbleItem* b : stage.bubbleItems) Tap(b->button);
    }
    float MudAlpha(BathPanel& bath) { return bath.mudImages.front()->color.w; }
};

TEST_F(BathTest, EachPieceOfRubbishCountsOnceAndTheBinLeavesAfterTheLastFlight) {
    BathPanel& bath = Start();
    Seconds(0.6f);
    ASSERT_GE(bath.rubbishItems.size(), 2u);
    for (BatheRubbishItem* item : bath.rubbishItems) bath.RubbishItemClick(item);
    bath.RubbishItemClick(bath.rubbishItems.front());  // a second tap on a piece in flight
    Seconds(0.7f);
    // Pieces are counted when they land, not when they are tapped: at 0.7 s all are still in
    // flight, and at 0.7 + 0.2 = 0.9 s all have landed. The second tap must therefore not start a
    // second flight.
    EXPECT_EQ(bath.stage, 0) << "the flights last 0.8 s";
    EXPECT_EQ(bath.pickRubbishCount, 0);
    Seconds(0.2f);
    EXPECT_EQ(bath.pickRubbishCount, static_cast<int>(bath.rubbishItems.size()));
    EXPECT_EQ(bath.stage, 1);
    // A piece that has already landed must not count again either, nor move the stage on.
    bath.RubbishItemClick(bath.rubbishItems.front());
    Seconds(1.0f);
    EXPECT_EQ(bath.pickRubbishCount, static_cast<int>(bath.rubbishItems.size()));
    EXPECT_EQ(bath.stage, 1);
}

TEST_F(BathTest, TheShowerCountsOnlyOverTheCatKeepsItsTimeAndWashesTheMudOff) {
    BathPanel& bath = Start();
    PickRubbish(bath);
    Seconds(0.6f);
    ShowerNozzleItem& nozzle = *bath.showerNozzle;
    glm::vec2 right = At(&nozzle) + glm::vec2(300 - nozzle.anchoredPosition().x, 0);  // anchored x 300
    HoldOver(&nozzle, right, 1.0f);
    EXPECT_FLOAT_EQ(nozzle.accumulateTime, 0.0f);
    Seconds(0.4f);
    EXPECT_EQ(nozzle.anchoredPosition(), nozzle.targetPos) << "let go, it goes back";
    HoldOver(&nozzle, Cat(bath), 1.5f);
    EXPECT_NEAR(nozzle.accumulateTime, 1.5f, 0.05f);
    // The mud fades with the time gathered, so 1.5 s of about 3 s leaves half of it. The later
    // hold brings the sum to 1.5 + 1.6 = 3.1 s, which is enough even though the nozzle was let go
    // in between.
    EXPECT_NEAR(MudAlpha(bath), 0.5f, 0.05f);
    EXPECT_EQ(bath.stage, 1);
    Seconds(0.4f);
    HoldOver(&nozzle, Cat(bath), 1.6f);  // the time gathered before counts
    EXPECT_EQ(bath.stage, 2);
    EXPECT_FLOAT_EQ(MudAlpha(bath), 0.0f);
}

TEST_F(BathTest, NinePopsAreNotEnoughAndTheTenthEndsTheFoamStepOnce) {
    BathPanel& bath = Start();
    PickRubbish(bath);
    Shower(bath);
    ASSERT_EQ(bath.stage, 2);
    BubbleStage& stage = *bath.bubbleStage;
    Seconds(1.6f);
    EXPECT_FALSE(stage.bathBall->canDrag) << "the ball takes nothing before the body wash";
    Press(At(stage.bathCup));
    Move(At(stage.bathCup) + glm::vec2(-10, 0));  // far from the ball: no pour
    Release(At(stage.bathCup));
    Seconds(1.0f);
    // A drop away from the ball leaves the cup usable, so the player can try again.
    EXPECT_TRUE(stage.operateCup);
    Press(At(stage.bathCup));
    Move(At(stage.bathBall));
    Release(At(stage.bathBall));
    // The cup is locked as soon as it is dropped on the ball, while the ball is freed only later,
    // after the pour.
    EXPECT_FALSE(stage.operateCup);
    Seconds(2.5f);
    EXPECT_TRUE(stage.bathBall->canDrag);
    Press(At(stage.bathBall));
    glm::vec2 c = Cat(bath);
    for (float y = -240; y <= 240; y += 60)
        for (float x = -220; x <= 220; x += 40) Move(c + glm::vec2(x, y));
    Release(c);
    ASSERT_TRUE(stage.foamDone());
    Seconds(2.5f);
    int popped = 0;
    for (BubbleItem* b : stage.bubbleItems) {
        // A bubble more than one unit under its resting place has not risen, so it is passed over
        // and not counted among the nine.
        if (engine::RectTransform::Require(*b->gameObject()).anchoredPosition().y < b->restPos.y - 1.0f)
            continue;  // still below: not one of the ten
        if (popped == 9) break;
        Tap(b->button);
        Tap(b->button);  // a popped bubble cannot be popped again
        ++popped;
    }
    EXPECT_EQ(popped, 9);
    // Eighteen taps on nine bubbles give nine pops.
    EXPECT_EQ(stage.clickBubbleNum, 9);
    EXPECT_EQ(bath.stage, 2);
    // The first of these pops is the tenth and ends the step. The taps on the bubbles left after
    // it must not push the stage past 3.
    for (BubbleItem* b : stage.bubbleItems)
        if (!b->popped()) Tap(b->button);
    EXPECT_EQ(bath.stage, 3);
}

TEST_F(BathTest, TheRagCountsEachDropOnceAndShavingNinetyPercentWinsOnce) {
    BathPanel& bath = Start();
    PickRubbish(bath);
    Shower(bath);
    FoamAndBubbles(bath);
    ASSERT_EQ(bath.stage, 3);
    Shower(bath);
    ASSERT_EQ(bath.stage, 4);
    Seconds(0.6f);
    // Over the first drop again and again: one wipe.
    Press(At(bath.ragItem));
    for (int i = 0; i < 4; ++i) {
        Move(At(bath.drips.front()));
        Move(At(bath.drips.front()) + glm::vec2(30, 0));
    }
    EXPECT_EQ(bath.wipeNum, 1);
    // This pass crosses the first drop once more, yet the total has to equal the number of drops.
    for (Drips* d : bath.drips) Move(At(d));
    Release(At(bath.drips.back()));
    EXPECT_EQ(bath.wipeNum, static_cast<int>(bath.drips.size()));
    EXPECT_EQ(bath.stage, 5);
    Seconds(0.6f);
    // Unlike the nozzle, the dryer gathers its time wherever it is held, here only 40 units from
    // its own place.
    HoldOver(bath.dryerItem, At(bath.dryerItem) + glm::vec2(-40, 0), 3.2f);  // anywhere
    EXPECT_EQ(bath.stage, 6);
    // Shaving: the mask reports its erased share; 89 % does not finish.
    int coins = ui->Coin();
    bath.CutHairProgress(0.89f);
    EXPECT_EQ(bath.stage, 6);
    // The limit is inclusive, so exactly 0.9 finishes. The panel then sets the whole mask erased,
    // although a tenth was still left.
    bath.CutHairProgress(0.9f);
    EXPECT_EQ(bath.stage, 7);
    EXPECT_FLOAT_EQ(bath.hairMask->erasedShare(), 1.0f);
    bath.CutHairProgress(1.0f);  // the mask set whole, or a late report: no second win
    // 1.1 s falls just short of the 1.2 s before the win. With the next wait it is 1.6 s, past 1.2
    // + 0.3 = 1.5 s when the panel is up.
    Seconds(1.1f);
    EXPECT_FALSE(Active(ui->successPanel));
    EXPECT_EQ(ui->Coin(), coins);
    Seconds(0.5f);  // 1.2 s, then the panel's own 0.3 s
    EXPECT_TRUE(Active(ui->successPanel));
    EXPECT_EQ(ui->Coin(), coins + 10);
    // A second win set off by the late report would have paid by now.
    Seconds(2.0f);
    EXPECT_EQ(ui->Coin(), coins + 10);
}

TEST_F(BathTest, LeavingHalfWayAndComingBackStartsAfreshForTheOtherCat) {
    BathPanel& bath = Start();
    PickRubbish(bath);
    Shower(bath);
    FoamAndBubbles(bath);
    Shower(bath);
    ASSERT_EQ(bath.stage, 4);
    // The pointer is kept only to be compared with the picture of the second cat.
    auto* firstBody = bath.catBody->sprite.get();
    Tap(bath.closeBtn);
    EXPECT_FALSE(Active(ui->bathPanel));
    EXPECT_TRUE(Active(ui->miniGamePanel));
    // Another cat this time.
    houseCats.push_back({2, false});
    // The cat is chosen before the game is opened, so that the panel shows the new cat from its
    // first frame.
    ui->miniGamePanel->currentCatId = 2;
    ui->PlayMiniGame(3);
    Frames(1);
    EXPECT_EQ(bath.stage, 0);
    EXPECT_NE(bath.catBody->sprite.get(), firstBody) << "cat 2's own picture";
    EXPECT_FLOAT_EQ(MudAlpha(bath), 1.0f);
    for (Drips* d : bath.drips) EXPECT_TRUE(Active(d));
    EXPECT_FLOAT_EQ(bath.showerNozzle->accumulateTime, 0.0f);
    EXPECT_EQ(bath.bubbleStage->clickBubbleNum, 0);
    EXPECT_FALSE(bath.bubbleStage->foamDone());
    EXPECT_FLOAT_EQ(bath.hairMask->erasedShare(), 0.0f);
    EXPECT_EQ(ui->Coin(), 0);
}

TEST_F(BathTest, ASuccessOnItsWayWhenThePlayerLeavesOpensNothingAndPaysNothing) {
    BathPanel& bath = Start();
    // Jumps straight to the shaving stage, where 0.95 is past the limit and starts the delayed
    // win.
    bath.PlayProgressAni(6, false);
    bath.CutHairProgress(0.95f);
    Seconds(0.5f);
    // Leaving 0.5 s into the 1.2 s delay has to cancel the win, and the 2 s after it would show
    // one that still ran.
    ui->OnBackToHome();
    Seconds(2.0f);
    EXPECT_FALSE(Active(ui->successPanel));
    EXPECT_EQ(ui->Coin(), 0);
    // An unset time and an empty one both mean that no win was recorded, so either passes.
    EXPECT_FALSE(PlayerDataManager::playerData().miniGameData[3].lastPlayDt.value_or("") != "");
}

}  // namespace
