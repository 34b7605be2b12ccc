/*
 * Tests how the player record becomes JSON text and back, and how PlayerDataManager loads, counts,
 * backs up and saves it in the preference store. PlayerData alone is tested first, on texts passed
 * straight to its parser; the later tests put a text under the save key and call Restart, which
 * loads it as a new start of the game would. The fixture's clock stands at 2024-03-07 18:05:09
 * until a test moves it, which is why backup keys can be written out in full. Loading has effects
 * of its own: it raises the counters, pads short lists and writes the record back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "SaveTestFixture.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/PlayerDataManager.h"

using engine::DateTime;
using engine::LogLevel;
using engine::WallClock;

namespace {

// One entry as a new record writes it. FreshRecordText repeats it four times, the default length
// of the list.
const std::string kFreshTinyGame = R"({"level":1,"highScore":0,"passCount":0,"playCount":0,"teach":false})";

// The exact text of a new record, in which member order and defaults both count. A field added to
// PlayerData or a changed default has to be entered here too. Note the two kinds of unset text:
// date is written as "" and dateShowDailyPanel as null.
std::string FreshRecordText() {
    return R"({"date":"","offlineDate":"","gameDay":0,"openCount":0,"sound":true,"music":true,"vibrate":true,)"
           R"("showPlayGame":false,"showBuyCat":false,"firshDrink":true,"dateShowDailyPanel":null,)"
           R"("mustTriggerJumpCabinet":3,"coin":0,"catNum":0,"catData":{},"itemData":{},"dressData":{},)"
           R"("decorateData":{},"miniGameData":{},"dailyData":[],"waterPark":{"currentLevel":0,)"
           R"("propsUnlockLevel":[6,9,11],"propsUnlockHint":[0,0,0],"firstEnterLevel":[1,1,1],)"
           R"("propsNum":[3,3,3],"firstEnterWP":true},"tinyGameDatas":[)" +
           kFreshTinyGame + "," + kFreshTinyGame + "," + kFreshTinyGame + "," + kFreshTinyGame + "]}";
}

// Binary mode keeps line ends as stored, so the comparison is byte for byte. A file that cannot be
// opened reads as an empty text.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using SaveDataTest = SaveTestFixture;

TEST_F(SaveDataTest, AFreshRecordIsWrittenInDeclarationOrderWithNullForUnsetTexts) {
    EXPECT_EQ(PlayerData{}.ToString(), FreshRecordText());

    // One fresh entry of each map and list: member order and null/empty forms of the nested records.
    PlayerData data;
    // The map key and the Id inside the entry are independent: the entry is written under "7"
    // while its Id stays 0. Code that adds a cat has to set both.
    data.catData[7] = CatSave{};
    data.itemData[12] = ItemSave{};
    data.dressData[3] = DressSave{};
    // A negative key must survive being turned into a member name.
    data.decorateData[-2] = DecorateSave{};
    data.miniGameData[0] = MiniGameSave{};
    data.dailyData.resize(1);
    // The ordered variant keeps members as they stand in the text. The plain json type sorts them
    // by name, and the dumps below would no longer show the written order.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(data.ToString());
    EXPECT_EQ(json["catData"].dump(),
              R"({"7":{"Id":0,"growState":0,"unlock":false,"sleepItemId":0,"startSleepDt":"","sleepTime":0,)"
              R"("Sleeping":false,"startHatchDt":"","Hatching":false,"HatchTime":0,"EagerValues":null,)"
              R"("lastEagerDt":"","hatId":-1,"glassesId":-1,"backpackId":-1}})");
    EXPECT_EQ(json["itemData"].dump(), R"({"12":{"itemId":0,"itemType":0,"unpack":false}})");
    EXPECT_EQ(json["dressData"].dump(), R"({"3":{"dressId":0,"unlock":false}})");
    EXPECT_EQ(json["decorateData"].dump(), R"({"-2":{"decorateId":0,"decorateIndex":0,"lockState":null}})");
    EXPECT_EQ(json["miniGameData"].dump(), R"({"0":{"miniGameId":0,"lastPlayDt":null}})");
    EXPECT_EQ(json["dailyData"].dump(), R"([{"clicked":false,"canClick":false,"canClickDate":null}])");
}

TEST_F(SaveDataTest, AFilledRecordReadsBackAsWritten) {
    PlayerData data;
    data.date = "2024-03-07";
    data.coin = 1234;
    data.dateShowDailyPanel = "";  // empty, not unset
    CatSave& cat = data.catData[7];
    cat.Id = 7;
    cat.unlock = true;
    cat.EagerValues = std::vector<int32_t>{10, 20, 30, 40, 50};
    cat.startHatchDt = "2024-03-07 18:05:09";
    cat.hatId = 4;
    // Optional lists are given values here; the fresh record covers the case where they are null.
    data.decorateData[2].lockState = std::vector<bool>{false, true, true};
    data.miniGameData[3].lastPlayDt = "2024-03-07 18:20:09";
    data.dailyData.resize(7);
    data.dailyData[0].canClickDate = "2024-03-07";
    data.waterPark.propsNum = {0, 5, 1};
    data.tinyGameDatas[2].highScore = 99;
    // The text is taken once and compared again after the round trip.
    const std::string text = data.ToString();
    EXPECT_NE(text.find(R"("catData":{"7":{"Id":7,)"), std::string::npos);
    EXPECT_NE(text.find(R"("dateShowDailyPanel":"",)"), std::string::npos);

    SaveParseReport report;
    std::optional<PlayerData> back = PlayerData::TryParse(text, report);
    ASSERT_TRUE(back);
    EXPECT_TRUE(report.warnings.empty());
    // Comparing the two texts checks all written fields at once. The single checks below confirm
    // that optional and nested values arrive in the right members.
    EXPECT_EQ(back->ToString(), text);
    ASSERT_EQ(back->catData.count(7), 1u);
    EXPECT_EQ(back->catData.at(7).EagerValues, (std::vector<int32_t>{10, 20, 30, 40, 50}));
    // An empty text has to come back as a present value. Turning it into unset would lose the
    // difference between "" and null.
    EXPECT_EQ(back->dateShowDailyPanel, std::optional<std::string>(""));
    EXPECT_EQ(back->decorateData.at(2).lockState, (std::vector<bool>{false, true, true}));
}

TEST_F(SaveDataTest, TextsAreEscapedAndAlwaysWrittenAsUtf8) {
    PlayerData data;
    // The space after \x01 is needed: a hex escape takes every hex digit that follows, so it would
    // swallow the "e" of "end".
    data.date = "小白 \"quoted\" back\\slash\n\t\x01 end";
    // \xff cannot occur in UTF-8, \xc3 opens a two-byte sequence that the space breaks off, and
    // \xed\xa0\x80 encodes a surrogate, which UTF-8 forbids.
    data.offlineDate = "bad \xff\xc3 byte \xed\xa0\x80 surrogate";
    const std::string text = data.ToString();
    EXPECT_EQ(text.find('\n'), std::string::npos);      // compact: one line
    nlohmann::json json = nlohmann::json::parse(text);  // valid JSON and valid UTF-8
    EXPECT_EQ(json["date"], data.date);
    EXPECT_EQ(PlayerData::Parse(text).date, data.date);
    // Each bad byte becomes one U+FFFD: two for the first pair and three for the surrogate. The
    // text around them is unchanged.
    EXPECT_EQ(json["offlineDate"].get<std::string>(), "bad \uFFFD\uFFFD byte \uFFFD\uFFFD\uFFFD surrogate");
}

TEST_F(SaveDataTest, ValuesInTheTextReplaceDefaultsWholesale) {
    const std::string text = R"({"coin":5,"unknownField":{"x":1},"waterPark":{"propsNum":[0,5,1]},)"
                             R"("tinyGameDatas":[{"level":4},{"level":5},{"level":6},{"level":7}],)"
                             R"("catData":{"7":{"Id":7,"unlock":true},"12":{"Id":12}}})";
    // The unknown member is skipped without harm to the others.
    PlayerData data = PlayerData::Parse(text);
    EXPECT_EQ(data.coin, 5);
    EXPECT_EQ(data.waterPark.propsNum, (std::vector<int32_t>{0, 5, 1}));
    // Absent members of a present nested record keep their own defaults.
    EXPECT_EQ(data.waterPark.propsUnlockLevel, (std::array<int32_t, 3>{6, 9, 11}));
    EXPECT_TRUE(data.waterPark.firstEnterWP);
    ASSERT_EQ(data.tinyGameDatas.size(), 4u);
    // The fourth level is 7, so the list holds the stored entries and not defaults followed by
    // them; the members missing in each entry take their own defaults.
    EXPECT_EQ(data.tinyGameDatas[3].level, 7);
    EXPECT_EQ(data.tinyGameDatas[3].highScore, 0);
    ASSERT_EQ(data.catData.size(), 2u);
    EXPECT_TRUE(data.catData.at(7).unlock);
    EXPECT_EQ(data.catData.at(12).hatId, -1);
    // Absent members of the root keep theirs.
    EXPECT_TRUE(data.sound);
    EXPECT_EQ(data.mustTriggerJumpCabinet, 3);

    // A shorter list stays shorter: it is not padded back to the default length.
    EXPECT_EQ(PlayerData::Parse(R"({"tinyGameDatas":[{"level":2}]})").tinyGameDatas.size(), 1u);
    // An empty list stays empty as well. Growing lists back to their default length happens when
    // PlayerDataManager loads the record, not in the parser.
    EXPECT_TRUE(PlayerData::Parse(R"({"waterPark":{"propsNum":[]}})").waterPark.propsNum.empty());
    // A record without waterPark gets a fresh one, and one without tinyGameDatas four fresh entries.
    EXPECT_EQ(PlayerData::Parse("{}").ToString(), FreshRecordText());
}

TEST_F(SaveDataTest, LastEagerDtKeepsWholeMinutesOnly) {
    PlayerData data;
    // 59 seconds show that the time is cut and not rounded: rounding would give 18:06.
    data.catData[1].lastEagerDt = "2024-03-07 18:05:59";
    const std::string text = data.ToString();
    EXPECT_NE(text.find(R"("lastEagerDt":"2024-03-07 18:05",)"), std::string::npos);
    PlayerData back = PlayerData::Parse(text);
    // The shortened text must still be readable as a time, with the missing seconds taken as zero.
    std::optional<DateTime> time = DateTime::Parse(back.catData.at(1).lastEagerDt);
    ASSERT_TRUE(time);
    EXPECT_EQ(*time, *DateTime::Parse("2024-03-07 18:05:00"));

    // A text stored with seconds by an older build is cut on reading too; other texts stay as they are.
    EXPECT_EQ(PlayerData::Parse(R"({"catData":{"1":{"lastEagerDt":"2024-03-07 18:05:59"}}})")
                  .catData.at(1)
                  .lastEagerDt,
              "2024-03-07 18:05");
    // The cut must not trip over a text shorter than a date with minutes.
    EXPECT_EQ(PlayerData::Parse(R"({"catData":{"1":{"lastEagerDt":""}}})").catData.at(1).lastEagerDt, "");
}

TEST_F(SaveDataTest, AFieldOfTheWrongTypeKeepsItsDefaultAndTheRestLoads) {
    struct Case {
        // The stored text, with one faulty value in each case.
        const char* text;
        // The start of the one expected warning: the path to the faulty field, with map keys and
        // nested members joined by dots.
        const char* warningNames;
        // Looks at the faulty field's default and, in most cases, at a neighbour that must have
        // loaded.
        std::function<void(const PlayerData&)> check;
    };
    const std::vector<Case> cases = {
        {R"({"coin":"lots","catNum":2})", "coin",
         [](const PlayerData& d) {
             EXPECT_EQ(d.coin, 0);
             EXPECT_EQ(d.catNum, 2);
         }},
        {R"({"coin":3000000000,"catNum":2})", "coin",
         [](const PlayerData& d) {
             // 3000000000 is above 2147483647. Narrowed to 32 bits it would usually turn into
             // -1294967296, so it is refused like a wrong type.
             EXPECT_EQ(d.coin, 0);
             EXPECT_EQ(d.catNum, 2);
         }},
        {R"({"coin":1.5,"catNum":2})", "coin", [](const PlayerData& d) { EXPECT_EQ(d.coin, 0); }},
        {R"({"sound":0,"music":false})", "sound",
         [](const PlayerData& d) {
             // The number 0 is not accepted as false; the default true shows that it was not
             // converted.
             EXPECT_TRUE(d.sound);
             EXPECT_FALSE(d.music);
         }},
        {R"({"date":null,"coin":4})", "date",
         [](const PlayerData& d) {
             // null is a wrong type for a plain text, although it is the normal unset form of an
             // optional one.
             EXPECT_EQ(d.date, "");
             EXPECT_EQ(d.coin, 4);
         }},
        {R"({"dateShowDailyPanel":7})", "dateShowDailyPanel",
         [](const PlayerData& d) { EXPECT_FALSE(d.dateShowDailyPanel); }},
        {R"({"waterPark":[1],"coin":4})", "waterPark",
         [](const PlayerData& d) {
             EXPECT_EQ(d.waterPark.propsNum.size(), 3u);
             EXPECT_EQ(d.coin, 4);
         }},
        {R"({"waterPark":{"propsUnlockLevel":[1,2],"currentLevel":8}})", "waterPark.propsUnlockLevel",
         [](const PlayerData& d) {
             // This list has a fixed length of three. Two values are refused together instead of
             // being filled up, while currentLevel beside them still loads.
             EXPECT_EQ(d.waterPark.propsUnlockLevel, (std::array<int32_t, 3>{6, 9, 11}));
             EXPECT_EQ(d.waterPark.currentLevel, 8);
         }},
        {R"({"tinyGameDatas":[{"level":2},5]})", "tinyGameDatas",
         [](const PlayerData& d) {
             // One bad element rejects the whole list, so even the valid first entry with level 2
             // gives way to the default level 1. Dropping only the bad element would shift the
             // positions of those after it.
             EXPECT_EQ(d.tinyGameDatas.size(), 4u);
             EXPECT_EQ(d.tinyGameDatas[0].level, 1);
         }},
        {R"({"catData":{"7":{"Id":7,"EagerValues":[1,"x"],"unlock":true}}})", "catData.7.EagerValues",
         [](const PlayerData& d) {
             // The list is refused as a whole and stays unset, yet the cat that holds it is kept.
             EXPECT_FALSE(d.catData.at(7).EagerValues);
             EXPECT_TRUE(d.catData.at(7).unlock);
         }},
        // Map entries with a bad name or value are skipped, the others stay.
        {R"({"catData":{"seven":{"Id":7},"8":{"Id":8}}})", "catData.seven",
         [](const PlayerData& d) {
             // Entries of a map are independent of each other, so only the one whose name is not a
             // number is left out.
             EXPECT_EQ(d.catData.size(), 1u);
             EXPECT_EQ(d.catData.at(8).Id, 8);
         }},
        {R"({"itemData":{"1":true,"2":{"itemId":2}}})", "itemData.1",
         [](const PlayerData& d) {
             EXPECT_EQ(d.itemData.size(), 1u);
             EXPECT_EQ(d.itemData.at(2).itemId, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SaveParseReport report;
        std::optional<PlayerData> data = PlayerData::TryParse(c.text, report);
        ASSERT_TRUE(data);
        // Exactly one warning: the neighbouring fields must not raise any.
        ASSERT_EQ(report.warnings.size(), 1u);
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(report.warnings[0].rfind(c.warningNames, 0), 0u) << report.warnings[0];
        c.check(*data);
    }
}

TEST_F(SaveDataTest, StartsCountDaysAndOpens) {
    // First start: nothing stored.
    PlayerData& first = PlayerDataManager::playerData();
    EXPECT_EQ(first.gameDay, 1);
    EXPECT_EQ(first.openCount, 1);
    EXPECT_EQ(first.date, WallClock::Now().ToShortDateString());
    // The counters reach the store during loading, so a run that ends without another save is
    // still counted.
    EXPECT_EQ(Store().GetString(PlayerDataManager::savekey), first.ToString());  // saved at once
    EXPECT_EQ(&PlayerDataManager::playerData(), &first);                         // loaded once per process

    // Same day, later.
    WallClock::Advance(3 * 3600);
    // Three hours after 18:05:09 it is 21:05:09 on the same date, so only openCount moves.
    PlayerData& second = Restart();
    EXPECT_EQ(second.gameDay, 1);
    EXPECT_EQ(second.openCount, 2);

    // Many days later still counts one day.
    WallClock::SetInjected(*DateTime::Parse("2024-05-01 08:00:00"));
    PlayerData& third = Restart();
    // gameDay counts the days on which the game was started, not the days passed: 55 days after
    // the last start it goes from 1 to 2.
    EXPECT_EQ(third.gameDay, 2);
    EXPECT_EQ(third.openCount, 3);
    EXPECT_EQ(third.date, "2024-05-01");

    // Changes reach the store with the next save.
    third.coin = 77;
    EXPECT_TRUE(PlayerDataManager::Save());
    // The restart reads the coins from the store, so 77 can only come from the save before it.
    EXPECT_EQ(Restart().coin, 77);
    EXPECT_TRUE(LinesAt(LogLevel::Error).empty());

    // An empty stored text counts as no record.
    ASSERT_TRUE(Store().SetString(PlayerDataManager::savekey, ""));
    // Had the old record survived, this would be the fifth start; 1 shows that a fresh one was
    // made.
    EXPECT_EQ(Restart().openCount, 1);
}

TEST_F(SaveDataTest, AnUnreadableRecordIsKeptUnderABackupKeyAndAFreshOneStarts) {
    // The texts fail in different ways: broken syntax, valid JSON that is not an object (a list, a
    // text, a number), an object cut short, and bytes that are not UTF-8.
    const std::vector<std::string> unreadable = {
        "not json {", "[1,2,3]",     "\"just a string\"",
        "42",         "{\"coin\":5", std::string("{\"date\":\"\xff\xfe\"}"),
    };
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(text);
        // The log is emptied so that the count of one error below covers this text alone.
        logLines_.clear();
        // The clock does not move between the texts, so a backup left from the one before would
        // push this one to a key with a number at its end.
        for (const std::string& key : Store().Keys()) Store().DeleteKey(key);
        ASSERT_TRUE(Store().SetString(PlayerDataManager::savekey, text));

        PlayerData& data = Restart();
        EXPECT_EQ(data.openCount, 1);
        EXPECT_EQ(data.gameDay, 1);
        // The key carries the time of the start, 2024-03-07 18:05:09.
        const std::string backupKey = "save_player_data.unreadable.20240307-180509";
        EXPECT_EQ(Store().GetString(backupKey), text);
        // The fresh record takes over the save key, which is acceptable only because the old text
        // has been copied first.
        EXPECT_EQ(Store().GetString(PlayerDataManager::savekey), data.ToString());
        std::vector<std::string> errors = LinesAt(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(backupKey), std::string::npos) << errors[0];
    }

    // A second unreadable text in the same second gets its own key; so does an integer.
    ASSERT_TRUE(Store().SetString(PlayerDataManager::savekey, "garbage again"));
    // The backup of the last text in the loop is still in the store, so its plain key is taken and
    // this one ends in ".2".
    Restart();
    EXPECT_EQ(Store().GetString("save_player_data.unreadable.20240307-180509.2"), "garbage again");
    ASSERT_TRUE(Store().SetInt(PlayerDataManager::savekey, 5));
    Restart();
    // The value is kept as an integer, not turned into a text, and the counting goes on to ".3".
    EXPECT_EQ(Store().GetInt("save_player_data.unreadable.20240307-180509.3"), 5);
    // Earlier backups are not overwritten by later ones.
    EXPECT_EQ(Store().GetString("save_player_data.unreadable.20240307-180509"), unreadable.back());
}

TEST_F(SaveDataTest, APartlyWrongRecordLoadsTheRestAndKeepsTheOriginalText) {
    const std::string text = R"({"date":"2024-03-07","gameDay":3,"openCount":9,"coin":"x","catNum":2})";
    ASSERT_TRUE(Store().SetString(PlayerDataManager::savekey, text));
    PlayerData& data = Restart();
    EXPECT_EQ(data.coin, 0);
    EXPECT_EQ(data.catNum, 2);
    // The stored date is the clock's own day, so gameDay stays at 3 while openCount goes from 9 to
    // 10.
    EXPECT_EQ(data.gameDay, 3);
    EXPECT_EQ(data.openCount, 10);
    // Once the record is saved again the unreadable coin value is gone from the save key, so the
    // original text is kept here under "partial".
    EXPECT_EQ(Store().GetString("save_player_data.partial.20240307-180509"), text);
    std::vector<std::string> warnings = LinesAt(LogLevel::Warning);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("coin"), std::string::npos) << warnings[0];
    // A record that loads in part gives warnings; an error is reserved for one that cannot be read
    // at all.
    EXPECT_TRUE(LinesAt(LogLevel::Error).empty());
}

TEST_F(SaveDataTest, WhenTheStoreCannotBeUsedSavingFailsLoudlyAndTouchesNothing) {
    // A preference file that is not a database: a fresh record to play on, no write, no silence.
    const std::string notADatabase = (dir_ / "notes.txt").string();
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the store opens the file.
    std::ofstream(notADatabase) << "my notes, not a preference store";
    // The path has to be set before Restart, which reads from the store.
    engine::PreferenceStore::SetDefaultPath(notADatabase);
    PlayerData& data = Restart();
    EXPECT_EQ(data.openCount, 1);
    EXPECT_FALSE(PlayerDataManager::Save());
    // Compared in full: neither the start nor the failed save may have added or replaced a byte.
    EXPECT_EQ(ReadBytes(notADatabase), "my notes, not a preference store");
    std::vector<std::string> errors = LinesAt(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    // The message must name the file, since that is what the player would have to look at.
    EXPECT_NE(errors.back().find(notADatabase), std::string::npos) << errors.back();

    // A working store whose file another program holds locked: the save reports the failure.
    engine::PreferenceStore::SetDefaultPath(prefsPath_);
    // This changes only the record in memory; the store does not see the 9 until a save succeeds.
    Restart().coin = 9;
    // Shortens the wait for the lock, so the refused save below returns quickly.
    Store().SetBusyTimeout(20);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(prefsPath_.c_str(), &other), SQLITE_OK);
    // The second connection keeps its exclusive transaction open, which blocks writes from other
    // connections until the rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    logLines_.clear();
    EXPECT_FALSE(PlayerDataManager::Save());
    ASSERT_EQ(LinesAt(LogLevel::Error).size(), 1u);
    EXPECT_NE(LinesAt(LogLevel::Error)[0].find("save_player_data"), std::string::npos);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The failed save left the record in memory as it was, so the same call succeeds once the lock
    // is gone.
    EXPECT_TRUE(PlayerDataManager::Save());
    EXPECT_EQ(Restart().coin, 9);
}

// The unreadable stored text cannot be copied aside (here a trigger of the store refuses the copy):
// the run says why it does not save, keeps the text, and saves as soon as the copy can be made.
TEST_F(SaveDataTest, AnUnreadableRecordThatCannotBeBackedUpIsRetriedOnEverySave) {
    ASSERT_TRUE(Store().SetString(PlayerDataManager::savekey, "not json"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(prefsPath_.c_str(), &other), SQLITE_OK);
    // The trigger refuses only keys of the backup kind. A write to the save key would go through,
    // so "not json" can survive below only if Save holds back by itself.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse_backup BEFORE INSERT ON prefs "
                           "WHEN NEW.key LIKE 'save_player_data.unreadable.%' "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The game goes on with a fresh record; its 4 coins live in memory until the backup succeeds.
    Restart().coin = 4;
    // The reason is available right after the start, before any save has been tried.
    EXPECT_NE(PlayerDataManager::SaveProblem(), "");
    EXPECT_FALSE(PlayerDataManager::Save());
    EXPECT_EQ(Store().GetString(PlayerDataManager::savekey), "not json") << "the stored text is kept";

    ASSERT_EQ(sqlite3_exec(other, "DROP TRIGGER refuse_backup", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // This save has to copy the old text aside first and then write the new record over it.
    EXPECT_TRUE(PlayerDataManager::Save());
    // The reason is cleared once saving works, so a non-empty text means that the record is
    // currently not being saved.
    EXPECT_EQ(PlayerDataManager::SaveProblem(), "");
    EXPECT_EQ(Store().GetString("save_player_data.unreadable.20240307-180509"), "not json");
    EXPECT_EQ(Restart().coin, 4);
}

TEST_F(SaveDataTest, ShortStoredListsGrowToTheirDefaultLengthKeepingWhatIsStored) {
    // The parser alone would leave these lists at one and zero entries. The loading step fills
    // them up, so code using fixed positions finds an entry there.
    ASSERT_TRUE(Store().SetString(
        PlayerDataManager::savekey,
        R"({"date":"2024-03-07","tinyGameDatas":[{"level":7,"highScore":40}],"waterPark":{"propsNum":[]}})"));
    PlayerData& data = Restart();
    ASSERT_EQ(data.tinyGameDatas.size(), 4u);
    EXPECT_EQ(data.tinyGameDatas[0].level, 7);
    EXPECT_EQ(data.tinyGameDatas[0].highScore, 40);
    // The added entries are default ones; the stored first entry keeps its level 7 and high score
    // 40.
    EXPECT_EQ(data.tinyGameDatas[3].level, 1);
    EXPECT_EQ(data.waterPark.propsNum, (std::vector<int32_t>{3, 3, 3}));
    ASSERT_TRUE(Store().SetString(PlayerDataManager::savekey, R"({"waterPark":{"propsNum":[0]}})"));
    // Only the missing positions are filled. The stored 0 is a real value and must not be taken
    // for an absent one, so [0] becomes 0, 3, 3.
    EXPECT_EQ(Restart().waterPark.propsNum, (std::vector<int32_t>{0, 3, 3}));
}

TEST_F(SaveDataTest, CountersStopAtTheLargestNumberInsteadOfWrapping) {
    // The date lies before the clock's day, so this start raises both counters. With the same day
    // gameDay would stay as it is and prove nothing.
    ASSERT_TRUE(Store().SetString(PlayerDataManager::savekey,
                                  R"({"date":"2024-03-01","gameDay":2147483647,"openCount":2147483647})"));
    PlayerData& data = Restart();
    EXPECT_EQ(data.gameDay, 2147483647);
    EXPECT_EQ(data.openCount, 2147483647);
    struct Case {
        int32_t a;
        // Wider than the other operand, so the amount added may itself lie outside the int32
        // range.
        int64_t b;
        int32_t sum;
    };
    // 2147483640 + 10 would be 2147483650 and stops at the maximum; -2147483647 - 10 stops at the
    // minimum, written as -2147483647 - 1 because 2147483648 does not fit an int. With INT64_MAX
    // even a 64-bit sum would overflow, so adding first and clamping afterwards is not enough.
    for (Case c : {Case{2147483640, 10, 2147483647}, Case{5, 8, 13}, Case{-2147483647, -10, -2147483647 - 1},
                   Case{2147483647, INT64_MAX, 2147483647}, Case{10, -4, 6}})
        EXPECT_EQ(ExtendTools::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

}  // namespace
