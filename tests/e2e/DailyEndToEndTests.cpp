// The daily reward through the real executable: the scripts played on successive days over one
// preference store, the record checked after each.
#include "ScriptRun.h"

namespace {

using scriptrun::ScriptRun;
namespace fs = std::filesystem;

class DailyRun : public ScriptRun {
protected:
    // "c" claimed, "o" open and waiting, "-" not yet open: one letter per day.
    static std::string Days(const nlohmann::json& save) {
        std::string s;
        // clicked is tested before canClick, so a claimed day reads as "c" whatever its canClick
        // says.
        for (const auto& d : save["dailyData"])
            s += d["clicked"].get<bool>() ? 'c' : d["canClick"].get<bool>() ? 'o' : '-';
        return s;
    }
    // The id becomes a string key that the record must already hold, since nlohmann's lookup on a
    // const object adds no missing entry.
    static bool DressOwned(const nlohmann::json& save, int id) {
        return save["dressData"][std::to_string(id)]["unlock"].get<bool>();
    }
};

TEST_F(DailyRun, ThreeDaysClaimThreeSlotsAndASecondStartTheSameDayChangesNothing) {
    BackFromAnArcadeGame();
    nlohmann::json day1 = Play("daily-day1.txt");
    ASSERT_TRUE(day1.is_object());
    EXPECT_EQ(Days(day1), "c------");
    EXPECT_EQ(day1["coin"], 50);
    EXPECT_FALSE(DressOwned(day1, 304));

    nlohmann::json day2 = Play("daily-day2.txt");
    EXPECT_EQ(Days(day2), "cc-----");
    EXPECT_EQ(day2["coin"], 50) << "a hat pays no coins";
    EXPECT_TRUE(DressOwned(day2, 304)) << "the Christmas hat of day 2";

    nlohmann::json day3 = Play("daily-day3.txt");
    EXPECT_EQ(Days(day3), "ccc----");
    // 50 from day 1, nothing for the hat of day 2, and 100 from day 3.
    EXPECT_EQ(day3["coin"], 150);
    EXPECT_EQ(day3["dailyData"][2]["canClickDate"], "2026-12-24");

    nlohmann::json again = Play("daily-same-day.txt");
    // The whole array is compared, so a second start that moved a stored date fails here just like
    // one that reopened a slot.
    EXPECT_EQ(again["dailyData"], day3["dailyData"]);
    EXPECT_EQ(again["coin"], 150);
    EXPECT_EQ(log.find("丢失"), std::string::npos) << "every picture is there";
}

TEST_F(DailyRun, TwoClaimsTappedATenthApartPayEachOnce) {
    BackFromAnArcadeGame();
    Play("daily-day1.txt");
    // Day 2 is left open here so that the next script has two slots to claim, not one.
    nlohmann::json skipped = Start("2026-12-23 09:00:00");
    EXPECT_EQ(Days(skipped), "co-----") << "a start without a claim still opens the day";
    nlohmann::json both = Play("daily-two-claims.txt");
    EXPECT_EQ(Days(both), "ccc----");
    EXPECT_EQ(both["coin"], 150) << "50 from day 1 and the 100 of day 3, once";
    // The coins cannot show the claim of day 2, which pays a hat; paying day 3 twice would have
    // made them 250.
    EXPECT_TRUE(DressOwned(both, 304));
    EXPECT_TRUE(fs::exists(dir / "daily-two-claims-present.png"));
}

}  // namespace
