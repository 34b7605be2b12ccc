/*
 * Plays insect catching in the close-up scene: the magnifier enlarges insects near a point, the
 * tweezers can pick only enlarged ones, and the eighth catch wins. PlayMiniGame(1) puts out the
 * insects, and the tests then mostly call the controller, the tweezers and the manager directly in
 * place of dragging the tools. They also check that leaving brings back the house camera and that
 * a new round starts clean.
 */
#include "CareFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/care/BottleProps.h"
#include "game/care/CareActivity.h"
#include "game/care/CatchInsectPanel.h"
#include "game/care/InsectController.h"
#include "game/care/InsectItem.h"
#include "game/care/MagnifierPros.h"
#include "game/care/MiniGameManager.h"
#include "game/care/TweezersProps.h"
#include "game/cats/RegisterCatComponents.h"

namespace {

// The house interface and the close-up scene with its insects.
class InsectTest : public CloseUpTest {
protected:
    void SetUp() override {
        CloseUpTest::SetUp();
        // The base SetUp has to run first, because it loads the scene that the manager belongs to.
        insects = manager->insectController;
    }
    // Returns a copy, so a list taken by a test keeps its insects while catches remove them from
    // the controller's own list.
    std::vector<InsectItem*> Live() const { return insects->insects; }
    int InBottle() const {
        return static_cast<int>(
            manager->bottleProps->insectNode->gameObject()->GetComponentsInChildren<InsectItem>(true).size());
    }
    InsectController* insects = nullptr;
};

TEST_F(InsectTest, OnlyMagnifiedInsectsArePickedTheFirstSpawnedFirst) {
    ui->PlayMiniGame(1);
    Frames(1);
    ASSERT_EQ(Live().size(), 8u);
    // Each limit is a pair with the lower bound in x and the upper bound in y, both inclusive.
    for (InsectItem* i : Live()) {
        glm::vec3 p = i->transform().position();
        EXPECT_GE(p.x, insects->scopeLimitX.x);
        EXPECT_LE(p.x, insects->scopeLimitX.y);
        EXPECT_GE(p.y, insects->scopeLimitY.x);
        EXPECT_LE(p.y, insects->scopeLimitY.y);
    }
    InsectItem* first = Live()[0];
    InsectItem* second = Live()[1];
    glm::vec3 at = first->transform().position();
    EXPECT_EQ(insects->CheckPointLined(at), nullptr) << "never under the magnifier";
    // Both insects side by side under the lens, the second spawned nearer the tip.
    second->transform().SetPosition(at + glm::vec3(0.05f, 0, 0));
    // CheckPoint sets the magnifier flag that CheckPointLined relies on, so the lens has to pass
    // over the insects before the tweezers can find one.
    insects->CheckPoint(at);
    EXPECT_TRUE(first->magnifier);
    EXPECT_FLOAT_EQ(first->transform().localScale.x, InsectItem::kMagnifiedScale);
    // The point tested is the second insect's own position, and the first is 0.05 away. The order
    // in the list decides, not the distance.
    EXPECT_EQ(insects->CheckPointLined(at + glm::vec3(0.05f, 0, 0)), first);
    // The flag stays as last set; moved away, the lens shrinks it again.
    insects->CheckPoint(at + glm::vec3(5, 0, 0));
    EXPECT_FALSE(first->magnifier);
    EXPECT_EQ(insects->CheckPointLined(at), nullptr);
}

TEST_F(InsectTest, TheEighthCatchHidesTheToolsAndWinsOnceAfterADelay) {
    ui->PlayMiniGame(1);
    Frames(1);
    auto* panel = dynamic_cast<CatchInsectPanel*>(ui->catchInsectPanel);
    ASSERT_NE(panel, nullptr);
    std::vector<InsectItem*> all = Live();
    // The loop stops one short of the end: seven of the eight are caught and the bar shows 7/8 =
    // 0.875, with no win yet.
    for (size_t i = 0; i + 1 < all.size(); ++i) manager->DropInsectCallBack(all[i]);
    Seconds(0.5f);
    EXPECT_NEAR(panel->progress->fillAmount, 7.0f / 8.0f, 1e-3f);
    EXPECT_FALSE(Active(ui->successPanel));
    manager->DropInsectCallBack(all.back());
    manager->DropInsectCallBack(all.back());  // not in the list any more: only the bar
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(manager->tweezersProps->transform().localScale.x, 0.0f);
    EXPECT_FLOAT_EQ(panel->progress->fillAmount, 1.0f);
    // 0.4 + 0.7 = 1.1 s after the last catch is just before the win. The next 0.2 s makes 1.3 s
    // and the coins are paid, once, although the last insect was reported twice.
    Seconds(0.7f);
    EXPECT_EQ(ui->Coin(), 0) << "1.2 s after the last catch";
    Seconds(0.2f);
    EXPECT_EQ(ui->Coin(), 10);
    Seconds(0.4f);
    EXPECT_TRUE(Active(ui->successPanel));
    // Part of a second has passed since the win, so the time left may already show one second less
    // than the full rest.
    EXPECT_GE(CareActivity::SecondsLeft(PlayerDataManager::playerData().miniGameData[1].lastPlayDt,
                                        engine::WallClock::Now()),
              CareActivity::kCooldownSeconds - 1)
        << "rests 15 minutes from the win";
}

TEST_F(InsectTest, LeavingHalfWayGivesAFreshSetAnEmptyBottleAndNoCoolDown) {
    ui->PlayMiniGame(1);
    Frames(1);
    std::vector<InsectItem*> all = Live();
    manager->tweezersProps->LinedInsect(all[0]);
    EXPECT_TRUE(manager->bottleProps->hasOpen);
    // Into the bottle, as the tweezers' trigger would.
    manager->tweezersProps->currentInsect = nullptr;
    manager->DropInsectCallBack(all[0]);
    all[0]->gameObject()->SetParent(manager->tweezersProps->insectPoint->gameObject(), false);
    // This insect is the leftover that the next round has to clear away.
    EXPECT_EQ(InBottle(), 1);
    EXPECT_NE(engine::Camera::main()->transform().position(), glm::vec3(1, 2, 3)) << "in the close-up";
    Tap(dynamic_cast<CatchInsectPanel*>(ui->catchInsectPanel)->closeBtn);
    EXPECT_FALSE(manager->sceneShown());
    EXPECT_EQ(engine::Camera::main()->transform().position(), glm::vec3(1, 2, 3)) << "back in the house";
    ui->PlayMiniGame(1);
    Frames(1);
    // One insect was caught before leaving, yet the new round has all eight again.
    EXPECT_EQ(Live().size(), 8u);
    EXPECT_EQ(InBottle(), 0);
    EXPECT_FALSE(PlayerDataManager::playerData().miniGameData[1].lastPlayDt.value_or("") != "");
    EXPECT_EQ(ui->Coin(), 0);
}

}  // namespace
