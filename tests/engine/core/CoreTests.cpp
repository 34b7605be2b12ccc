/*
 * Pins down the order and timing of the engine core: component callbacks, destruction, transforms,
 * fixed steps, routines, scene loads, game time, the wall clock and random ranges. Components push
 * a line into one shared event list from their callbacks, and a test steps the frame loop by hand
 * and compares the whole list, so an extra, missing or misplaced call fails it. The fixture resets
 * the loop before and after each of its tests and empties the list before. Tests outside the
 * fixture must put back the global state they touch themselves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

using namespace engine;

namespace {
// Shared by the recording components below. The order across different objects matters as much as
// the order within one, so they all write to the same list.
std::vector<std::string> g_events;

class Recorder : public Component {
public:
    // Put before each event name. Awake and OnEnable run inside AddComponent on an active object,
    // so a tag assigned to the returned pointer comes too late for those two and they are logged
    // as "r".
    std::string tagText = "r";
    void Awake() override { g_events.push_back(tagText + ":Awake"); }
    void OnEnable() override { g_events.push_back(tagText + ":OnEnable"); }
    void Start() override { g_events.push_back(tagText + ":Start"); }
    void Update() override { g_events.push_back(tagText + ":Update"); }
    void OnDisable() override { g_events.push_back(tagText + ":OnDisable"); }
    void OnDestroy() override { g_events.push_back(tagText + ":OnDestroy"); }
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::Reset();
        // Emptied after the reset, so that no event set off by the reset itself can leak into the
        // test.
        g_events.clear();
    }
    void TearDown() override { FrameLoop::Reset(); }
};

TEST_F(CoreTest, LifecycleRunsInOrderAndFollowsActivation) {
    GameObject* g = GameObject::Create("cat");
    g->AddComponent<Recorder>();
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    // The first step gives Start and then Update in the same frame; the second gives Update alone,
    // as Start is not repeated.
    FrameLoop::Step(1 / 60.f);
    FrameLoop::Step(1 / 60.f);
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:Update"}));
    g_events.clear();
    g->SetActive(false);
    FrameLoop::Step(1 / 60.f);
    g->SetActive(true);
    // Destroy is asked for before the step, so the object gets OnDisable and OnDestroy in that
    // frame but no Update, although it was just switched on again.
    Object::Destroy(g);
    FrameLoop::Step(1 / 60.f);
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"r:OnDisable", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
}

// Components that override only some callbacks: each is called in the order the components were
// made, a switched-off one resumes when switched back on, one destroyed by an earlier component in
// the same pass is not called, and one made during a pass waits for the next frame.
class LateOnly : public Component {
public:
    void LateUpdate() override { g_events.push_back("late"); }
};
class FixedOnly : public Component {
public:
    void FixedUpdate() override { g_events.push_back("fixed"); }
};
class Spawner : public Component {
public:
    // A handle and not a pointer: it turns empty once the object is destroyed, so the second
    // Update does not destroy it again.
    Handle<GameObject> victim;
    bool spawned = false;
    void Update() override {
        g_events.push_back("spawner");
        // Immediate destruction in the middle of the Update pass: the victim's component was made
        // earlier than this call but after the spawner, so its Update is still due and must be
        // dropped.
        if (victim) Object::DestroyImmediate(victim.Get());
        if (!spawned) {
            spawned = true;
            // Adds a component while the pass is running. Its Awake and OnEnable run at once,
            // still under the tag "r", while its Start and Update come in the next frame.
            gameObject()->AddComponent<Recorder>()->tagText = "new";
        }
    }
};

TEST_F(CoreTest, EachCallbackReachesTheComponentsThatHaveIt) {
    GameObject* first = GameObject::Create("first");
    first->AddComponent<Recorder>()->tagText = "a";
    first->AddComponent<LateOnly>();
    GameObject* spawnerObject = GameObject::Create("spawner");
    auto* spawner = spawnerObject->AddComponent<Spawner>();
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>()->tagText = "victim";
    spawner->victim = victim;
    GameObject* physics = GameObject::Create("physics");
    physics->AddComponent<FixedOnly>();
    // Drops the Awake and OnEnable events of the setup, so the list begins with the first frame.
    g_events.clear();

    FrameLoop::Step(Time::fixedDeltaTime());  // starts everything; fixed steps run for started ones only
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"a:Start", "victim:Start", "a:Update", "spawner", "victim:OnDisable",
                                        "victim:OnDestroy", "r:Awake", "r:OnEnable", "late"}));
    g_events.clear();
    first->SetActive(false);
    // With the first object off, neither a:Update nor late appears. The fixed step comes before
    // new:Start, so within a frame fixed steps run ahead of the Start calls.
    FrameLoop::Step(Time::fixedDeltaTime());
    first->SetActive(true);
    // Switching back on gives OnEnable and then Update, with no second Start.
    FrameLoop::Step(Time::fixedDeltaTime());
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"a:OnDisable", "fixed", "new:Start", "spawner", "new:Update",
                                        "a:OnEnable", "fixed", "a:Update", "spawner", "new:Update", "late"}));
}

TEST_F(CoreTest, InactiveParentDefersAwakeUntilActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>();
    // The child is active itself, but its parent is not, so even Awake has to wait. Activating the
    // parent then runs Awake and OnEnable within the SetActive call, with no frame between.
    EXPECT_TRUE(g_events.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
}

TEST_F(CoreTest, HandlesEmptyOnDestroyAndChildrenGoWithParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    Handle<GameObject> hp(parent), hc(child);
    Object::Destroy(parent);
    EXPECT_FALSE(hp);  // asked to go: gone for every handle at once
    // The child's handle is checked after this step, when the parent's destruction has been
    // carried out and has taken the child along.
    FrameLoop::Step(1 / 60.f);
    EXPECT_FALSE(hc);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects().size(), 0u);
}

TEST_F(CoreTest, DelayedDestroyWaitsGameTime) {
    GameObject* g = GameObject::Create("coin");
    Handle<GameObject> h(g);
    Object::Destroy(g, 0.5f);
    // Twenty frames are about 0.33 s, short of the 0.5 s delay; forty are about 0.67 s, past it.
    FrameLoop::RunFrames(20);
    EXPECT_TRUE(h);
    FrameLoop::RunFrames(20);
    EXPECT_FALSE(h);
}

TEST_F(CoreTest, TransformHierarchyAndFind) {
    GameObject* root = GameObject::Create("house");
    root->transform().localPosition = {10, 0, 0};
    root->transform().localScale = {2, 2, 2};
    GameObject* bowl = GameObject::Create("bowl", root);
    bowl->transform().localPosition = {1, 0, 0};
    // The parent's scale applies to the child's offset: 10 + 2 * 1 = 12. Setting the world
    // position to 0 goes the other way: (0 - 10) / 2 = -5.
    EXPECT_NEAR(bowl->transform().position().x, 12.0f, 1e-5);
    bowl->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(bowl->transform().localPosition.x, -5.0f, 1e-5);
    EXPECT_EQ(GameObject::Find("house/bowl"), bowl);
    EXPECT_EQ(root->transform().Find("bowl"), &bowl->transform());
    // A hidden object of the same name does not hide an active one behind it; "*" is any active child.
    GameObject* hidden = GameObject::Create("bowl", root);
    // Placed ahead of the active bowl, so a search that stopped at the first match by name would
    // return the hidden one.
    hidden->transform().SetAsFirstSibling();
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("house/bowl"), bowl);
    EXPECT_EQ(GameObject::Find("house/*"), bowl);
    EXPECT_EQ(root->FindChild("bowl"), hidden) << "a child by path finds hidden ones too";
    bowl->SetActive(false);
    EXPECT_EQ(GameObject::Find("house/*"), nullptr);
    bowl->SetActive(true);
    Object::DestroyImmediate(hidden);
    // The local x was -5 under the parent; to stay at world 0 it has to be worked out anew.
    bowl->SetParent(nullptr);  // world position stays
    EXPECT_NEAR(bowl->transform().position().x, 0.0f, 1e-5);
    // A turn of 90 degrees about y carries forward from +z to +x.
    bowl->transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(bowl->transform().forward().x, 1.0f, 1e-5);
    EXPECT_NEAR(bowl->transform().localEulerAngles().y, 90.0f, 1e-3);
}

// World values are kept between reads; whatever changes above or at an object (a field written, a
// parent swapped) shows in its next read, exactly as a product of the local matrices gives it, in a settled
// pass after the change as well as outside one.
TEST_F(CoreTest, KeptWorldValuesFollowEveryChangeAbove) {
    GameObject* house = GameObject::Create("house");
    GameObject* room = GameObject::Create("room", house);
    GameObject* bowl = GameObject::Create("bowl", room);
    GameObject* shelf = GameObject::Create("shelf");
    shelf->transform().localPosition = {0, 3, 0};
    shelf->transform().localRotation = Transform::EulerToQuat({0, 0, 45});
    bowl->transform().localPosition = {1, 0, 0};
    // Works out the world values from the local fields alone, without any kept value, and compares
    // them with what the transform returns. The comparisons are exact, so the multiplications have
    // to be done in the same order as the engine does them; a regrouped product could differ in
    // the last bits.
    auto expectMatches = [&](const char* after) {
        glm::mat4 world(1.0f);
        glm::quat rotation(1, 0, 0, 0);
        glm::vec3 scale(1.0f);
        std::vector<Transform*> chain;
        // Each ancestor is inserted at the front, so the chain runs from the root down to the
        // bowl, the order in which the matrices are multiplied.
        for (GameObject* g = bowl; g; g = g->parent()) chain.insert(chain.begin(), &g->transform());
        glm::mat4 above(1.0f);
        for (Transform* t : chain) {
            // Left holding the product of everything above the bowl once the loop ends. The
            // expected position is this matrix applied to the local position, which need not round
            // exactly like the last column of the full product.
            above = world;
            world = world * t->localMatrix();
            rotation = rotation * t->localRotation;
            scale = scale * t->localScale;
        }
        Transform& t = bowl->transform();
        EXPECT_EQ(t.localToWorldMatrix(), world) << after;
        EXPECT_EQ(t.position(), glm::vec3(above * glm::vec4(t.localPosition, 1.0f))) << after;
        EXPECT_EQ(t.rotation(), rotation) << after;
        EXPECT_EQ(t.lossyScale(), scale) << after;
        glm::vec3 position, lossy;
        glm::quat turned;
        // The combined read must agree with the three separate ones, so that callers may use
        // either.
        t.GetWorldPose(position, turned, lossy);
        EXPECT_TRUE(position == t.position() && turned == t.rotation() && lossy == t.lossyScale()) << after;
    };
    // The entries build on one another, so their order matters. The old parent moves while the
    // bowl is elsewhere, and that move counts again once the bowl returns to it. The entry with
    // -0.0f writes a value that compares equal to 0.0f, a change that == alone would not notice.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing yet", [] {}},
        {"the top moved", [&] { house->transform().localPosition = {10, 0, 0}; }},
        {"the middle turned", [&] { room->transform().localRotation = Transform::EulerToQuat({0, 90, 0}); }},
        {"the top grew on one axis", [&] { house->transform().localScale.y = 2; }},
        {"the object itself moved", [&] { bowl->transform().localPosition.z += 1; }},
        {"the middle moved a sign of zero", [&] { room->transform().localPosition = {-0.0f, 0, 0}; }},
        {"a new parent", [&] { bowl->SetParent(shelf, false); }},
        {"the old parent moved (no effect)", [&] { room->transform().localPosition = {5, 5, 5}; }},
        {"the new parent turned", [&] { shelf->transform().Rotate({0, 30, 0}); }},
        {"the middle went under the shelf", [&] {
             bowl->SetParent(room, false);
             room->SetParent(shelf, false);
         }},
        {"no parent", [&] { bowl->SetParent(nullptr, false); }},
    };
    for (auto& [after, change] : changes) {
        {
            // Reads the values within a pass that ends with this block, before the change is made;
            // the next pass has to look at the transforms again.
            Transform::Settled pass;  // what one settled pass checked must not hide the change after it
            expectMatches("before the change");
        }
        change();
        {
            Transform::Settled pass;
            expectMatches(after);
            expectMatches(after);  // within the pass, from what it checked
        }
        expectMatches(after);
        expectMatches(after);  // a second read, from what was kept
    }
}

// A long frame runs every fixed step it covers when asked to (headless simulations); otherwise a few.
TEST_F(CoreTest, FixedStepsOfALongFrameRunAllWhenUnlimited) {
    int steps = 0;
    // The hook counts fixed steps through a reference to a local variable, so it must be removed
    // before the test returns.
    int hook = FrameLoop::AddHook(FrameLoop::Phase::FixedStep, [&] { ++steps; });
    FrameLoop::Step(1.0f);
    EXPECT_EQ(steps, 8) << "a stalled window drops steps past the limit";
    steps = 0;
    // Zero means no limit, not no steps.
    FrameLoop::SetMaxFixedStepsPerFrame(0);
    // Ten frames of one second each. The tolerance of one step allows for a remainder not yet run;
    // it also shows that the steps dropped from the earlier long frame are not made up here.
    for (int i = 0; i < 10; ++i) FrameLoop::Step(1.0f);
    FrameLoop::RemoveHook(hook);
    EXPECT_NEAR(steps, 10.0 / Time::fixedDeltaTime(), 1.0) << "every step of ten seconds";
    FrameLoop::Reset();
    steps = 0;
    hook = FrameLoop::AddHook(FrameLoop::Phase::FixedStep, [&] { ++steps; });
    FrameLoop::Step(1.0f);
    FrameLoop::RemoveHook(hook);
    EXPECT_EQ(steps, 8) << "a reset restores the limit";
}

// Writes its progress into the caller's variable: 1 before the wait, 2 after it and 3 a frame
// later. The variable is held by reference and must outlive the routine.
Routine CountTo(int& counter, float wait) {
    counter = 1;
    co_await WaitSeconds{wait};
    counter = 2;
    co_await NextFrame{};
    counter = 3;
}

// Waits for the whole inner routine, both of its pauses included, before it sets the flag.
Routine Outer(int& counter, bool& after) {
    co_await CountTo(counter, 0.1f);
    after = true;
}

TEST_F(CoreTest, RoutinesWaitAndNest) {
    GameObject* g = GameObject::Create("g");
    auto* r = g->AddComponent<Recorder>();
    int counter = 0;
    bool after = false;
    r->StartRoutine(Outer(counter, after));
    EXPECT_EQ(counter, 1);  // runs at once up to its first wait
    // Five frames are about 0.083 s, short of the 0.1 s wait.
    FrameLoop::RunFrames(5);
    EXPECT_EQ(counter, 1);
    // Six frames should add up to 0.1 s, but rounding can put the sum just below it, so the test
    // steps until the counter moves and gives up after ten frames.
    int frames = 0;
    while (counter == 1 && frames++ < 10) FrameLoop::Step(1 / 60.f);
    EXPECT_EQ(counter, 2);
    EXPECT_GE(Time::time(), 0.1 - 1e-6);
    FrameLoop::Step(1 / 60.f);
    EXPECT_EQ(counter, 3);
    EXPECT_TRUE(after);  // the outer routine goes on as soon as the inner one ends
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(CoreTest, RoutineStopsWithItsOwner) {
    GameObject* g = GameObject::Create("g");
    auto* r = g->AddComponent<Recorder>();
    int counter = 0;
    r->StartRoutine(CountTo(counter, 0.05f));
    g->SetActive(false);
    // Ten frames are about 0.17 s, well past the 0.05 s wait. The counter stays at 1 because
    // switching the owner off ended the routine, which is also gone from the scheduler.
    FrameLoop::RunFrames(10);
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(CoreTest, ScenesLoadSingleAdditiveAndAsync) {
    // The order of this list gives the scene numbers used below: 0 is Title and 1 is House.
    SceneManager::SetBuildList({"Title", "House", "Games"});
    SceneManager::RegisterBuilder(
        "Title", [](Scene& s) { GameObject::CreateIn(s, "title")->AddComponent<Recorder>(); });
    SceneManager::RegisterBuilder("House", [](Scene& s) { GameObject::CreateIn(s, "house"); });
    SceneManager::RegisterBuilder("Games", [](Scene& s) { GameObject::CreateIn(s, "games"); });
    ASSERT_NE(SceneManager::LoadScene(0), nullptr);
    EXPECT_NE(GameObject::Find("title"), nullptr);
    auto op = SceneManager::LoadSceneAsync(1);
    // Holds the finished load back: progress stops at 0.9 and isDone stays false for as many
    // frames as the flag is off. Once it is on, a single step activates the scene and calls
    // completed.
    op->allowSceneActivation = false;
    FrameLoop::RunFrames(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    bool completed = false;
    op->completed = [&](AsyncOperation&) { completed = true; };
    op->allowSceneActivation = true;
    FrameLoop::Step(1 / 60.f);
    EXPECT_TRUE(op->isDone && completed);
    EXPECT_EQ(GameObject::Find("title"), nullptr);
    // Title's recorder was destroyed, since a single load replaces the scenes that were there.
    EXPECT_EQ(g_events.back(), "r:OnDestroy");
    // An additive load leaves House in place and still the active scene.
    SceneManager::LoadScene("Games", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "House");
    SceneManager::UnloadScene("Games");
    EXPECT_EQ(GameObject::Find("games"), nullptr);
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
}

class Service : public GameSingleton<Service> {};

TEST_F(CoreTest, GameSingletonSurvivesSceneLoads) {
    SceneManager::RegisterBuilder("A", [](Scene&) {});
    SceneManager::LoadScene("A");
    // The first call makes the instance, on an object named after the class in square brackets.
    Service* s = Service::getInstance();
    EXPECT_EQ(s->name(), "[Service]");
    SceneManager::LoadScene("A");
    EXPECT_EQ(Service::getInstance(), s);
}

TEST_F(CoreTest, PausedFramesStandStill) {
    FrameLoop::Step(0.5f);
    FrameLoop::SetPaused(true);
    // A paused step adds to neither clock. Game time is 0.5 + 0.5 * 2 = 1.5 after the last step,
    // while unscaled time is 0.5 + 0.5 = 1.0.
    FrameLoop::Step(0.5f);
    EXPECT_DOUBLE_EQ(Time::time(), 0.5);
    FrameLoop::SetPaused(false);
    Time::SetTimeScale(2);
    FrameLoop::Step(0.5f);
    EXPECT_DOUBLE_EQ(Time::time(), 1.5);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 1.0);
}

TEST(WallClockTest, ParsesBothFormsAndRejectsOthers) {
    auto t = DateTime::Parse("2024-03-07 18:05:09");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ToString(), "2024-03-07 18:05:09");
    auto m = DateTime::Parse("2024-03-07 18:05");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->second, 0);
    // The date must exist, its fields must be padded with zeros, and a space must part date from
    // time.
    for (const char* bad : {"", "2024-02-30 10:00:00", "2024-3-7 18:05:09", "garbage", "2024-03-07T18:05:09"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    // 2024 is a leap year, so a minute past 23:59:30 on 28 February is the 29th. The next line
    // carries over a year's end.
    EXPECT_EQ(DateTime::Parse("2024-02-28 23:59:30")->AddSeconds(60).ToString(), "2024-02-29 00:00:30");
    EXPECT_EQ(DateTime::Parse("2024-12-31 23:00:00")->AddSeconds(7200).ToShortDateString(), "2025-01-01");
}

TEST(WallClockTest, InjectedClockAdvancesWithGameTime) {
    FrameLoop::Reset();
    WallClock::SetInjected(*DateTime::Parse("2026-12-22 10:00:00"));
    // 5400 frames of 1/60 s are 90 s, so the injected time moves on by a minute and a half.
    FrameLoop::RunFrames(60 * 90);
    EXPECT_EQ(WallClock::Now().ToString(), "2026-12-22 10:01:30");
    WallClock::UseSystemClock();
    FrameLoop::Reset();
}

TEST(RandomTest, RangesHonourTheirBounds) {
    // A fixed seed makes the draws the same on each run, so the rare hit on the upper bound below
    // does not come and go.
    Random::Seed(7);
    bool sawFour = false, sawFive = false, sawTop = false;
    for (int i = 0; i < 20000; ++i) {
        // The integer range leaves out its upper bound, so 6 must not appear, while the float
        // range includes its own.
        int v = Random::Range(4, 6);
        ASSERT_TRUE(v == 4 || v == 5);
        sawFour |= v == 4;
        sawFive |= v == 5;
        float f = Random::Range(0.0f, 1.0f);
        ASSERT_TRUE(f >= 0 && f <= 1);
    }
    // Stops at the first draw exactly equal to 90, within three million tries.
    for (int i = 0; i < 3'000'000 && !sawTop; ++i) sawTop = Random::Range(0.0f, 90.0f) == 90.0f;
    EXPECT_TRUE(sawFour && sawFive && sawTop);
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
