/*
 * Builds the house's tappable objects from small JSON documents and checks what a tap starts, how
 * long it lasts and what state it leaves. SceneClick gives each test its own preference file,
 * reset player data and a fixed random seed; Build makes the objects and runs one frame, after
 * which a test calls the tap handlers itself and moves time on with Run. The times in a test add
 * up, so changing one Run shifts the checks after it. Hooks and paths kept in static state are put
 * back in TearDown.
 */
#include <stdlib.h>

#include <filesystem>
#include <set>

#include "HomeTestFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/Timer.h"
#include "game/home/AutoHide.h"
#include "game/home/BallonClick.h"
#include "game/home/CoconutItem.h"
#include "game/home/FoodController.h"
#include "game/home/FoodItem.h"
#include "game/home/GlassClick.h"
#include "game/home/TabletUVAnimation.h"
#include "game/home/TreeClick.h"
#include "game/home/WardrobeClick.h"
#include "game/home/WindowClick.h"

namespace {

// The house's tap objects built from small documents, over a fresh save record.
class SceneClick : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/purrhaven-clicks-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // Set before the player data is reset, so the reset already finds the store pointing at
        // this test's own directory.
        engine::PreferenceStore::SetDefaultPath((dir_ / "prefs.sqlite3").string());
        PlayerDataManager::Reset();
        // A fixed seed repeats the same bowl angles on every run.
        engine::Random::Seed(5);
    }
    void TearDown() override {
        // The hook is static and the wardrobe test's lambda refers to a local vector, so it must
        // not outlive that test, even when an assertion ends it early.
        WardrobeClick::enterDress = nullptr;
        HomeTest::TearDown();
        PlayerDataManager::Reset();
        engine::PreferenceStore::SetDefaultPath("");
        // Last, once the store's default path no longer points into the directory.
        std::filesystem::remove_all(dir_);
    }
    // `objects`: the objects of the test, built under one root "World" (refs start "World/").
    engine::GameObject* Build(const std::string& objects) {
        auto prefab = engine::Prefab::Parse(
            "test", R"({"objects": [{"name": "World", "children": [)" + objects + "]}]}");
        EXPECT_TRUE(prefab);
        engine::GameObject* g = prefab ? prefab->Instantiate() : nullptr;
        Step();
        return g;
    }
    std::filesystem::path dir_;
};

// Kinematic and without gravity, so a coconut hangs still until its component lets it go. The
// radius of 0.1 is also the height of its centre when it rests on the ground.
constexpr const char* kCoconutParts =
    R"({"type": "SphereCollider", "radius": 0.1}, {"type": "Rigidbody", "isKinematic": true, "useGravity": false}, {"type": "CoconutItem"})";

