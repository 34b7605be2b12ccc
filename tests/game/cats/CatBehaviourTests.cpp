// What a cat does from moment to moment: idling and walking, running to an item when its bubble is
// tapped, using the item, decoration mode, being carried, greeting, hatching and sleeping.
#include <set>

#include "CatTestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/ui/Button.h"
#include "game/cats/CatAniController.h"
#include "game/cats/CatEagerCanvas.h"
#include "game/cats/CatHacthSleepController.h"
#include "game/cats/CatSoundController.h"
#include "game/foundation/CatNumRuleExcelData.h"
#include "game/foundation/DataAssetManager.h"
#include "game/home/WardrobeClick.h"

namespace {

class CatBehaviour : public CatTestWorld {
protected:
    // Name of the animation being played. It is finer than catState: the tests see Refuse, Hatch
    // and several sleeping poses here that catState does not tell apart.
    std::string StateOf(CatController* cat) { return cat->aniController->animator->currentState(); }
};

TEST_F(CatBehaviour, AfterFourIdleChoicesTheCatWalksForSure) {
    // A walk weight of 0: every think picks idling, until the count runs out.
    Shadow("ExcelAsset/NavgateWeightExcelData.json",
           R"({"items": [{"Id": 1, "HasEager": true, "NavWeight": 0, "IdleWeight": 60},
                         {"Id": 2, "HasEager": false, "NavWeight": 0, "IdleWeight": 80}]})");
    // The five numbers are the cat's need values. In these tests a low first value means thirst
    // and a low second one hunger, while a high fourth value means tiredness and a high fifth one
    // a bath. So {800, 800, 0, 0, 0} is a cat that wants nothing.
    CatController* cat = AddCat(2, {800, 800, 0, 0, 0});
    ASSERT_EQ(cat->maxIdleCount, 4);
    // Reports the end of an animation by hand, which makes the cat think at once, so no time has
    // to run. With weights 0 and 60 the share of walking is 0 / 60, and only the counter can bring
    // a walk about.
    for (int i = 1; i <= 4; ++i) {
        cat->OnAnimationEnd(CatAnimation::Idle);
        EXPECT_EQ(cat->catState, CatState::Idle) << "think " << i;
        EXPECT_EQ(cat->idleCount, i);
    }
    // The fifth think finds the counter at its maximum of 4, walks in spite of the zero weight and
    // starts the count again. It comes from a different idle animation, so both kinds of ending
    // lead to the same choice.
    cat->OnAnimationEnd(CatAnimation::IdleAction);
    EXPECT_EQ(cat->catState, CatState::Move);
    EXPECT_EQ(cat->idleCount, 0);
}

TEST_F(CatBehaviour, WalksWhileItsBubbleShowsAndRunsToAFarItemOnceTapped) {
    AddItem(210, CatEagerState::Bathe, {7.66f, 0, -2.75f});
    const auto& data = *house_->data;
    struct Case {
        glm::vec3 catAt;
        float expectedSpeed;
    };
    // The tub's walk-to point is (item x, 0, -0.5).
    const Case cases[] = {{{2.0f, 0, 0}, data.catRunSpeed}, {{7.2f, 0, -0.2f}, data.catWalkSpeed}};
    int id = 2;
    // The walk-to point is (7.66, 0, -0.5). From (2, 0, 0) that is about 5.7 units away, far
    // enough to run; from (7.2, 0, -0.2) it is about 0.55, so the cat walks.
    for (const Case& c : cases) {
        CatController* cat = AddCat(id++, {800, 800, 0, 0, 1000}, c.catAt);
        // Settles which need the cat has. The 0 is not the new value of the needs: the same call
        // gives Bathe here, from the 1000 in the fifth place, and Drink in tests whose first value
        // is 0. It has to run before eagerState or the bubble is read.
        cat->SetAllEagerValue(0);
        ASSERT_EQ(cat->eagerState, CatEagerState::Bathe);
        ASSERT_TRUE(cat->catEager->GetEagerLabelState());
        for (int i = 0; i < 20; ++i) {  // with the bubble up the cat never runs, whatever the draw
            cat->CatWalk(house_->GetRandowNavPoint(cat->cat->Id), false);
            EXPECT_FLOAT_EQ(cat->mAgent->speed, data.catWalkSpeed);
        }
        cat->ClickEagerCanvasCallback();
        EXPECT_FALSE(cat->catEager->GetEagerLabelState());
        EXPECT_EQ(cat->catState, CatState::Move);
        EXPECT_FLOAT_EQ(cat->mAgent->speed, c.expectedSpeed);
        bool runs = c.expectedSpeed == data.catRunSpeed;
        EXPECT_EQ(StateOf(cat), runs ? "Run" : "Walk");
        EXPECT_EQ(cat->catSoundController->currentClipName() == "跑步", runs) << "running patters, looping";
        // The tap reserved the tub for this cat. It is released by hand so that the next cat in
        // the loop finds it free.
        house_->items.Find(210)->currentCat = nullptr;
    }
}

