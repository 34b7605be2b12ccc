/*
 * Runs the prefs command in-process against a real store file in a temporary directory and checks
 * exit code, output and error text. The fixture points the default store path at that directory
 * before each test, and RunPrefs collects what the command writes. Three exit codes are told
 * apart: 0 for success, 1 when the key is absent or the store can't be opened, and 2 for wrong
 * usage.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/PrefsCommand.h"
#include "engine/prefs/PreferenceStore.h"

using engine::PreferenceStore;

namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

// Leaves out the input stream, so it suits commands that don't read a value from "-".
Result RunPrefs(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int code = RunPrefsCommand(args, out, err);
    return {code, out.str(), err.str()};
}

// The default path is static and shared by the whole process, so tests in this fixture can't run
// side by side in threads.
class PrefsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X's in place with the name it chose.
        char pattern[] = "/tmp/purrhaven-prefs-cmd-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        PreferenceStore::SetDefaultPath((dir_ / "prefs.sqlite3").string());
    }
    void TearDown() override {
        // Moves the default path away before the directory it pointed into is deleted.
        PreferenceStore::SetDefaultPath("");
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

// Keys go in as name, level, digits and are listed in alphabetical order, with tabs between key,
// type and value. Without `--int` a value is text, which keeps the leading zeros of "0042".
TEST_F(PrefsCommandTest, SetGetListAndDelete) {
    EXPECT_EQ(RunPrefs({"set", "name", "小白 \"the cat\""}).code, 0);
    EXPECT_EQ(RunPrefs({"set", "--int", "level", "-12"}).code, 0);
    EXPECT_EQ(RunPrefs({"set", "digits", "0042"}).code, 0);  // a text, as given

    Result get = RunPrefs({"get", "name"});
    EXPECT_EQ(get.code, 0);
    EXPECT_EQ(get.out, "小白 \"the cat\"\n");
    EXPECT_EQ(RunPrefs({"get", "level"}).out, "-12\n");

    Result list = RunPrefs({"list"});
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(list.out, "digits\ttext\t0042\nlevel\tinteger\t-12\nname\ttext\t小白 \"the cat\"\n");

    EXPECT_EQ(RunPrefs({"delete", "level"}).code, 0);
    Result absent = RunPrefs({"get", "level"});
    EXPECT_EQ(absent.code, 1);
    EXPECT_EQ(absent.out, "");
    EXPECT_NE(absent.err.find("level"), std::string::npos);
    // Deleting a key that is already gone reports 1, as getting it does.
    EXPECT_EQ(RunPrefs({"delete", "level"}).code, 1);

    // Everything went to the store file itself.
    PreferenceStore store;
    // Opens the file with a separate store object, so the check doesn't depend on anything the
    // command holds in memory.
    ASSERT_TRUE(store.Open(PreferenceStore::DefaultPath()));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"digits", "name"}));
}

// "-" takes the value from standard input, whole, with its one closing line break dropped.
TEST_F(PrefsCommandTest, ADashReadsTheValueFromStandardInput) {
    // About 300 KB with a line break inside, so a reader that stops at the first line or at a
    // small buffer would fail.
    const std::string record = "{\"note\":\"" + std::string(300 * 1024, 'x') + "\"}\n  second line";
    std::istringstream textIn(record + "\n"), numberIn("-42\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunPrefsCommand({"set", "save_player_data", "-"}, out, err, textIn), 0) << err.str();
    EXPECT_EQ(RunPrefsCommand({"set", "--int", "lives", "-"}, out, err, numberIn), 0) << err.str();
    // The input's closing break was dropped when storing, and `get` prints one of its own, so
    // exactly one follows the record.
    EXPECT_EQ(RunPrefs({"get", "save_player_data"}).out, record + "\n");
    EXPECT_EQ(RunPrefs({"get", "lives"}).out, "-42\n");
    std::istringstream notANumber("many");
    // The number check applies to piped values too, and a failure counts as wrong usage.
    EXPECT_EQ(RunPrefsCommand({"set", "--int", "lives", "-"}, out, err, notANumber), 2);
}

// "12abc" has to be refused whole, not read as 12, and the twenty nines are beyond a 64-bit
// integer.
TEST_F(PrefsCommandTest, WrongUsageGivesCodeTwoAndChangesNothing) {
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"frobnicate"},
        {"get"},
        {"get", "a", "b"},
        {"set", "only-key"},
        {"set", "--int", "k", "12abc"},
        {"set", "--int", "k", "99999999999999999999"},
        {"delete"},
        {"list", "extra"},
    };
    for (const auto& args : wrong) {
        Result r = RunPrefs(args);
        EXPECT_EQ(r.code, 2) << ::testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage: "), std::string::npos) << r.err;
    }
    // The file must not even exist, so arguments have to be checked before the store is opened and
    // created.
    EXPECT_FALSE(std::filesystem::exists(PreferenceStore::DefaultPath()));
}

// A text file stands where the database should be. Reading and writing both have to fail with 1,
// not 2, since the usage is correct, and the listing's error has to name the path.
TEST_F(PrefsCommandTest, AStoreThatCannotBeOpenedIsReported) {
    const auto path = dir_ / "notes.txt";
    std::ofstream(path) << "not a database";
    PreferenceStore::SetDefaultPath(path.string());
    Result r = RunPrefs({"list"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(path.string()), std::string::npos) << r.err;
    EXPECT_EQ(RunPrefs({"set", "k", "v"}).code, 1);
}

}  // namespace
