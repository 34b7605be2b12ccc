// The house's tap objects and the food bowl through the real executable.
#include "ScriptRun.h"

namespace {

using scriptrun::ScriptRun;
namespace fs = std::filesystem;

using HouseObjectsRun = ScriptRun;

TEST_F(HouseObjectsRun, TappingTheCabinetMakesTheCatJumpUpAndPayACoin) {
    nlohmann::json after = Play("cabinet-jump.txt");
    // The lookups below need an object, so anything else ends the test here.
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(after["mustTriggerJumpCabinet"], 2) << "one of the three sure jumps is used";
    EXPECT_EQ(after["coin"], 1) << "the coin that sprang from the cat on its way down";
    EXPECT_TRUE(fs::exists(dir / "cabinet-cat-on-top.png"));
    std::string analytics = scriptrun::ReadFile(dir / "analytics.jsonl");
    EXPECT_NE(analytics.find("\"event\":\"10240\""), std::string::npos) << "the cabinet tap is counted";
}

// Out in the garden and on the beach: each object answers its tap (counted by its analytics event).
TEST_F(HouseObjectsRun, TheGardenAndBeachObjectsAnswerTheirTaps) {
    nlohmann::json after = Play("garden-taps.txt");
    ASSERT_TRUE(after.is_object());
    std::string analytics = scriptrun::ReadFile(dir / "analytics.jsonl");
    // The code is searched for with its closing quote, so a longer code that merely begins with
    // the same digits cannot match.
    for (const char* event : {"20120", "10200", "20130", "10210"})  // balloon, palm, sandcastle, crab
        EXPECT_NE(analytics.find("\"event\":\"" + std::string(event) + "\""), std::string::npos) << event;
    EXPECT_TRUE(fs::exists(dir / "garden-objects.png"));
    // 丢失 means "lost" or "missing"; the run's log must not contain it.
    EXPECT_EQ(log.find("丢失"), std::string::npos) << log;
}

TEST_F(HouseObjectsRun, ATapOnTheWardrobeOpensDressUpOnceThePlayerIsBackFromAnArcadeGame) {
    // Starting at -1 makes the assertion below fail unless Shell sets the status to 0.
    int status = -1;
    // The flag has to be in the store before Play; it stands in for having come home from an
    // arcade game.
    Shell(scriptrun::Quote(PURRHAVEN_EXE) + " prefs set save_player_data " +
              scriptrun::Quote("{\"showBuyCat\":true}") + Prefs(),
          status);
    ASSERT_EQ(status, 0);
    nlohmann::json after = Play("wardrobe-dress.txt");
    ASSERT_TRUE(after.is_object());
    EXPECT_NE(scriptrun::ReadFile(dir / "analytics.jsonl").find("\"event\":\"10440\""), std::string::npos)
        << "dress-up entered through the wardrobe";
    EXPECT_TRUE(fs::exists(dir / "wardrobe-dress.png"));
}

TEST_F(HouseObjectsRun, AHungryCatOnTheFoodBowlEatsItPieceByPieceAndTheBowlRefills) {
    Start("2026-12-22 10:00:00");
    EditRecord([](nlohmann::json& record) {
        auto& cat = record["catData"]["1"];
        cat["Hatching"] = false;
        // The order is drink, eat, toilet, sleep, bathe: at 800 the cat is not thirsty, at 100 it
        // is hungry.
        cat["EagerValues"] = {800, 100, 100, 100, 100};
        cat["lastEagerDt"] = "2026-12-22 10:00";
        record["itemData"]["215"] = {{"itemId", 215}, {"itemType", 0}, {"unpack", true}};
        record["firshDrink"] = false;
    });
    nlohmann::json after = Play("food-eat.txt");
    ASSERT_TRUE(after.is_object());
    // Index 1 is the eat level, set to 100 above, so passing means a rise of more than 200.
    EXPECT_GT(after["catData"]["1"]["EagerValues"][1].get<int>(), 300) << "the cat ate";
    // The first fill, then pieces one by one in order, then the refill when the cat is done.
    size_t filled = log.find("food bowl refilled with ");
    ASSERT_NE(filled, std::string::npos) << log;
    size_t at = filled;
    // 24 is the length of the searched phrase, so the name runs from just after it to the line's
    // end.
    std::string food = log.substr(filled + 24, log.find('\n', filled) - filled - 24);
    // Each search starts at the previous find, which enforces the order. The first number not
    // found ends the loop: with pieces 1 to 3 logged, it stops at 4, the least that passes.
    for (int piece = 1;; ++piece) {
        size_t next = log.find("food " + food + ": piece " + std::to_string(piece) + " of ", at);
        if (next == std::string::npos) {
            EXPECT_GE(piece, 4) << "every piece of " << food << " went: " << log;
            break;
        }
        at = next;
    }
    // Searching from the last piece found keeps the first fill from counting as the refill.
    EXPECT_NE(log.find("food bowl refilled with ", at), std::string::npos)
        << "refilled after the meal: " << log;
}

}  // namespace