TEST_F(CatBehaviour, TappingTheBubbleWithNoFreeItemRefusesAndKeepsTheNeed) {
    InteractableBase* water = AddItem(214, CatEagerState::Drink, {-1.2f, 0, -1.8f});
    CatController* busy = AddCat(3, {800, 800, 0, 0, 0}, {4, 0, 0});
    // Occupying the bowl takes just this link; the busy cat stays where it is and never drinks.
    water->currentCat = busy;
    CatController* cat = AddCat(2, {0, 800, 0, 0, 0});
    cat->SetAllEagerValue(0);
    ASSERT_EQ(cat->eagerState, CatEagerState::Drink);
    cat->ClickEagerCanvasCallback();
    EXPECT_EQ(StateOf(cat), "Refuse");
    EXPECT_EQ(cat->eagerState, CatEagerState::Drink);
    // A refusal must not leave a half-made reservation behind, while the need itself stays so that
    // the player can try again.
    EXPECT_EQ(cat->currentItem, nullptr);
    // When the refusal ends the bubble comes back.
    cat->OnAnimationEnd(CatAnimation::Refuse);
    EXPECT_TRUE(cat->catEager->GetEagerLabelState());
}

TEST_F(CatBehaviour, ABubbleTapWalksTheCatToTheBowlWhereItDrinksAndPays) {
    InteractableBase* water = AddItem(214, CatEagerState::Drink, {-1.2f, 0, -1.8f});
    CatController* cat = AddCat(2, {0, 800, 0, 0, 0}, {1.5f, 0, 0.5f});
    cat->SetAllEagerValue(0);
    ASSERT_EQ(cat->eagerState, CatEagerState::Drink);

    cat->catEager->eagerBtn->Click();  // the player taps the bubble
    EXPECT_EQ(cat->currentItem, water);
    // The bowl is reserved at the tap, before the cat sets off, so another cat cannot claim it
    // during the walk.
    EXPECT_EQ(water->currentCat.Get(), cat);
    ASSERT_TRUE(RunUntil([&] { return cat->catState == CatState::DoSth; }, 20.0f))
        << "the cat reaches the bowl";
    EXPECT_LT(glm::distance(cat->transform().position(), water->transform().position()), 0.01f);
    EXPECT_EQ(StateOf(cat), "DoSth");
    // The need is already being met when the drink starts; the reward and the release of the bowl
    // are checked after it ends.
    EXPECT_GT(cat->EagerValue(CatEagerState::Drink), 0);

    // Leaving DoSth is the sign that the drink is over. By then the need is cleared, the bowl is
    // free and the coins are paid, so the checks below need no further wait.
    ASSERT_TRUE(RunUntil([&] { return cat->catState != CatState::DoSth; }, 10.0f)) << "the drink ends";
    EXPECT_EQ(cat->eagerState, CatEagerState::NoEager);
    EXPECT_EQ(cat->catState, CatState::Move);
    EXPECT_EQ(water->currentCat.Get(), nullptr);
    const auto& coins = house_->data->clearEagerCoinLimit;
    // The limits form a half-open range: x can be paid, y cannot. With limits of 5 and 10 the
    // payment would be 5 to 9.
    EXPECT_GE(CoinsPaid(), coins.x);
    EXPECT_LT(CoinsPaid(), coins.y);
}

