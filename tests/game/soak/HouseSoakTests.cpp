/*
 * Plays the home scene for a simulated day under a random player and checks that the cats stay in
 * range and the heap stays flat. The scene is loaded once to set up a fresh record, the test then
 * edits and saves that shared record, and a second load builds the house from it. Injected pointer
 * events and frame steps drive everything after that, with the cats checked once per simulated
 * hour. The clock, log level, preference path and renderer belong to the whole process, so they
 * are set before the first load and undone at the end.
 */
#include <gtest/gtest.h>
#include <malloc.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "EngineWiring.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "game/cats/CatController.h"
#include "game/cats/GameManager.h"
#include "game/cats/RegisterCatComponents.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/home/RegisterHomeComponents.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer through a predefined macro and Clang through __has_feature;
// either way this one flag picks the heap counter below.
#define PURRHAVEN_HEAP_OF_THE_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test has its own nested #if, because a preprocessor without __has_feature could not
// parse the call on the same line as the defined check.
#define PURRHAVEN_HEAP_OF_THE_SANITIZER 1
#endif
#endif
#ifdef PURRHAVEN_HEAP_OF_THE_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

// The kernel lists sizes in pages, total first and resident second, so the first number is read
// only to get past it. With 4096-byte pages 500 resident pages give 2000 kB. If the file cannot be
// read the result is 0.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the program holds on the heap: allocated and not yet freed. Unlike the resident size it leaves
// out what the allocator keeps for itself (the sanitizer holds freed blocks back for a while).
long HeapInUseKilobytes() {
#ifdef PURRHAVEN_HEAP_OF_THE_SANITIZER
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    // Blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so large
    // allocations would be missed without the sum.
    struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

// Six hatched cats and every item unpacked, in a house run for a simulated day while a random player
// taps cats, bubbles and the floor and drags cats about.
TEST(HouseSoak, ADayOfSixCatsAndARandomPlayerStaysSound) {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/purrhaven-soak-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    fs::path dir = pattern;
    PreferenceStore::SetDefaultPath((dir / "prefs.sqlite3").string());
    // Starting at 08:00, 24 simulated hours end shortly after 08:00 on the next date, which the
    // last check looks for.
    WallClock::SetInjected(*DateTime::Parse("2026-12-22 08:00:00"));
    Random::Seed(11);
    auto oldLevel = Log::GetLevel();
    Log::SetLevel(LogLevel::Error);
    FrameLoop::Reset();
    RenderSystem::Init(RenderBackend::Null);
    RegisterHomeComponents();
    RegisterCatComponents();
    InstallSceneDocumentLoader();
    InputSystem::Install(false);
    ConnectPointerToInterfaceAndScene();

    PlayerDataManager::Reset();
    PlayerData& record = PlayerDataManager::playerData();
    {  // a first start tops the record up; then every cat is owned and out, every item unpacked
        ASSERT_TRUE(SceneManager::LoadScene("Home"));
        FrameLoop::Step(1 / 60.f);
        for (auto& [id, cat] : record.catData) {
            cat.unlock = true;
            cat.Hatching = false;
        }
        record.catNum = static_cast<int>(record.catData.size());
        for (int item : {201, 202, 203, 210, 214, 215, 216, 217, 220, 221, 230, 231, 232, 233, 234, 235, 250})
            record.itemData[item] = ItemSave{item, 0, true};
        PlayerDataManager::Save();
        ASSERT_TRUE(SceneManager::LoadScene("Home"));
        FrameLoop::Step(1 / 60.f);
    }
    GameManager* house = GameManager::getInstance();
    ASSERT_NE(house, nullptr);
    ASSERT_EQ(house->cats.size(), 6u);

    // The player draws from a generator of its own with a fixed seed, so random numbers used by
    // the game do not use up the player's.
    std::mt19937 player(5);
    auto chance = [&](int percent) { return static_cast<int>(player() % 100) < percent; };
    auto anyPoint = [&] { return glm::vec2(100.0f + player() % 1134, 100.0f + player() % 500); };
    // The index is a place in house->cats, while the object's name carries the cat's id, the first
    // half of the pair.
    auto catPath = [&](size_t index) { return "CatGenerateNode/Cat[ID:" + std::to_string(house->cats.at(index).first) + "]"; };

    const float frame = 1.0f;  // one-second frames between the player's actions keep a day to minutes
    const int framesPerHour = static_cast<int>(3600 / frame);
    long memoryAfterFirstHour = 0, residentAfterFirstHour = 0;
    int actions = 0;
    for (int hour = 0; hour < 24; ++hour) {
        for (int f = 0; f < framesPerHour; ++f) {
            // This makes 360 actions an hour and 8640 a day, hence the check for more than 8000 at
            // the end.
            if (f % 10 == 0) {  // every ten seconds the player does something
                ++actions;
                // Without a screen position picks 0 and 2 fall through to the last branch, which
                // taps a random point half of the time.
                auto cat = LocateOnScreen(catPath(player() % house->cats.size()));
                int pick = player() % 4;
                if (pick == 0 && cat) {
                    // The step in between puts press and release into different frames.
                    Input::InjectPress(*cat);
                    FrameLoop::Step(1 / 60.f);
                    Input::InjectRelease(*cat);
                } else if (pick == 1) {
                    auto bubble = LocateOnScreen(catPath(player() % house->cats.size()) + "/EagerCanvas/Bubble");
                    if (bubble) Input::InjectPress(*bubble), FrameLoop::Step(1 / 60.f), Input::InjectRelease(*bubble);
                } else if (pick == 2 && cat) {
                    glm::vec2 to = anyPoint();
                    Input::InjectPress(*cat);
                    // The drag takes 20 steps of a thirtieth of a second; s = 10 is halfway and s
                    // = 20 is exactly the point where the release follows.
                    for (int s = 1; s <= 20; ++s) {
                        FrameLoop::Step(1 / 30.f);
                        Input::InjectMove(*cat + (to - *cat) * (s / 20.0f));
                    }
                    Input::InjectRelease(to);
                } else if (chance(50)) {
                    glm::vec2 p = anyPoint();
                    Input::InjectPress(p);
                    FrameLoop::Step(1 / 60.f);
                    Input::InjectRelease(p);
                }
            }
            FrameLoop::Step(frame);
        }
        for (auto& [id, cat] : house->cats) {
            ASSERT_NE(cat, nullptr);
            const auto& levels = *cat->cat->EagerValues;
            for (size_t k = 0; k < levels.size(); ++k) {
                EXPECT_GE(levels[k], 0) << "cat " << id << " need " << k << " at hour " << hour;
                EXPECT_LE(levels[k], cat->catBase->MaxEagerValues[k]) << "cat " << id << " need " << k;
            }
            int state = static_cast<int>(cat->catState);
            EXPECT_TRUE(state >= 0 && state <= 6) << "cat " << id << " state " << state;
        }
        // The baseline waits for a full hour, so what loading and the first actions allocate
        // belongs to it and only later growth counts.
        if (hour == 0) {
            memoryAfterFirstHour = HeapInUseKilobytes();
            residentAfterFirstHour = ResidentKilobytes();
        }
    }
    // A baseline of 50000 kB lets the day end below 60000 kB. The resident size is only reported,
    // not checked.
    long memoryAtTheEnd = HeapInUseKilobytes();
    EXPECT_GT(actions, 8000);
    // Memory stays flat: the heap in use after a day is what the first hour settled at plus a little.
    EXPECT_LT(memoryAtTheEnd, memoryAfterFirstHour + memoryAfterFirstHour / 5)
        << memoryAfterFirstHour << " kB in use after an hour, " << memoryAtTheEnd
        << " kB after a day (resident " << residentAfterFirstHour << " kB, then " << ResidentKilobytes()
        << " kB)";
    EXPECT_EQ(WallClock::Now().ToString().substr(0, 10), "2026-12-23");

    FrameLoop::Reset();
    RenderSystem::Shutdown();
    PlayerDataManager::Reset();
    Log::SetLevel(oldLevel);
    WallClock::UseSystemClock();
    // The store is pointed away from the temporary directory before that directory is deleted.
    PreferenceStore::SetDefaultPath("");
    fs::remove_all(dir);
}

}  // namespace
