/*
 * Plays the medical check, in which seven instruments are used on the cat one after another: three
 * examinations reveal an ailment each, and four treatments follow, of which the last three cure
 * one each. Use() drops the current instrument and AfterUse() waits until its step has run, so the
 * two alternate, and AfterUse() must be told how many were used before. After the seventh a
 * closing sequence plays before the win. Leaving in the middle has to cancel whatever is pending.
 */
#include "CareFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/care/CoolingDownPanel.h"
#include "game/care/CurePanel.h"
#include "game/care/DragEquipment.h"
#include "game/care/EquipmentsAll.h"
#include "game/care/IllItem.h"
#include "game/care/MiniGameCatController.h"
#include "game/care/MiniGameManager.h"
#include "game/cats/RegisterCatComponents.h"

namespace {

// The house interface and the close-up scene with the instruments, started on the medical check.
class MedicalTest : public CloseUpTest {
protected:
    void SetUp() override {
        CloseUpTest::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use these
        // pointers without checking them.
        ASSERT_TRUE(manager->equipmentsAll);
        equipment = manager->equipmentsAll;
        panel = dynamic_cast<CurePanel*>(ui->curePanel);
        ASSERT_NE(panel, nullptr);
    }
    void Begin() {
        ui->PlayMiniGame(0);
        Frames(1);
    }
    // Drops the current instrument on the cat; the one dropped.
    DragEquipment* Use() {
        // The pointer is taken before the drop, because the current instrument changes once the
        // step has run. The caller can still look at the one it used.
        DragEquipment* e = equipment->CurChooseDragEquipment;
        EXPECT_TRUE(e && e->CanMove);
        if (e) e->HideProps();
        return e;
    }
    // Waits out the shrink and the instrument's delay (by how many were used before it).
    void AfterUse(int usedBefore) {
        // The delay differs from step to step, so it is looked up by the count. The extra 0.1 s
        // puts the test just past the step.
        Seconds(DragEquipment::kShrinkSeconds + EquipmentsAll::DelayFor(usedBefore) + 0.1f);
    }
    int Shown(bool cured) const {
        int n = 0;
        // Hidden ailments count neither as ill nor as cured.
        for (IllItem* item : panel->illItems)
            if (item->gameObject()->activeSelf() && item->showsCured() == cured) ++n;
        return n;
    }
    EquipmentsAll* equipment = nullptr;
    CurePanel* panel = nullptr;
};

TEST_F(MedicalTest, TheCatLookFollowsItsPictureAndAnyOtherTakesTheFirst) {
    struct Case {
        const char* picture;
        int look;
    } cases[] = {{"CatHead_1", 0},           {"CatHead_2", 3}, {"CatHead_3", 1},
                 {"CatHead_4", 2},           {"CatHead_5", 4}, {"CatHead_6", 5},
                 {"CatSprite/CatHead_4", 2}, {"CatHead_7", 0}, {"", 0}};
    // The part of the path before the name is ignored, so "CatSprite/CatHead_4" gives the same 2
    // as "CatHead_4". The look does not follow from the number in the name: CatHead_2 gives 3 and
    // CatHead_3 gives 1.
    for (const Case& c : cases) EXPECT_EQ(CurePanel::LookIndex(c.picture), c.look) << c.picture;
}

TEST_F(MedicalTest, TheFirstInstrumentWaitsItsDelayThenRevealsTheFirstAilment) {
    Begin();
    ASSERT_EQ(equipment->remaining(), 7);
    EXPECT_TRUE(manager->catController->boxCollider->enabled());
    DragEquipment* first = Use();
    // The two waits enclose the first delay: nothing has happened 2.4 s after the shrink, and the
    // ailment is there at 2.6 s.
    Seconds(DragEquipment::kShrinkSeconds + 2.4f);
    EXPECT_EQ(Shown(false), 0);
    EXPECT_EQ(equipment->CurChooseDragEquipment, first) << "nothing moves on before the delay";
    Seconds(0.2f);
    EXPECT_EQ(Shown(false), 1);
    EXPECT_TRUE(panel->illItems[0]->gameObject()->activeSelf());
    EXPECT_FALSE(first->gameObject()->activeSelf());
    ASSERT_NE(equipment->CurChooseDragEquipment, first);
    EXPECT_TRUE(equipment->CurChooseDragEquipment->CanMove);
    EXPECT_EQ(equipment->CurChooseDragEquipment->gameObject()->name, DragEquipment::kTissue);
    // The bar moves gradually, so it gets 0.3 s to reach 1/7, about 0.143.
    Seconds(0.3f);
    EXPECT_NEAR(panel->progress->fillAmount, 1.0f / 7, 0.01f);
}

TEST_F(MedicalTest, OneDropUsesOneInstrument) {
    Begin();
    DragEquipment* first = Use();
    first->HideProps();  // dropped again while its use plays
    Seconds(DragEquipment::kShrinkSeconds + 0.1f);
    // The second drop came during the shrink, and this third one comes after it, while the delay
    // still runs. Neither may queue another step.
    first->HideProps();
    AfterUse(0);
    // The extra time would let a wrongly queued second step show itself: 5 instruments left
    // instead of 6, or a second ailment.
    Seconds(3.0f);
    EXPECT_EQ(equipment->remaining(), 6);
    EXPECT_EQ(Shown(false), 1);
    EXPECT_NEAR(panel->progress->fillAmount, 1.0f / 7, 0.01f);
}

TEST_F(MedicalTest, ExaminationsRevealTreatmentsCureAndTheSeventhFinishesOnce) {
    Begin();
    std::vector<std::string> order;
    for (int used = 0; used < 3; ++used) {
        // The name is taken at the drop, before the wait moves on to the next instrument.
        order.push_back(Use()->gameObject()->name);
        AfterUse(used);
        EXPECT_EQ(Shown(false), used + 1);
    }
    Seconds(0.3f);
    EXPECT_NEAR(panel->progress->fillAmount, 3.0f / 7, 0.01f);
    EXPECT_EQ(order, (std::vector<std::string>{DragEquipment::kThermometer, DragEquipment::kTissue,
                                               DragEquipment::kStethoscope}));
    // 3 examinations and 4 treatments make up the 7. All four treatments are shown together once
    // the examinations are over.
    EXPECT_EQ(equipment->SecondChooseEquipments.size(), 4u);
    for (DragEquipment* e : equipment->SecondChooseEquipments) EXPECT_TRUE(e->gameObject()->activeSelf());
    Use();
    AfterUse(3);
    EXPECT_EQ(Shown(true), 0) << "the first treatment cures nothing";
    for (int used = 4; used < 6; ++used) {
        Use();
        AfterUse(used);
        // With 4 used before, this one cures the first ailment (4 - 3 = 1), and with 5 the second.
        // The seventh instrument below cures the third.
        EXPECT_EQ(Shown(true), used - 3);
    }
    Use();
    AfterUse(6);
    EXPECT_EQ(Shown(true), 3);
    EXPECT_TRUE(manager->FinishEffect->activeSelf());
    EXPECT_EQ(equipment->CurChooseDragEquipment, nullptr);
    int coins = ui->Coin();
    // AfterUse already ran 0.1 s into the closing, so this stops 0.3 s before its end and nothing
    // is paid yet. The next wait goes 0.2 s past the end plus the usual delay of a win.
    Seconds(EquipmentsAll::kClosingSeconds - 0.4f);
    EXPECT_EQ(ui->Coin(), coins);
    Seconds(0.5f + UIManager::kSuccessDelay);
    EXPECT_EQ(ui->Coin(), coins + 10);
    EXPECT_FALSE(manager->FinishEffect->activeSelf());
    EXPECT_NEAR(panel->progress->fillAmount, 1.0f, 0.01f);
    EXPECT_TRUE(PlayerDataManager::playerData().miniGameData[0].lastPlayDt.has_value());
}

TEST_F(MedicalTest, TheStethoscopeShowsTheHeartbeatForAboutThreeSeconds) {
    Begin();
    // The stethoscope is the third instrument, so two have to be used before it comes up.
    for (int used = 0; used < 2; ++used) {
        Use();
        AfterUse(used);
    }
    ASSERT_EQ(equipment->CurChooseDragEquipment->gameObject()->name, DragEquipment::kStethoscope);
    Use();
    CoolingDownPanel* popup = panel->coolingDownPanel;
    // The popup opens between 0.4 and 0.6 s after the shrink, ahead of the step that reveals the
    // ailment.
    Seconds(DragEquipment::kShrinkSeconds + 0.4f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    // The popup has been up for at most 0.2 s here, so this wait ends within its shown time. The
    // following one also covers the rest and the shrinking away.
    Seconds(CoolingDownPanel::kShownSeconds - 0.2f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    Seconds(0.3f + CoolingDownPanel::kPopSeconds);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "shrunk away and gone";
}

TEST_F(MedicalTest, LeavingCancelsThePendingStepAndComingBackStartsOver) {
    Begin();
    Use();
    AfterUse(0);
    Use();  // its step is pending when the player leaves
    Seconds(0.5f);
    ui->OnBackToHome();
    // Long enough for the second step to have run if leaving had not cancelled it. Only the first
    // instrument is used up, 7 - 1 = 6.
    Seconds(4.0f);
    EXPECT_EQ(equipment->remaining(), 6) << "the cancelled step never ran";
    Begin();
    EXPECT_EQ(equipment->remaining(), 7);
    EXPECT_EQ(equipment->CurChooseDragEquipment->gameObject()->name, DragEquipment::kThermometer);
    // Adding both counts shows that the ailment revealed before leaving is hidden again, neither
    // ill nor cured.
    EXPECT_EQ(Shown(false) + Shown(true), 0);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(panel->progress->fillAmount, 0.0f);
}

TEST_F(MedicalTest, LeavingDuringTheClosingSequencePaysNothing) {
    Begin();
    for (int used = 0; used < 7; ++used) {
        Use();
        AfterUse(used);
    }
    // The loop has to end inside the closing sequence, or leaving would not interrupt anything.
    ASSERT_TRUE(equipment->finishing());
    ui->OnBackToHome();
    Seconds(EquipmentsAll::kClosingSeconds + 1.0f);
    EXPECT_EQ(ui->Coin(), 0);
    EXPECT_FALSE(manager->FinishEffect->activeSelf());
    // Replaying straight from the success panel's button restarts the instruments too.
    Begin();
    // The finishing state has to be cleared by the new start, or the fresh set of seven would
    // begin as already finished.
    EXPECT_FALSE(equipment->finishing());
    EXPECT_EQ(equipment->remaining(), 7);
}

}  // namespace