TEST_F(CatBehaviour, DecorationModeEndsADrinkAtOnce) {
    InteractableBase* water = AddItem(214, CatEagerState::Drink, {-1.2f, 0, -1.8f});
    CatController* cat = AddCat(2, {0, 800, 0, 0, 0}, {-1.2f, 0, -1.4f});
    cat->SetAllEagerValue(0);
    // Cat and item point at each other, and both links are set by hand to stand in for the tap and
    // the walk. The call below then starts the drink at once.
    cat->currentItem = water;
    water->currentCat = cat;
    cat->PlayAnimationWithItem();
    ASSERT_EQ(cat->catState, CatState::DoSth);

    // Interrupting a drink counts as finishing it: the need is cleared, coins are paid and both
    // links are dropped, all within this call. The cat ends in Move and not in Stay, unlike the
    // idle cat further down.
    cat->SwitchCatStay(true);
    EXPECT_EQ(cat->eagerState, CatEagerState::NoEager);
    EXPECT_GE(CoinsPaid(), house_->data->clearEagerCoinLimit.x);
    EXPECT_EQ(cat->currentItem, nullptr);
    EXPECT_EQ(water->currentCat.Get(), nullptr);
    EXPECT_EQ(cat->catState, CatState::Move) << "the cat walks off";

    // A cat with nothing in use just holds still, and thinks again when decorating is over.
    CatController* idle = AddCat(3, {800, 800, 0, 0, 0}, {3, 0, 0});
    idle->SwitchCatStay(true);
    EXPECT_EQ(idle->catState, CatState::Stay);
    idle->SwitchCatStay(false);
    // What the cat does next is drawn at random, so either outcome is right.
    EXPECT_TRUE(idle->catState == CatState::Idle || idle->catState == CatState::Move);
}

TEST_F(CatBehaviour, ACarriedCatDroppedOnAFullBowlRefusesAndGoesBack) {
    // The cat's second value is 700, too high to want food, whereas the next test uses 300 and the
    // cat eats. The outcome of the drop depends on that value alone being low enough, as the bowl
    // is free in both.
    InteractableBase* food = AddItem(215, CatEagerState::Eat, {-0.4f, 0, -1.8f});
    CatController* cat = AddCat(2, {800, 700, 0, 0, 0}, {1, 0, 0});
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetPosition({1, 3, 8});
    cameraObject->transform().LookAt({1, 0, 0});

    glm::vec3 start = cat->transform().position();
    // Pressing and then dragging is what puts the cat into Drag; the trigger and the release that
    // follow rely on it being carried.
    cat->OnMouseDownHandler();
    cat->OnMouseDragHandler();
    EXPECT_EQ(cat->catState, CatState::Drag);
    EXPECT_EQ(StateOf(cat), "Drag");
    // Reports the contact directly, with no physics step. It makes the bowl the cat's candidate,
    // and whether the cat really uses it is decided on release.
    cat->OnTriggerEnter(*food->gameObject()->FindChild("InteractiveMesh")->GetComponent<engine::Collider>());
    EXPECT_EQ(cat->currentItem, food);
    EXPECT_TRUE(cat->stayItem);

    cat->OnMouseUpHandler();
    EXPECT_EQ(StateOf(cat), "Refuse");
    EXPECT_EQ(cat->currentItem, nullptr);
    EXPECT_EQ(food->currentCat.Get(), nullptr);
    glm::vec3 back = cat->transform().position();
    // Compares the place on the floor, x and z, and leaves height out.
    EXPECT_LT(glm::distance(glm::vec2(back.x, back.z), glm::vec2(start.x, start.z)), 1e-3f);
    // A refused meal must not change the value the cat came with.
    EXPECT_EQ(cat->EagerValue(CatEagerState::Eat), 700);
}

TEST_F(CatBehaviour, ACarriedCatDroppedOnAWantedBowlUsesIt) {
    InteractableBase* food = AddItem(215, CatEagerState::Eat, {-0.4f, 0, -1.8f});
    CatController* cat = AddCat(2, {800, 300, 0, 0, 0}, {1, 0, 0});
    cat->OnMouseDownHandler();
    cat->OnMouseDragHandler();
    cat->OnTriggerEnter(*food->gameObject()->FindChild("InteractiveMesh")->GetComponent<engine::Collider>());
    cat->OnMouseUpHandler();
    EXPECT_EQ(cat->catState, CatState::DoSth);
    EXPECT_EQ(food->currentCat.Get(), cat);
    // The meal is credited during the release itself: the value reads 900 instead of 300 before
    // any time has run.
    EXPECT_EQ(cat->EagerValue(CatEagerState::Eat), 900);
}