// Makes a ground slab whose top is at y = 0 and a palm with its coconuts at x = 0, 1, 2 and so on,
// all at y = 2. The refs are written in the same order as the children, so the index in the array
// matches the name. The comma goes before every item but the first, as JSON allows no trailing
// one.
std::string Palm(int coconuts) {
    std::string kids, refs;
    for (int i = 0; i < coconuts; ++i) {
        kids += std::string(i ? "," : "") + R"({"name": "C)" + std::to_string(i) + R"(", "position": [)" +
                std::to_string(i) + R"(, 2, 0], "components": [)" + kCoconutParts + "]}";
        refs += std::string(i ? "," : "") + R"({"ref": "World/Palm/C)" + std::to_string(i) + R"("})";
    }
    return R"({"name": "Ground", "tag": "Ground", "position": [0, -0.05, 0], "components": [{"type": "BoxCollider", "size": [20, 0.1, 20]}]},
        {"name": "Palm", "components": [{"type": "TreeClick", "coconuts": [)" +
           refs + R"(]}], "children": [)" + kids + "]}";
}

TEST_F(SceneClick, ACoconutFallsLandsOnceAndHidesUntilThePalmPutsItBack) {
    Build(Palm(1));
    engine::GameObject* palm = engine::GameObject::Find("Palm");
    ASSERT_TRUE(palm);
    auto* tree = palm->GetComponent<TreeClick>();
    CoconutItem* coconut = tree->coconuts.at(0);
    Run(1.0f);
    EXPECT_NEAR(coconut->transform().position().y, 2.0f, 1e-3f) << "hanging still";
    tree->OnMouseUpAsButtonHandler();
    // The coconut lets go about a second after the tap, so it counts as gone by now, while the
    // fall itself may have barely begun.
    Run(1.05f);
    EXPECT_FALSE(coconut->HasItem());
    Run(0.8f);  // down two units and landed
    EXPECT_NEAR(coconut->transform().position().y, 0.1f, 0.05f) << "on the ground";
    // The pending timer call is the sign that the landing was seen; the ground's tag and collider
    // are there to produce it.
    EXPECT_EQ(Timer::getInstance()->PendingCount(coconut), 1) << "its landing noticed";
    // A bounce or a roll is not a second landing: one delayed landing call, whatever touches it next.
    engine::Collision ground;
    ground.gameObject = engine::GameObject::Find("Ground");
    // A second contact made by hand, so the check does not depend on whether the physics makes the
    // coconut bounce.
    coconut->OnCollisionEnter(ground);
    EXPECT_EQ(Timer::getInstance()->PendingCount(coconut), 1);
    Run(0.6f);
    EXPECT_FALSE(coconut->gameObject()->activeSelf()) << "hidden after its landing";
    // The runs since the tap add up to 1.05 + 0.8 + 0.6 + 28.7 = 31.15 s, just past 30 s after a
    // fall that began about 1 s after the tap.
    Run(28.7f);
    EXPECT_TRUE(coconut->gameObject()->activeSelf()) << "back 30 s after it fell";
    EXPECT_TRUE(coconut->HasItem());
    EXPECT_NEAR(coconut->transform().localPosition.y, 2.0f, 1e-3f);
    // Another second shows that the body is held again: leftover speed or gravity would have moved
    // it from its place.
    Run(1.0f);
    EXPECT_NEAR(coconut->transform().localPosition.y, 2.0f, 1e-3f) << "and hangs there again";
}

TEST_F(SceneClick, ThreeQuickTapsDropThreeCoconutsAndAFourthDropsNoneUntilOneIsBack) {
    Build(Palm(3));
    auto* tree = engine::GameObject::Find("Palm")->GetComponent<TreeClick>();
    auto hanging = [&] {
        int n = 0;
        for (CoconutItem* c : tree->coconuts) n += c->HasItem();
        return n;
    };
    // Taps at 0, 0.3 and 0.6 s let the coconuts go at about 1, 1.3 and 1.6 s. Each tap has to pick
    // one not already chosen, although the earlier ones may still be hanging.
    for (int tap = 0; tap < 3; ++tap) {
        tree->OnMouseUpAsButtonHandler();
        Run(0.3f);
    }
    Run(1.0f);
    EXPECT_EQ(hanging(), 0);
    EXPECT_FALSE(tree->coconuts[0]->HasItem());  // in array order: the first went first
    tree->OnMouseUpAsButtonHandler();
    Run(1.1f);
    EXPECT_EQ(hanging(), 0);
    // The clock now stands at 1.9 + 1.1 + 28.15 = 31.15 s. The first coconut is due at about 31 s
    // and the second at about 31.3 s, so the check falls in a narrow gap between them.
    Run(28.15f);  // 30 s after the first fell, not yet after the second
    EXPECT_EQ(hanging(), 1) << "the first is back";
    EXPECT_TRUE(tree->coconuts[0]->HasItem());
}

TEST_F(SceneClick, TheOnionPopsUpAndReturnsToItsOwnStartSizeAndPlace) {
    // The start height 0.4 and scale 0.7 are deliberately not 0 and 1, so returning to default
    // values would fail the final checks.
    Build(
        R"({"name": "OnionGlass", "components": [{"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "GlassClick"}],
        "children": [{"name": "Glass"}, {"name": "Onion", "position": [0, 0.4, 0], "scale": [0.7, 0.7, 0.7]}]})");
    auto* glass = engine::GameObject::Find("OnionGlass")->GetComponent<GlassClick>();
    engine::Transform& onion = *glass->onion;
    glass->OnMouseUpAsButtonHandler();
    EXPECT_FALSE(glass->mcollider->enabled());
    Run(1.1f);
    EXPECT_NEAR(onion.localPosition.y, GlassClick::kRiseY, 1e-3f);
    glass->OnMouseUpAsButtonHandler();  // locked meanwhile
    // At 4.3 s after the first tap the onion is gone; had the second tap restarted the sequence,
    // it would still be on its way.
    Run(3.2f);
    EXPECT_NEAR(onion.localScale.x, 0.0f, 1e-3f) << "shrunk away";
    Run(2.1f);
    // Exact comparison: the stored start values have to be put back, not merely approached by an
    // animation.
    EXPECT_EQ(onion.localPosition, glm::vec3(0.0f, 0.4f, 0.0f));
    EXPECT_EQ(onion.localScale, glm::vec3(0.7f)) << "the size it started at";
    EXPECT_TRUE(glass->mcollider->enabled());
    EXPECT_FALSE(glass->busy());
}

