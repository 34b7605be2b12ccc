// The care activities played through the real executable by the scripts in scripts/, each started
// with the options on its first line ("# args: ...") and a store of the test's own.
#include "ScriptRun.h"
#include "engine/core/WallClock.h"

namespace {

using scriptrun::fs::exists;

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class CareRun : public scriptrun::ScriptRun {
protected:
    // A house whose first cat is out of its nest, with the care button shown and today's daily panel
    // already seen; `insects` is the insect activity's stored cool-down end.
    void PrepareHouse(std::optional<std::string> insects = std::nullopt) {
        Start("2026-12-22 10:00:00");
        EditRecord([&](nlohmann::json& record) {
            record["catData"]["1"]["Hatching"] = false;
            record["showBuyCat"] = true;
            record["dateShowDailyPanel"] = "2026-12-22";
            if (insects) record["miniGameData"]["1"]["lastPlayDt"] = *insects;
        });
    }
    // Plays scripts/<name>; the record at the end, its log in `*out`.
    nlohmann::json Play(const std::string& name, std::string* out = nullptr) {
        nlohmann::json record = ScriptRun::Play(name);
        EXPECT_FALSE(record.is_discarded()) << log;
        if (out) *out = log;
        return record;
    }
    // Seconds from the moment the record says the game quit to the end of a cool-down.
    static int64_t RestAfterQuit(const nlohmann::json& record, int id) {
        auto end = engine::DateTime::Parse(
            record["miniGameData"][std::to_string(id)]["lastPlayDt"].get<std::string>());
        auto quit = engine::DateTime::Parse(record["offlineDate"].get<std::string>());
        EXPECT_TRUE(end && quit);
        return end && quit ? end->SecondsSince(*quit) : -1;
    }
};

TEST_F(CareRun, CatchingTheEightInsectsPaysTenOnceAndRestsTheEntryFifteenMinutes) {
    PrepareHouse();
    std::string log;
    auto after = Play("insect-catch.txt", &log);
    EXPECT_EQ(after["coin"], 10);
    EXPECT_EQ(Count(log, "care activity 1 starts"), 1) << "the press during the rest is refused";
    EXPECT_EQ(Count(log, "care activity 1 won"), 1);
    // The win came 2 s + 2 s of the script before the quit: 15 minutes from the win.
    int64_t rest = RestAfterQuit(after, 1);
    EXPECT_GE(rest, 15 * 60 - 5);
    EXPECT_LE(rest, 15 * 60 - 3);
    for (const char* shot : {"insect-catch-half.png", "insect-catch-success.png", "insect-catch-home.png"})
        EXPECT_TRUE(exists(dir / shot)) << shot;
    // The same press 16 minutes later starts it again.
    Play("insect-chooser-later.txt", &log);
    EXPECT_EQ(Count(log, "care activity 1 starts"), 1) << log;
}

TEST_F(CareRun, LeavingHalfWayAndComingBackPaysOnlyTheFinishedPlay) {
    PrepareHouse();
    std::string log;
    auto after = Play("insect-leave-halfway.txt", &log);
    EXPECT_EQ(Count(log, "care activity 1 starts"), 2);
    EXPECT_EQ(Count(log, "care activity 1 won"), 1);
    EXPECT_EQ(after["coin"], 10);
}

TEST_F(CareRun, AStoredRestThatIsWrongOpensWithinFifteenMinutes) {
    struct Case {
        const char* stored;
        bool opensAtOnce;
    };
    // Two days ahead (the clock was set back) rests 15 minutes at most; not a time rests not at all.
    for (Case c :
         {Case{"2026-12-24 10:00:00", false}, Case{"not a time", true}, Case{"2026-12-22 10:10:00", false}}) {
        SCOPED_TRACE(c.stored);
        PrepareHouse(std::string(c.stored));
        std::string log;
        auto after = Play("insect-chooser.txt", &log);
        EXPECT_EQ(Count(log, "care activity 1 starts"), c.opensAtOnce ? 1 : 0);
        auto stored = after["miniGameData"]["1"]["lastPlayDt"].get<std::string>();
        if (!c.opensAtOnce) {
            auto end = engine::DateTime::Parse(stored);
            ASSERT_TRUE(end) << stored;
            EXPECT_LE(end->SecondsSince(*engine::DateTime::Parse("2026-12-22 10:00:00")), 15 * 60 + 5);
        }
        Play("insect-chooser-later.txt", &log);
        EXPECT_EQ(Count(log, "care activity 1 starts"), 1) << log;
    }
}

TEST_F(CareRun, TheBathOfSevenStepsPaysTenOnce) {
    PrepareHouse();
    std::string log;
    auto after = Play("bath-wash.txt", &log);
    EXPECT_EQ(after["coin"], 10) << log;
    EXPECT_EQ(Count(log, "care activity 3 won"), 1);
    int64_t rest = RestAfterQuit(after, 3);
    EXPECT_GE(rest, 15 * 60 - 4);
    EXPECT_LE(rest, 15 * 60 - 2);
    for (const char* shot :
         {"bath-0-rubbish.png", "bath-2-foam.png", "bath-6-shaving.png", "bath-success.png", "bath-home.png"})
        EXPECT_TRUE(exists(dir / shot)) << shot;
}

// Esc in the teeth (2) and medical (0) close-ups does what their close button does: home to the
// chooser, whose entry starts the activity again (a close-up left open would take that tap).
TEST_F(CareRun, EscLeavesACloseUpForTheChooser) {
    for (auto [script, id] : {std::pair{"teeth-esc.txt", 2}, std::pair{"medical-esc.txt", 0}}) {
        PrepareHouse();
        std::string log;
        auto after = Play(script, &log);
        EXPECT_EQ(Count(log, "care activity " + std::to_string(id) + " starts"), 2) << script << "\n" << log;
        EXPECT_EQ(Count(log, "care activity " + std::to_string(id) + " won"), 0) << script;
    }
}

// Teeth brushing (2) and the medical check (0), played to the end from the chooser: ten coins once,
// the entry resting 15 minutes from the win and refusing the press on the way out. One script a test:
// each plays for a while.
class CareToTheEnd : public CareRun {
protected:
    void PlaysToTheEnd(const char* script, int id, std::vector<const char*> shots) {
        PrepareHouse();
        std::string log;
        auto after = Play(script, &log);
        std::string n = std::to_string(id);
        EXPECT_EQ(after["coin"], 10) << log;
        EXPECT_EQ(Count(log, "care activity " + n + " starts"), 1) << "the press during the rest is refused";
        EXPECT_EQ(Count(log, "care activity " + n + " won"), 1);
        int64_t rest = RestAfterQuit(after, id);
        EXPECT_GE(rest, 15 * 60 - 6);
        EXPECT_LE(rest, 15 * 60 - 1);
        for (const char* shot : shots) EXPECT_TRUE(exists(dir / shot)) << shot;
    }
    // Left half-way and played again: only the finished play pays and rests.
    void PaysOnlyTheFinishedPlay(const char* script, int id) {
        PrepareHouse();
        std::string log;
        auto after = Play(script, &log);
        std::string n = std::to_string(id);
        EXPECT_EQ(Count(log, "care activity " + n + " starts"), 2);
        EXPECT_EQ(Count(log, "care activity " + n + " won"), 1) << log;
        EXPECT_EQ(after["coin"], 10);
        EXPECT_FALSE(after["miniGameData"][n]["lastPlayDt"].get<std::string>().empty());
    }
};

TEST_F(CareToTheEnd, BrushingTheTeethPaysTenOnceAndRests) {
    PlaysToTheEnd("teeth-brush.txt", 2,
                  {"teeth-1-germs.png", "teeth-2-brushing.png", "teeth-4-wiping.png", "teeth-success.png"});
}

TEST_F(CareToTheEnd, TheMedicalCheckPaysTenOnceAndRests) {
    PlaysToTheEnd(
        "medical-check.txt", 0,
        {"medical-1-fever.png", "medical-3-heartbeat.png", "medical-7-finish.png", "medical-success.png"});
}

TEST_F(CareToTheEnd, LeavingTheTeethHalfWayPaysOnlyTheFinishedPlay) {
    PaysOnlyTheFinishedPlay("teeth-leave-halfway.txt", 2);
}

TEST_F(CareToTheEnd, LeavingTheMedicalCheckHalfWayPaysOnlyTheFinishedPlay) {
    PaysOnlyTheFinishedPlay("medical-leave-halfway.txt", 0);
}

}  // namespace