// Carried into the wardrobe, the cat lights it up and, let go there, takes the player into dress-up
// with itself; before the first return from an arcade game the wardrobe ignores it.
TEST_F(CatBehaviour, ACarriedCatLetGoInTheWardrobeEntersDressUpWithIt) {
    engine::GameObject* g = engine::GameObject::Create("衣柜");
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    g->AddComponent<engine::Outline>();
    auto* wardrobe = g->AddComponent<WardrobeClick>();
    std::vector<int> entered;
    // A static hook that outlives the test, holding a reference to the local list. It is cleared
    // at the end because a later call would write to a vector that no longer exists.
    WardrobeClick::enterDress = [&](int catId) { entered.push_back(catId); };
    CatController* cat = AddCat(2, {800, 800, 0, 0, 0}, {1, 0, 0});
    // The same carry is made twice, first with showBuyCat false and then true. The outline follows
    // the flag in each pass, and the list must end as exactly {2}, which shows that the first pass
    // entered nothing.
    for (bool back : {false, true}) {
        PlayerDataManager::playerData().showBuyCat = back;
        cat->OnMouseDownHandler();
        cat->OnMouseDragHandler();
        cat->OnTriggerEnter(*box);
        // Gives the highlighter a few frames to react before it is read, as does the wait after
        // the release.
        Run(0.3f);
        EXPECT_EQ(wardrobe->Highlighter->isOn(), back);
        cat->OnMouseUpHandler();
        Run(0.3f);
        EXPECT_FALSE(wardrobe->Highlighter->isOn()) << "the outline goes with the cat";
    }
    EXPECT_EQ(entered, std::vector<int>{2});
    WardrobeClick::enterDress = nullptr;
}

TEST_F(CatBehaviour, CatsFacingEachOtherCloseByGreet) {
    CatController* a = AddCat(2, {800, 800, 0, 0, 0}, {0, 0, 0});
    CatController* b = AddCat(3, {800, 800, 0, 0, 0}, {1, 0, 0});
    a->transform().SetLocalEulerAngles({0, 90, 0});   // looks towards +x, at b
    b->transform().SetLocalEulerAngles({0, 270, 0});  // looks towards -x, at a
    // The list includes the checking cat itself, so it has to be skipped when a partner is sought.
    // The two stand 1 unit apart at headings 90 and 270, looking straight at each other.
    a->CheckCat({&a->transform(), &b->transform()});
    EXPECT_FALSE(a->canInteract);
    // Turned the same way they walk on.
    CatController* c = AddCat(4, {800, 800, 0, 0, 0}, {0, 0, 1.5f});
    CatController* d = AddCat(5, {800, 800, 0, 0, 0}, {1, 0, 1.5f});
    c->transform().SetLocalEulerAngles({0, 90, 0});
    d->transform().SetLocalEulerAngles({0, 90, 0});
    // Same distance as the first pair but with equal headings, so direction is the one thing that
    // can prevent the greeting.
    c->CheckCat({&c->transform(), &d->transform()});
    EXPECT_TRUE(c->canInteract);
    Run(2.1f);  // the greeting reports its end after 2 s and the cat walks on
    EXPECT_EQ(a->catState, CatState::Move);
}

TEST_F(CatBehaviour, AHatchingCatWaitsInItsNestUntilTheHatchButtonLetsItOut) {
    // The final argument makes the cat start out hatching instead of grown.
    CatController* cat = AddCat(1, {200, 600, 0, 0, 0}, {0, 0, 0}, true);
    CatSave& record = *cat->cat;
    ASSERT_GT(record.HatchTime, 0);
    auto rules = DataAssetManager::LoadAsset<CatNumRuleExcelData>();
    const CatNumRuleExcelItem* rule = rules->GetExcelItem(1);
    // The rule gives hours and the record keeps whole seconds, with any fraction cut off: 0.01
    // hours would become 36.
    EXPECT_EQ(record.HatchTime, static_cast<int>(rule->HatchTime * 3600));
    EXPECT_EQ(StateOf(cat), "Hatch");
    CatHacthSleepController* nest = cat->hatchSleepController;
    EXPECT_TRUE(nest->nestObj->activeSelf());
    // With its collider off, the cat cannot be tapped or carried while it is in the nest.
    EXPECT_FALSE(cat->catCollider->enabled());
    EXPECT_TRUE(nest->panel->activeSelf());
    EXPECT_TRUE(nest->LevelUpObj->activeSelf()) << "hatching is complete at once";
    EXPECT_TRUE(nest->guideHandObj->activeSelf()) << "the first cat of the game";
    EXPECT_FALSE(nest->ADObj->activeSelf());
    EXPECT_FALSE(nest->WakeUpObj->activeSelf());
    // The basket wears the cat's own woven texture, drawn when there is no picture file.
    ASSERT_TRUE(nest->nestMesh);
    auto woven = nest->nestMesh->material()->mainTexture();
    ASSERT_TRUE(woven);
    EXPECT_EQ(woven->name, "NestTex_1");
    EXPECT_FALSE(Logged("丢失"));

    // Runs 2 s past the full hatching time to show that time by itself never releases the cat; it
    // takes the button.
    Run(static_cast<float>(record.HatchTime) + 2.0f);
    EXPECT_TRUE(record.Hatching) << "the cat waits for the player";
    nest->levelUpBtn->Click();
    EXPECT_FALSE(record.Hatching);
    EXPECT_EQ(StateOf(cat), "HatchEnd");
    EXPECT_FALSE(nest->panel->activeSelf());
    EXPECT_TRUE(PlayerDataManager::playerData().showPlayGame);
    // Calls the handler directly because the panel is already hidden. The hatching must still end
    // normally afterwards, as checked below.
    nest->OnBtnClick_Levelup();  // a second press does nothing

    // A cat in its nest counts as Sleep, so leaving that state marks the end of the HatchEnd
    // animation. The nest, the gift and the collider are checked after it because they change with
    // that ending.
    ASSERT_TRUE(RunUntil([&] { return cat->catState != CatState::Sleep; }, 5.0f));
    EXPECT_FALSE(nest->nestObj->activeSelf());
    EXPECT_TRUE(PlayerDataManager::playerData().itemData.count(214)) << "the water bowl is given";
    EXPECT_TRUE(cat->catCollider->enabled());
}

