/*
 * Drives the tooth-care panel through its stages, from sweeping germs through brushing, drinking
 * and wiping to the reward. The fixture moves the game on mostly by setting fields and running
 * frames instead of sending input. Its helpers build on one another: Start yields the controller,
 * ToGerms waits until germs can be swept, SweepAll clears them and waits for the brush, and
 * FillPaste makes brushing count, so they have to be called in that order. Two tests about wiping
 * write currentState directly to skip the earlier stages.
 */
#include "CareFixture.h"
#include "game/care/BaseToothWorkThing.h"
#include "game/care/BrushDrag.h"
#include "game/care/BrushToothController.h"
#include "game/care/EraserCheckItem.h"
#include "game/care/GermItem.h"
#include "game/care/GermsController.h"
#include "game/care/RagControl.h"
#include "game/care/ToothMove.h"
#include "game/care/ToothPaste.h"
#include "game/care/WaterStatinsController.h"
#include "game/cats/RegisterCatComponents.h"

namespace {

using State = BrushToothController::BrushToothState;

// The teeth panel of the house interface, started from the chooser on cat 1.
class TeethTest : public CareTest {
protected:
    // May be called twice in one test: the interface is built once, and a second call enters the
    // same panel again, which is how the test about leaving checks the reset.
    BrushToothController& Start() {
        if (!ui) {
            RegisterCatComponents();
            Build();
        }
        ui->PlayMiniGame(2);
        teeth = dynamic_cast<BrushToothController*>(ui->brushToothController);
        EXPECT_NE(teeth, nullptr);
        Frames(1);
        for (auto& e : errors) ADD_FAILURE() << e;  // every piece and picture of the panel was found
        return *teeth;
    }
    // Waits out the idle pause, the zoom and the sweeper's slide-in.
    void ToGerms() {
        // An ASSERT that fails here returns from this helper alone; the calling test carries on.
        // The added 0.1 s keeps the wait from ending right on the boundary of the last step.
        Seconds(BrushToothController::kIdleSeconds + BrushToothController::kFocusSeconds + 0.1f);
        ASSERT_EQ(teeth->germsController->germs.size(), 10u);
        Seconds(BaseToothWorkThing::kShowDelay + Tool(BaseToothWorkThing::RushThing)->showTime + 0.1f);
    }
    BaseToothWorkThing* Tool(int type) const { return teeth->things[static_cast<size_t>(type)]; }
    // Every germ on the sweeper's first check point: one sweep takes them all.
    void SweepAll() {
        // The start point counts as a hit by itself, so stacking the germs there lets a single
        // pressed frame clear the list, wherever they were placed before.
        glm::vec3 at = teeth->germsController->startTsf->position();
        for (GermItem* g : teeth->germsController->germs) g->transform().SetPosition(at);
        Hold(1);
        Seconds(BaseToothWorkThing::kShowDelay + Tool(BaseToothWorkThing::BrushThing)->showTime + 0.1f);
    }
    // Sets the press flag without pointer events. No frame runs after the release, so the
    // controller has not yet seen it when this returns.
    void Hold(int frames) {
        teeth->brushDrag->press = true;
        Frames(frames);
        teeth->brushDrag->press = false;
    }
    // Unlike Hold, runs one more frame after letting go, so the release has been processed before
    // the caller checks anything.
    void HoldSeconds(float s) {
        teeth->brushDrag->press = true;
        Seconds(s);
        teeth->brushDrag->press = false;
        Frames(1);
    }
    // Shortcut for tests that are not about the tube: it sets the end amount and calls PasteFull
    // by hand instead of running a hundred frames of filling.
    void FillPaste() {
        ToothPaste* brush = teeth->brushTool();
        brush->paste->fillAmount = 1.0f;
        brush->PasteFull();
    }
    BrushToothController* teeth = nullptr;
};

TEST_F(TeethTest, TheSweeperHitsNearEitherEndAndOnItsLineOnly) {
    Start();
    GermsController& germs = *teeth->germsController;
    glm::vec3 a = germs.startTsf->position(), b = germs.endTsf->position();
    // With radii of 30 and 40, a distance above 70 leaves a gap between the two circles. Without
    // that gap the midpoint would lie inside one of them and the case expecting a miss would be
    // meaningless.
    ASSERT_GT(glm::distance(a, b), germs.startRadius + germs.endRadius)
        << "the head is long enough to have a middle";
    // Both are unit vectors, so the factors below are plain distances. The second is the first
    // turned a quarter in the panel's plane: (1, 0) becomes (0, 1). Cases stay 1 or 2 units off a
    // limit so that rounding cannot decide them.
    glm::vec3 along = glm::normalize(b - a), across{-along.y, along.x, 0.0f};
    struct Case {
        const char* what;
        glm::vec3 at;
        bool hit;
    } cases[] = {
        {"on the first point", a, true},
        {"on the second point", b, true},
        {"just inside the first radius, on the line", a + along * (germs.startRadius - 1), true},
        {"in the middle of the head", (a + b) * 0.5f, false},
        {"near the first point but off the line", a + across * (germs.lineDistance + 2), false},
        {"near the second point, just on the line", b + across * (germs.lineDistance - 1), true},
        {"beyond the second radius", b + along * (germs.endRadius + 2), false},
    };
    for (const Case& c : cases) EXPECT_EQ(germs.IsHit(c.at), c.hit) << c.what;
}

TEST_F(TeethTest, OneSweepOverEveryGermTakesThemAllAndBringsTheBrush) {
    Start();
    ToGerms();
    ASSERT_TRUE(teeth->smellEffect->activeSelf());
    // Every germ hit at once: the whole list is tested before any is taken out, so none is skipped.
    glm::vec3 at = teeth->germsController->startTsf->position();
    for (GermItem* g : teeth->germsController->germs) g->transform().SetPosition(at);
    Hold(1);
    EXPECT_TRUE(teeth->germsController->germs.empty());
    EXPECT_EQ(teeth->currentState, State::BrushTooth);
    EXPECT_FALSE(teeth->smellEffect->activeSelf());
    // The holder is back at the centre and untouchable until the brush has slid in.
    EXPECT_FALSE(teeth->brushDrag->interactable());
    // The two waits straddle the end of the slide-in: this one stops 0.1 s before it, the next
    // ends 0.1 s after it.
    Seconds(BaseToothWorkThing::kShowDelay + Tool(BaseToothWorkThing::BrushThing)->showTime - 0.1f);
    EXPECT_FALSE(teeth->brushDrag->interactable());
    Seconds(0.2f);
    EXPECT_TRUE(teeth->brushDrag->interactable());
    // The list is still empty here, yet the check must answer false, or the change to the brush
    // would be started again.
    EXPECT_FALSE(teeth->germsController->CheckClearAllGerm()) << "cleared once";
}

TEST_F(TeethTest, BrushingCountsOnlyWithPasteAndKeepsWhatWasDoneWhenLetGo) {
    Start();
    ToGerms();
    SweepAll();
    ASSERT_EQ(teeth->currentState, State::BrushTooth);
    HoldSeconds(3.0f);
    EXPECT_EQ(teeth->currentState, State::BrushTooth) << "a bare brush cleans nothing";
    EXPECT_FLOAT_EQ(teeth->dirtyTooth->color.w, 1.0f);
    // The tube held by the brush fills the paste, a hundredth a frame.
    ToothMove* tube = teeth->brushTool()->toothMove;
    ASSERT_TRUE(tube->dragable());
    // Shifts the tube by the gap between the two points, not onto the target itself. With the
    // target at x 50, the tube's point at 20 and the tube at 10, the tube goes to 40 and its
    // point, moving along, lands on 50.
    tube->transform().SetPosition(tube->transform().position() + tube->NeedFindPos->position() -
                                  tube->CurGetPos->position());
    engine::PointerEventData down;
    tube->OnPointerDown(down);
    // A hundred frames fill the paste at a hundredth each; ten more allow for start-up and
    // rounding.
    Frames(110);
    EXPECT_TRUE(teeth->brushTool()->pasteFull());
    EXPECT_FALSE(tube->dragable());
    // Half the brushing time should take the dirt's alpha from 1 to about 0.5.
    HoldSeconds(teeth->brushTime / 2);
    EXPECT_NEAR(teeth->dirtyTooth->color.w, 0.5f, 0.05f);
    Seconds(1.0f);
    EXPECT_NEAR(teeth->dirtyTooth->color.w, 0.5f, 0.05f) << "letting go keeps the half done";
    // This finishes the job only if the first half was kept; the extra 0.05 s covers the frames
    // lost to rounding.
    HoldSeconds(teeth->brushTime / 2 + 0.05f);
    EXPECT_EQ(teeth->currentState, State::DrinkWater);
    EXPECT_FALSE(teeth->dirtyTooth->gameObject()->activeSelf());
    Seconds(0.35f);
    EXPECT_NEAR(teeth->progress->fillAmount, 0.5f, 0.01f);
}

TEST_F(TeethTest, TheEighthOfTenStainsWinsOnceAndLateWipesPayNothing) {
    Start();
    ToGerms();
    SweepAll();
    FillPaste();
    HoldSeconds(teeth->brushTime + 0.1f);
    Seconds(1.0f);
    HoldSeconds(teeth->drinkTime + 0.1f);
    ASSERT_EQ(teeth->currentState, State::WipeWater);
    Seconds(BrushToothController::kSpitDelay + 1.0f);
    ASSERT_EQ(teeth->maxEraseNum, 10);
    EXPECT_TRUE(teeth->waterStatinsController->gameObject()->activeSelf());
    int coins = ui->Coin();
    // Seven calls leave the stage alone and the eighth ends it, although ten stains exist.
    for (int i = 0; i < 7; ++i) teeth->CheckErase();
    EXPECT_EQ(teeth->currentState, State::WipeWater);
    teeth->CheckErase();
    EXPECT_EQ(teeth->currentState, State::End);
    EXPECT_FALSE(teeth->waterStatinsController->gameObject()->activeSelf());
    // Calls nine and ten arrive while the success is still waiting on its delays, when a second
    // reward could be queued.
    teeth->CheckErase();
    teeth->CheckErase();
    // The two delays run one after the other, so both have to pass before coins are counted.
    Seconds(BrushToothController::kSuccessDelay + UIManager::kSuccessDelay + 0.2f);
    EXPECT_EQ(ui->Coin(), coins + 10);
    auto& rest = PlayerDataManager::playerData().miniGameData[2].lastPlayDt;
    ASSERT_TRUE(rest);
    auto end = engine::DateTime::Parse(*rest);
    ASSERT_TRUE(end) << *rest;
    // Despite its name, lastPlayDt holds a time in the future: 15 * 60 = 900 seconds from now,
    // with 5 seconds of tolerance.
    EXPECT_NEAR(static_cast<double>(end->SecondsSince(engine::WallClock::Now())), 15 * 60, 5);
    teeth->CheckErase();
    Seconds(2.0f);
    EXPECT_EQ(ui->Coin(), coins + 10) << "one success, one payment";
}

TEST_F(TeethTest, TheRagWipesEachCheckPointOnce) {
    Start();
    WaterStatinsController& stains = *teeth->waterStatinsController;
    // The stains have to finish popping up before the rag is placed, so the wait comes before the
    // stage is set.
    stains.RefreshWaterStains();
    Seconds(WaterStatinsController::kPopSeconds + 0.1f);
    teeth->currentState = State::WipeWater;
    RagControl& rag = *teeth->ragControl;
    rag.gameObject()->SetActive(true);
    rag.armed = true;
    rag.transform().SetPosition(stains.items[0]->transform().position());
    Frames(3);
    EXPECT_FALSE(stains.items[0]->gameObject()->activeSelf());
    EXPECT_EQ(teeth->currentEraseNum, 1) << "a point under the rag for three frames counts once";
}

TEST_F(TeethTest, LeavingMidBrushingCancelsThePlayAndTheNextStartsAfresh) {
    Start();
    ToGerms();
    SweepAll();
    FillPaste();
    HoldSeconds(1.0f);
    // Leaves with the paste full and a second of brushing done, so the checks after the restart
    // have real leftovers to find.
    ui->OnBackToHome();
    Frames(1);
    EXPECT_FALSE(teeth->gameObject()->activeSelf());
    Start();
    EXPECT_EQ(teeth->currentState, State::RushTooth) << "the idle pause before the zoom";
    EXPECT_TRUE(teeth->mouthClose->activeSelf());
    EXPECT_FALSE(teeth->mouthOpen->activeSelf());
    EXPECT_TRUE(teeth->germsController->germs.empty());
    EXPECT_FLOAT_EQ(teeth->progress->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(teeth->dirtyTooth->color.w, 1.0f);
    ToothPaste* brush = teeth->brushTool();
    EXPECT_FALSE(brush->pasteFull());
    EXPECT_FLOAT_EQ(brush->paste->fillAmount, 0.0f);
    EXPECT_TRUE(brush->brushBefore->activeSelf());
    EXPECT_EQ(glm::vec2(brush->toothMove->transform().localPosition), ToothPaste::kTubeRest);
    for (BaseToothWorkThing* tool : teeth->things) EXPECT_FALSE(tool->gameObject()->activeSelf());
    // Replays the opening after the reset; germs or timers surviving from the first play could
    // show up as a count other than ten.
    ToGerms();
    EXPECT_EQ(teeth->germsController->germs.size(), 10u);
}

TEST_F(TeethTest, LeavingBeforeTheSuccessShowsPaysNothing) {
    Start();
    teeth->currentState = State::WipeWater;
    for (int i = 0; i < 8; ++i) teeth->CheckErase();
    ASSERT_EQ(teeth->currentState, State::End);
    // No frame runs between the eighth wipe and leaving, so the success delay has not started to
    // elapse. The three seconds after it give a reward that was not cancelled time to appear.
    ui->OnBackToHome();
    Seconds(3.0f);
    EXPECT_EQ(ui->Coin(), 0);
    // An unset time and an empty one both count as no rest period.
    EXPECT_FALSE(PlayerDataManager::playerData().miniGameData[2].lastPlayDt.value_or("").size());
}

}  // namespace