TEST_F(SceneClick, AFlyingBalloonIsNotSentAgainAndComesBackAfterTenSeconds) {
    Build(
        R"({"name": "Balloon", "position": [1, 2, 3], "rotation": [0, 0, 14], "components": [{"type": "BallonClick"}]})");
    auto* balloon = engine::GameObject::Find("Balloon")->GetComponent<BallonClick>();
    balloon->OnMouseUpAsButtonHandler();
    Run(5.0f);
    float halfWay = balloon->transform().position().y;
    EXPECT_GT(halfWay, 2.5f);
    EXPECT_LT(halfWay, 12.0f);
    balloon->OnMouseUpAsButtonHandler();  // a tap on the flying balloon
    Run(1.0f);
    EXPECT_GT(balloon->transform().position().y, halfWay) << "still on its first flight";
    EXPECT_FALSE(balloon->canClick);
    // 5 + 1 + 4.1 = 10.1 s after the first tap. A flight restarted by the second tap would last
    // until about 15 s, and the balloon would still be away.
    Run(4.1f);
    EXPECT_EQ(balloon->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(balloon->transform().localEulerAngles().z, 14.0f, 1e-3f);
    EXPECT_TRUE(balloon->canClick);
}

TEST_F(SceneClick, TheWardrobeLeadsToDressUpOnlyOnceThePlayerIsBackFromAnArcadeGame) {
    Build(R"({"name": "衣柜", "components": [{"type": "Outline"}, {"type": "WardrobeClick"}]})");
    auto* wardrobe = engine::GameObject::Find("衣柜")->GetComponent<WardrobeClick>();
    std::vector<int> entered;
    // Stands in for the dress-up screen and records who opened it: -1 for a tap by the player, or
    // the number of the cat that triggered the wardrobe.
    WardrobeClick::enterDress = [&](int catId) { entered.push_back(catId); };
    struct Case {
        bool back;
        std::vector<int> entered;
        bool lit;
    } cases[] = {{false, {}, false}, {true, {-1, 4}, true}};
    for (const Case& c : cases) {
        entered.clear();
        PlayerDataManager::playerData().showBuyCat = c.back;
        wardrobe->OnMouseUpAsButtonHandler();
        wardrobe->SwitchHighlighting(true);
        Run(0.3f);
        EXPECT_EQ(wardrobe->Highlighter->isOn(), c.lit) << c.back;
        wardrobe->CatTriggerWardrobe(4);
        EXPECT_EQ(entered, c.entered) << c.back;
    }
    WardrobeClick::enterDress = nullptr;  // no dress-up in the house: the wardrobe stays shut
    wardrobe->OnMouseUpAsButtonHandler();
    // The last case left the outline lit and showBuyCat true, so this checks that a missing hook
    // alone is enough to put the light out again.
    wardrobe->SwitchHighlighting(true);
    Run(0.3f);
    EXPECT_FALSE(wardrobe->Highlighter->isOn());
}

TEST_F(SceneClick, AWindowSwingsOpenAndShutWithEachTap) {
    Build(R"({"name": "Window", "components": [{"type": "BoxCollider", "size": [1, 1, 0.1]},
        {"type": "WindowClick", "leftWindow": {"ref": "World/Window/L"}, "rightWindow": {"ref": "World/Window/R"}}],
        "children": [{"name": "L", "rotation": [-90, 0, 0]}, {"name": "R", "rotation": [-90, 0, 0]}]})");
    auto* window = engine::GameObject::Find("Window")->GetComponent<WindowClick>();
    auto wing = [](engine::Transform* t) { return engine::Transform::EulerToQuat(t->localEulerAngles()); };
    // Compares rotations and not angles, because at -90 degrees about x different Euler triples
    // can describe the same turn. The absolute value is needed as q and -q are the same rotation;
    // 0.9999 allows a difference of about 1.6 degrees.
    auto near = [](glm::quat a, glm::vec3 euler) {
        return std::abs(glm::dot(a, engine::Transform::EulerToQuat(euler))) > 0.9999f;
    };
    window->OnMouseUpAsButtonHandler();
    Run(0.35f);
    EXPECT_TRUE(window->openWindow);
    EXPECT_TRUE(near(wing(window->leftWindow), {-90, 0, -90}));
    EXPECT_TRUE(near(wing(window->rightWindow), {-90, 0, 100}));
    EXPECT_FALSE(window->mCollider->enabled()) << "a gust takes two seconds";
    // Brings the time since the first tap to 2.05 s, past the two-second lock, so the next tap is
    // accepted and closes the window.
    Run(1.7f);
    window->OnMouseUpAsButtonHandler();
    Run(0.35f);
    EXPECT_FALSE(window->openWindow);
    EXPECT_TRUE(near(wing(window->leftWindow), {-90, 0, 0}));
    EXPECT_TRUE(near(wing(window->rightWindow), {-90, 0, 0}));
}

