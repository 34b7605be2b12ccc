// The cabinet in the house: its sure jumps, its lock while a cat is up, and the chance afterwards.
#include "CatTestWorld.h"
#include "engine/core/Random.h"
#include "game/cats/CatState.h"
#include "game/home/CabinetClick.h"

namespace {

class Cabinet : public CatTestWorld {
protected:
    CabinetClick& Build() {
        engine::GameObject* g = engine::GameObject::Create("Cabinet");
        g->transform().localPosition = {2.4f, 0.0f, -2.94f};
        return *g->AddComponent<CabinetClick>();
    }
    // Taps, then lets the cat come back down and the cabinet unlock.
    bool TapAndWait(CabinetClick& cabinet, CatController* cat) {
        // The flag is read straight after the tap because it clears itself later. 14 s outlasts
        // both the jump and the 8 s lock; a tap without a jump needs only a moment.
        cabinet.OnMouseUpAsButtonHandler();
        bool jumped = cabinet.playJump;
        Run(jumped ? 14.0f : 0.5f);
        EXPECT_NE(cat->catState, CatState::Stay) << "down again";
        return jumped;
    }
};

TEST_F(Cabinet, TheFirstThreeTapsMakeACatJumpAndLaterAboutEverySecondTapDoes) {
    // A fixed seed makes the chance taps below come out the same on each run.
    engine::Random::Seed(11);
    CatController* cat = AddCat(2, {800, 800, 0, 0, 0}, {2.0f, 0, -0.5f});
    CabinetClick& cabinet = Build();
    PlayerData& record = PlayerDataManager::playerData();
    ASSERT_EQ(record.mustTriggerJumpCabinet, 3);
    for (int sure = 2; sure >= 0; --sure) {
        EXPECT_TRUE(TapAndWait(cabinet, cat));
        EXPECT_EQ(record.mustTriggerJumpCabinet, sure);
    }
    int jumps = 0;
    // Each jump adds 1. About ten of twenty are expected, and the band from 5 to 15 leaves room
    // for another random sequence.
    for (int tap = 0; tap < 20; ++tap) jumps += TapAndWait(cabinet, cat);
    EXPECT_GE(jumps, 5);
    EXPECT_LE(jumps, 15);
    EXPECT_EQ(record.mustTriggerJumpCabinet, 0) << "never below zero";
}

TEST_F(Cabinet, TapsWithinEightSecondsOfAJumpDoNothing) {
    CatController* cat = AddCat(2, {800, 800, 0, 0, 0}, {2.0f, 0, -0.5f});
    CabinetClick& cabinet = Build();
    PlayerData& record = PlayerDataManager::playerData();
    cabinet.OnMouseUpAsButtonHandler();
    ASSERT_TRUE(cabinet.playJump);
    Run(3.0f);
    EXPECT_EQ(cat->catState, CatState::Stay) << "on the cabinet";
    // These taps fall 3, 4 and 5 s after the jump, all inside the lock, so the counter stays at 2.
    // The loop ends at 6 s, and the last run reaches 8.5 s, just past the unlocking.
    for (int tap = 0; tap < 3; ++tap) {
        cabinet.OnMouseUpAsButtonHandler();
        Run(1.0f);
    }
    EXPECT_EQ(record.mustTriggerJumpCabinet, 2) << "only the first tap counted";
    Run(2.5f);
    EXPECT_FALSE(cabinet.playJump) << "unlocked 8 s after the jump";
}

}  // namespace
