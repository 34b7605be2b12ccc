/*
 * Checks that the listing describing the data folder changes with every kind of edit, and that a
 * state can be remembered on disk as already checked. The first test changes the folder step by
 * step and compares listings. The second follows the order a user of the memory needs: take a
 * state, remember it once it is settled, and later ask whether a newly taken state is still the
 * one held.
 */
#include "AssetsTestFixture.h"
#include "engine/assets/DataState.h"

using namespace engine;
using namespace assets_test;

namespace {

using std::chrono::nanoseconds;

// Every kind of change to the data gives another state, a write that keeps the size included; looking
// twice at untouched data gives the same one.
TEST_F(AssetsTest, EveryChangeToTheDataGivesAnotherState) {
    Write("Prefabs/Coin.json", R"({"objects": [{"name": "Coin"}]})");
    Write("Sounds/Click.wav", "RIFF");
    const std::string before = DataState::Current().listing;
    EXPECT_EQ(DataState::Current().listing, before);
    EXPECT_NE(before.find("program "), std::string::npos) << "the program that checks is part of it";

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the same size written", [&] { Write("Prefabs/Coin.json", R"({"objects": [{"name": "Coix"}]})"); }},
        {"a file added", [&] { Write("Prefabs/Gem.json", "{}"); }},
        {"a file removed", [&] { Remove("Sounds/Click.wav"); }},
        {"another root", [&] { Resources::SetRoots({root_.string(), (root_ / "Prefabs").string()}); }},
    };
    // The changes pile up, so each listing is compared with the one just before it. Compared with
    // the first one, a later change that went unnoticed would still pass.
    std::string last = before;
    for (const auto& c : cases) {
        c.change();
        std::string now = DataState::Current().listing;
        EXPECT_NE(now, last) << c.what;
        last = now;
    }
}

TEST_F(AssetsTest, OnlyASettledPassingStateIsRememberedAndOnlyThatOneIsHeld) {
    Write("Scenes/Title.json", R"({"objects": []})");
    // Outside the data folder, which it would change.
    const std::filesystem::path file = root_.string() + "-memory/purrhaven/checked-data";
    CheckedDataMemory memory(file.string());
    DataState fresh = DataState::Current();
    EXPECT_FALSE(fresh.settled) << "written a moment ago";
    EXPECT_FALSE(memory.Remember(fresh));
    EXPECT_FALSE(memory.Holds(fresh));

    // With a required age of zero, even a file written just now counts as settled, so the test
    // need not wait.
    DataState settled = DataState::Current(nanoseconds(0));
    ASSERT_TRUE(settled.settled);
    ASSERT_TRUE(memory.Remember(settled));
    EXPECT_TRUE(memory.Holds(DataState::Current(nanoseconds(0))));

    Write("Scenes/Title.json", R"({"objects": [1]})");
    EXPECT_FALSE(memory.Holds(DataState::Current(nanoseconds(0))));
    EXPECT_FALSE(CheckedDataMemory((root_ / "nowhere").string()).Holds(settled));
    // Two levels up from checked-data is the whole folder ending in -memory, which lies beside the
    // root.
    std::filesystem::remove_all(file.parent_path().parent_path());
}

}  // namespace