// Makes a bowl of foodCount foods, each with four sphere pieces. The pieces have renderers of
// their own, so they can fade one at a time, and each food's fragments list follows the order P0
// to P3 in which they are eaten.
std::string Bowl(int foodCount) {
    std::string foods, refs;
    for (int f = 0; f < foodCount; ++f) {
        std::string name = "F" + std::to_string(f), pieces, pieceRefs;
        for (int p = 0; p < 4; ++p) {
            pieces +=
                std::string(p ? "," : "") + R"({"name": "P)" + std::to_string(p) +
                R"(", "components": [{"type": "MeshRenderer", "mesh": {"primitive": "sphere", "radius": 0.1}}]})";
            pieceRefs += std::string(p ? "," : "") + R"({"ref": "World/Foods/)" + name + "/P" +
                         std::to_string(p) + R"("})";
        }
        foods += std::string(f ? "," : "") + R"({"name": ")" + name +
                 R"(", "components": [{"type": "FoodItem", "fragments": [)" + pieceRefs +
                 R"(]}], "children": [)" + pieces + "]}";
        refs += std::string(f ? "," : "") + R"({"ref": "World/Foods/)" + name + R"("})";
    }
    return R"({"name": "Foods", "components": [{"type": "FoodController", "foods": [)" + refs +
           R"(]}], "children": [)" + foods + "]}";
}

float Alpha(FoodItem* food, int piece) {
    return food->fragments[static_cast<size_t>(piece)]->material()->color().w;
}

TEST_F(SceneClick, ABowlWithOneFoodAlwaysShowsItAtARandomAngle) {
    Build(Bowl(1));
    auto* bowl = engine::GameObject::Find("Foods")->GetComponent<FoodController>();
    FoodItem* food = bowl->foods[0];
    EXPECT_FALSE(food->gameObject()->activeSelf()) << "empty until the first fill";
    // The first fill comes by itself within about half a second; no test code has called ShowFood
    // yet.
    Run(0.55f);
    EXPECT_TRUE(food->gameObject()->activeSelf());
    std::set<int> angles;
    for (int i = 0; i < 6; ++i) {
        bowl->ShowFood();
        EXPECT_EQ(bowl->selectIndex, 0);
        EXPECT_TRUE(food->gameObject()->activeSelf());
        angles.insert(static_cast<int>(bowl->transform().localEulerAngles().y));
    }
    // Six fills could give the same whole degree now and then, so more than three different values
    // is enough to show that the angle changes.
    EXPECT_GT(angles.size(), 3u);
}