TEST_F(CatBehaviour, ACatLiesDownOnABedSleepsItsTimeAndGetsUp) {
    InteractableBase* bed = AddItem(201, CatEagerState::Sleep, {-2.8f, 0, -2.5f});
    CatController* cat = AddCat(2, {800, 800, 0, 1000, 0}, {-2.8f, 0, -2.0f});
    cat->SetAllEagerValue(0);
    ASSERT_EQ(cat->eagerState, CatEagerState::Sleep);
    // Puts the cat on the bed by linking both sides by hand, without the bubble tap or the walk.
    cat->currentItem = bed;
    bed->currentCat = cat;
    cat->PlayAnimationWithItem();
    EXPECT_EQ(StateOf(cat), "SleepBedDonut");
    // Lying down comes first and the saved sleep begins somewhat later, so sleepTime and
    // sleepItemId must not be read before Sleeping turns true.
    ASSERT_TRUE(RunUntil([&] { return cat->cat->Sleeping; }, 5.0f));
    auto rules = DataAssetManager::LoadAsset<CatNumRuleExcelData>();
    const CatNumRuleExcelItem* rule = rules->GetExcelItem(1);
    // The length is drawn from a half-open range, like the coins: the lower bound can come up, the
    // upper one cannot.
    EXPECT_GE(cat->cat->sleepTime, rule->SleepTime.x);
    EXPECT_LT(cat->cat->sleepTime, rule->SleepTime.y);
    EXPECT_EQ(cat->cat->sleepItemId, 201);
    ASSERT_TRUE(RunUntil([&] { return StateOf(cat) == "SleepBedDonutStay"; }, 1.0f))
        << "lying down goes on to sleeping";

    // The limit is built from the length drawn for this sleep, plus 2 s, so the test holds for
    // whatever was drawn.
    ASSERT_TRUE(
        RunUntil([&] { return !cat->cat->Sleeping; }, static_cast<float>(cat->cat->sleepTime) + 2.0f));
    EXPECT_EQ(StateOf(cat), "SleepBedDonutEnd");
    // Waking has two steps: Sleeping clears first, then the getting-up animation plays out before
    // the cat moves off. The need, the payment and the bed are checked after the second.
    ASSERT_TRUE(RunUntil([&] { return cat->catState == CatState::Move; }, 5.0f));
    EXPECT_EQ(cat->eagerState, CatEagerState::NoEager);
    EXPECT_GE(CoinsPaid(), house_->data->clearEagerCoinLimit.x);
    EXPECT_EQ(bed->currentCat.Get(), nullptr);
}

