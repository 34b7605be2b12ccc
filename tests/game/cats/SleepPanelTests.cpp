// The sleep panel over a sleeping cat: countdown text, bar and the wake-up button.
#include "CatTestWorld.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/cats/CatHacthSleepController.h"
#include "game/platform/SDKManager.h"

namespace {

// Writes a cat's sleep straight into the saved player data and then builds the cat, so each test
// starts partway through a sleep without waiting for it. The tests then read the cat's sleep
// panel, moving time on with Run, RunUntil or Step only where the result depends on it.
class SleepPanel : public CatTestWorld {
protected:
    // A cat asleep for `length` seconds since `ago` seconds (a negative `ago` lies ahead).
    CatController* Sleeper(int length, int ago, int id = 2) {
        // Taken by reference so the writes land in the shared save. They come before AddCat
        // because the tests expect the panel to be right as soon as the cat is returned.
        CatSave& record = PlayerDataManager::playerData().catData[id];
        record.Sleeping = true;
        record.sleepTime = length;
        // The sign is flipped: an ago of 190 starts the sleep 190 seconds back, while -3600 starts
        // it an hour ahead.
        record.startSleepDt = engine::WallClock::Now().AddSeconds(-ago).ToString();
        return AddCat(id, {800, 800, 0, 1000, 0}, {1.0f * id, 0, 0});
    }
};

TEST_F(SleepPanel, TheCountdownShowsTheTimeLeftItsSizeAndTheBar) {
    struct Case {
        int length, ago;
        const char* text;
        int size;
    };
    // The cases sit around one hour left: 7200 - 3600 = 3600 still has size 18, one second more
    // drops to 14, and one second less loses the hours part.
    for (Case c : {Case{7200, 7000, "03:20", 18}, Case{7200, 3600, "01:00:00", 18},
                   Case{7200, 3599, "01:00:01", 14}, Case{7200, 3601, "59:59", 18}}) {
        SCOPED_TRACE(c.text);
        // Each case needs a fresh world, since all of them use cat 2.
        TearDown();
        house_ = nullptr;
        SetUp();
        CatHacthSleepController* panel = Sleeper(c.length, c.ago)->hatchSleepController;
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->IsCounting());
        EXPECT_TRUE(panel->panel->activeSelf());
        EXPECT_TRUE(panel->ADObj->activeSelf());
        EXPECT_TRUE(panel->WakeUpObj->activeSelf());
        EXPECT_FALSE(panel->LevelUpObj->activeSelf());
        EXPECT_EQ(panel->countDownText->text, c.text);
        EXPECT_EQ(panel->countDownText->fontSize, c.size);
        // The bar shows the share already slept, not the share left: 7000 / 7200 is about 0.972.
        EXPECT_NEAR(panel->progress->fillAmount, static_cast<float>(c.ago) / c.length, 1e-4f);
    }
}

TEST_F(SleepPanel, TheCountdownTicksEverySecondAndEndsTheSleep) {
    CatController* cat = Sleeper(200, 190);
    CatHacthSleepController* panel = cat->hatchSleepController;
    EXPECT_EQ(panel->countDownText->text, "00:10");
    // The extra 0.05 keeps the check clear of the third tick's edge.
    Run(3.05f);
    EXPECT_EQ(panel->countDownText->text, "00:07");
    // Seven seconds are left, so the limit of 9 leaves two to spare.
    ASSERT_TRUE(RunUntil([&] { return !cat->cat->Sleeping; }, 9.0f));
    EXPECT_FALSE(panel->IsCounting());
    EXPECT_FALSE(panel->panel->activeSelf());
}

TEST_F(SleepPanel, TheWakeUpButtonEndsTheSleepAtOnceWhateverIsLeft) {
    CatController* cat = Sleeper(7200, 10);
    // Needs its own id, as the default would overwrite the first cat's record.
    CatController* second = Sleeper(7200, 10, 3);
    // A video has just been asked for elsewhere: waking a cat does not go through one.
    SDKManager::cdTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    // No time is run between the clicks, so the first wake-up must not hold back the second.
    for (CatController* c : {cat, second}) {
        CatHacthSleepController* panel = c->hatchSleepController;
        panel->wakeUpBtn->Click();
        EXPECT_FALSE(c->cat->Sleeping) << c->cat->Id;
        EXPECT_FALSE(panel->IsCounting());
        EXPECT_FALSE(panel->WakeUpObj->activeSelf());
        EXPECT_FALSE(panel->ADObj->activeSelf());
    }
}

// The clock was set back after the cat lay down: its sleep of 300 seconds began an hour "ahead".
// It still counts down from its length, never beyond, and ends on time.
TEST_F(SleepPanel, ASleepStartedAheadOfTheClockLastsNoLongerThanItsLength) {
    CatController* cat = Sleeper(300, -3600);
    CatHacthSleepController* panel = cat->hatchSleepController;
    // Unclamped, the time left would be 300 + 3600 = 3900 seconds, or 01:05:00.
    EXPECT_EQ(panel->countDownText->text, "05:00");
    EXPECT_EQ(panel->lastTime, 300);
    // The elapsed time is negative here, and a plain -3600 / 300 would give -12.
    EXPECT_GE(panel->progress->fillAmount, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return !cat->cat->Sleeping; }, 302.0f));
    EXPECT_FALSE(panel->IsCounting());
}

TEST_F(SleepPanel, ASleepThatEndedWhileAwayShowsNoCountdown) {
    // The sleep ran out 3700 seconds ago, and it must be over once AddCat returns, with no frame
    // run.
    CatController* cat = Sleeper(300, 4000);
    EXPECT_FALSE(cat->cat->Sleeping);
    EXPECT_FALSE(cat->hatchSleepController->IsCounting());
    EXPECT_FALSE(cat->hatchSleepController->panel->activeSelf());
}

TEST_F(SleepPanel, ThePanelFloatsAtItsHeightOverTheCat) {
    CatController* cat = Sleeper(7200, 10);
    CatHacthSleepController* panel = cat->hatchSleepController;
    Step();
    glm::vec3 p = panel->panel->transform().position();
    glm::vec3 at = cat->transform().position();
    EXPECT_NEAR(p.x, at.x + panel->dialogOffset.x, 1e-4f);
    // The height is compared with the offset alone, whereas x and z are added to the cat's
    // position.
    EXPECT_NEAR(p.y, panel->dialogOffset.y, 1e-4f);
    EXPECT_NEAR(p.z, at.z + panel->dialogOffset.z, 1e-4f);
}

}  // namespace

namespace {
// The walk starts at the object itself, so the panel counts as inside itself; a null object gives
// false.
bool InPanel(engine::GameObject* object, engine::GameObject* panel) {
    for (; object; object = object->parent())
        if (object == panel) return true;
    return false;
}

TEST_F(SleepPanel, ThePanelIsDrawnAsAWorldCanvas) {
    CatController* cat = Sleeper(7200, 10);
    Step();
    engine::UiFrame frame = engine::UISystem::CollectFrame();
    int mine = 0;
    for (const auto& g : frame.graphics)
        if (InPanel(g.graphic->gameObject(), cat->hatchSleepController->panel)) {
            ++mine;
            // glm matrices are stored by column, so column 3 holds the world position.
            glm::vec3 at = glm::vec3(g.toWorld[3]);
            EXPECT_GT(at.y, 0.5f) << g.graphic->gameObject()->name;
        }
    // Without this count the test would pass even if nothing of the panel were drawn.
    EXPECT_GT(mine, 3);
}
}  // namespace