TEST_F(SceneClick, EatingTakesThePiecesInOrderAndARefillStopsItFirst) {
    Build(Bowl(1));
    auto* bowl = engine::GameObject::Find("Foods")->GetComponent<FoodController>();
    Run(0.55f);
    FoodItem* food = bowl->ShownFood();
    ASSERT_TRUE(food);
    EXPECT_FLOAT_EQ(food->eatPerFragTime, 1.25f);  // the default five seconds over four pieces
    bowl->PlayEatFood();
    // Just before the 1.25 s mark the first piece has faded completely and the second has not
    // started; the next run moves to 2.45 s, the same point for the second piece.
    Run(1.2f);
    EXPECT_NEAR(Alpha(food, 0), 0.0f, 1e-3f);
    EXPECT_NEAR(Alpha(food, 1), 1.0f, 1e-3f) << "one piece every 1.25 s";
    Run(1.25f);
    EXPECT_NEAR(Alpha(food, 1), 0.0f, 1e-3f);
    bowl->ShowFood();  // the cat is done early: the bowl is refilled
    EXPECT_FALSE(food->IsEating());
    // Long enough to pass the moment when the stopped meal would have ended, so a timer left
    // running would fade pieces or hide the food here.
    Run(5.0f);
    for (int piece = 0; piece < 4; ++piece) EXPECT_NEAR(Alpha(food, piece), 1.0f, 1e-3f) << piece;
    EXPECT_TRUE(food->gameObject()->activeSelf()) << "the stopped meal does not empty the new food";
    // Started twice, two meals eat alongside; the food is gone when they end.
    bowl->PlayEatFood();
    Run(0.5f);
    bowl->PlayEatFood();
    // The second meal starts 0.5 s after the first and lasts 5 s; at 6.1 s both are over.
    Run(5.6f);
    EXPECT_FALSE(food->gameObject()->activeSelf());
}

TEST_F(SceneClick, SmallBehavioursHideSpinAndStepTheTabletScreen) {
    Build(R"({"name": "Hint", "components": [{"type": "AutoHide", "hideTime": 1.5}]},
        {"name": "Spinner", "components": [{"type": "Rotate"}]},
        {"name": "Tablet", "components": [{"type": "TabletUVAnimation", "screen": {"ref": "World/Tablet/Screen"}}],
         "children": [{"name": "Screen", "components": [{"type": "MeshRenderer", "mesh": {"primitive": "box"}}]}]})");
    engine::GameObject* hint = engine::GameObject::Find("Hint");
    Run(1.4f);
    EXPECT_TRUE(hint->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(hint->activeSelf());
    hint->SetActive(true);  // shown again: a fresh countdown
    Run(1.4f);
    EXPECT_TRUE(hint->activeSelf());

    // The runs so far add up to 3 s at 100 degrees a second. The tolerance of 2 degrees leaves
    // room for the frame already run by Build.
    EXPECT_NEAR(engine::GameObject::Find("Spinner")->transform().localEulerAngles().y, 100.0f * 3.0f, 2.0f);

    auto* tablet = engine::GameObject::Find("Tablet")->GetComponent<TabletUVAnimation>();
    tablet->PlayUVAnimation();
    std::vector<glm::vec2> seen;
    // Samples 0.01 s into each two-second frame, away from the moment of change. The seventh
    // sample, one past the last frame, shows that the animation stops there and does not wrap
    // round.
    for (int frame = 0; frame < 7; ++frame) {
        Run(0.01f);
        seen.push_back(tablet->tabletMat->mainTextureOffset());
        Run(1.99f);
    }
    // The y offset alternates between 0 and 0.525, and x moves on by 0.325 after every second
    // frame: two positions by three.
    std::vector<glm::vec2> expected{{0, 0},     {0, 0.525f},     {0.325f, 0},    {0.325f, 0.525f},
                                    {0.65f, 0}, {0.65f, 0.525f}, {0.65f, 0.525f}};
    EXPECT_EQ(seen, expected) << "six frames of two seconds; the last stays";
}

}  // namespace