TEST_F(CatBehaviour, ASleepThatEndedWhileAwayStandsTheCatUpAtOnce) {
    AddItem(201, CatEagerState::Sleep, {-2.8f, 0, -2.5f});
    // Writes the record as a save would hold it and then builds the cat from it, which runs the
    // resuming code in place of the fresh start that AddCat gives.
    CatSave& record = PlayerDataManager::playerData().catData[2];
    record.unlock = true;
    record.growState = 1;
    record.EagerValues = std::vector<int>{800, 800, 0, 0, 0};
    record.lastEagerDt = engine::WallClock::Now().ToMinuteString();
    record.Sleeping = true;
    record.sleepTime = 300;
    // Started 301 s ago with a length of 300, so the sleep ran out one second before the cat is
    // built.
    record.startSleepDt = engine::WallClock::Now().AddSeconds(-301).ToString();
    CatController* cat = house_->CatBuilder(record, {0, 0, 0});
    EXPECT_FALSE(record.Sleeping);
    EXPECT_EQ(cat->catState, CatState::Idle);
    // A bed is free, but a finished sleep must not take it. Nor does it pay anything, as the coin
    // check below shows, and no countdown is left running.
    EXPECT_EQ(cat->currentItem, nullptr);
    EXPECT_EQ(PlayerDataManager::playerData().coin, 0);
    EXPECT_FALSE(cat->hatchSleepController->IsCounting());
}

TEST_F(CatBehaviour, ASleepWithTimeLeftResumesOnAFreeBedOrWhereTheCatStands) {
    InteractableBase* cave = AddItem(203, CatEagerState::Sleep, {-5.2f, 0, -0.6f});
    // Builds a cat that is 100 s into a 300 s sleep. No bed id is saved in the record, so the
    // place has to be found among the free ones, and the order of the calls decides who gets the
    // single cave.
    auto sleeper = [&](int id) -> CatController* {
        CatSave& record = PlayerDataManager::playerData().catData[id];
        record.unlock = true;
        record.growState = 1;
        record.EagerValues = std::vector<int>{800, 800, 0, 0, 0};
        record.Sleeping = true;
        record.sleepTime = 300;
        record.startSleepDt = engine::WallClock::Now().AddSeconds(-100).ToString();
        return house_->CatBuilder(record, {static_cast<float>(id), 0, 0});
    };
    // The cat goes straight to the staying pose, with no lying-down animation, since its sleep had
    // already begun.
    CatController* first = sleeper(2);
    EXPECT_EQ(first->currentItem, cave);
    EXPECT_EQ(StateOf(first), "SleepBedCellStay");
    EXPECT_TRUE(first->hatchSleepController->IsCounting());
    CatController* second = sleeper(3);  // no bed left
    EXPECT_EQ(second->currentItem, nullptr);
    EXPECT_EQ(StateOf(second), "SleepSituStay");
    // 300 - 100 leaves 200 s to sleep; the limit of 202 adds a small margin. A sleep that started
    // over would need 300 and fail here.
    ASSERT_TRUE(RunUntil([&] { return !second->cat->Sleeping; }, 202.0f));
    EXPECT_EQ(StateOf(second), "SleepSituEnd");
}

// Every tap reaction, the plain click as well as the itchy sequence (which reports its end as Idle),
// hides the need bubble while it plays and brings it back afterwards.
TEST_F(CatBehaviour, ATapPlaysAReactionAfterWhichTheCatIdlesAndShowsItsNeedAgain) {
    AddItem(214, CatEagerState::Drink, {-1.2f, 0, -1.8f});
    CatController* cat = AddCat(2, {0, 800, 0, 0, 0});
    cat->SetAllEagerValue(0);
    ASSERT_EQ(cat->eagerState, CatEagerState::Drink);
    std::set<std::string> seen;
    // The reaction is drawn at random, so the loop taps until both have been seen and gives up
    // after 40.
    for (int tap = 0; tap < 40 && seen.size() < 2; ++tap) {
        cat->OnMouseUpAsButtonHandler();
        std::string state = StateOf(cat);
        ASSERT_TRUE(state == "Click" || state == "ClickItchy") << state;
        seen.insert(state);
        EXPECT_FALSE(cat->catCollider->enabled());
        EXPECT_FALSE(cat->catEager->GetEagerLabelState());
        // The collider coming back on is the sign that the reaction has ended. Waiting for it also
        // lets the next round tap a cat that can respond again.
        ASSERT_TRUE(RunUntil([&] { return cat->catCollider->enabled(); }, 10.0f)) << state;
        EXPECT_EQ(cat->catState, CatState::Idle) << state;
        EXPECT_TRUE(cat->catEager->GetEagerLabelState()) << "after " << state;
    }
    EXPECT_EQ(seen.size(), 2u) << "both reactions were played";
}

}  // namespace
