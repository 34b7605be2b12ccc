/*
 * Checks a key-value preference store kept in an SQLite file, both through its own calls and from
 * outside it. Each test works in a fresh temporary folder. Raw SQLite connections prepare files,
 * inspect them or hold locks, and byte comparisons show whether a refused file was altered. The
 * last test covers the process-wide store, whose path depends on a static setting and on
 * environment variables. That state outlives a single test, so it has to be put back afterwards.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/prefs/PreferenceStore.h"

using engine::PreferenceStore;
using engine::PreferenceType;

namespace {

// Binary mode and the stream buffer iterator keep whitespace, line endings and nul bytes as they
// are. A file that cannot be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file's old contents. The temporary stream closes at the end of the statement, so
// the bytes have been handed over before the caller opens the file by other means.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on a file through a connection of its own, the way another program would.
void RunSql(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // The message is copied before it is freed, and the connection is closed before the result is
    // asserted. A failing ASSERT returns at once, which would otherwise leave the file open. It
    // leaves just this helper, so the calling test carries on.
    std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the pattern must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/purrhaven-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The default path is static and outlives the fixture, so it is reset before the folder it
        // may point into is deleted.
        PreferenceStore::SetDefaultPath("");
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(PreferenceStoreTest, TextsAndIntegersSurviveReopeningWithTheirTypes) {
    const std::string path = (dir_ / "prefs.sqlite3").string();
    // If keys were pasted into the SQL text, the quote would end the literal and the rest would
    // run as a statement. It must come back as an ordinary key.
    const std::string trickyKey = "k'); DROP TABLE prefs; --";
    const std::string chinese = "存档 \"quoted\" \\ back\nline";
    // The explicit length is what keeps the nul: built from the literal alone, the string would
    // stop at "a".
    const std::string withNul("a\0b", 3);
    {
        // The inner scope destroys this store before the second one opens, so the values checked
        // below have to come from the file.
        PreferenceStore store;
        std::string error;
        ASSERT_TRUE(store.Open(path, &error)) << error;
        EXPECT_TRUE(store.SetString("text", chinese));
        EXPECT_TRUE(store.SetString("empty", ""));
        EXPECT_TRUE(store.SetString("nul", withNul));
        EXPECT_TRUE(store.SetString("number-text", "42"));
        // The largest 64-bit value reveals a detour through double, which has 53 bits of precision
        // and would round it up to 2^63.
        EXPECT_TRUE(store.SetInt("big", INT64_MAX));
        EXPECT_TRUE(store.SetInt("negative", -7));
        EXPECT_TRUE(store.SetString(trickyKey, "safe"));
        EXPECT_TRUE(store.SetInt("changes", 1));
        // The second write must replace both the value and its type, and leave a single entry for
        // the key.
        EXPECT_TRUE(store.SetString("changes", "now a text"));
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.GetString("text"), chinese);
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("nul"), withNul);
    EXPECT_EQ(store.GetInt("big"), INT64_MAX);
    EXPECT_EQ(store.GetInt("negative"), -7);
    EXPECT_EQ(store.GetString(trickyKey), "safe");
    EXPECT_EQ(store.GetString("changes"), "now a text");

    // Reading the other type, or an absent key, gives the default.
    EXPECT_EQ(store.GetInt("number-text", -1), -1);
    EXPECT_EQ(store.GetString("big", "d"), "d");
    EXPECT_EQ(store.GetString("absent", "d"), "d");
    EXPECT_EQ(store.Get("big")->type, PreferenceType::Integer);
    // An absent key is not a failure: the result is empty and so is the error. A read that really
    // fails sets the text, which is how a caller tells the two apart.
    std::string error;
    EXPECT_FALSE(store.Get("absent", &error).has_value());
    EXPECT_EQ(error, "");

    // Keys come back sorted, not in the order of writing. Nine writes give eight keys because
    // "changes" was written twice.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"big", "changes", "empty", "k'); DROP TABLE prefs; --",
                                                      "negative", "nul", "number-text", "text"}));
    EXPECT_TRUE(store.HasKey("big"));
    EXPECT_TRUE(store.DeleteKey("big"));
    // Deleting an absent key succeeds and removes nothing, so of eight keys seven remain after
    // both deletions.
    EXPECT_TRUE(store.DeleteKey("never-there"));
    EXPECT_FALSE(store.HasKey("big"));
    EXPECT_EQ(store.Keys().size(), 7u);
}

// WAL mode is recorded in the database file, so a second, unrelated connection can report it while
// the store is still open.
TEST_F(PreferenceStoreTest, UsesTheWriteAheadJournal) {
    const auto path = dir_ / "prefs.sqlite3";
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path.string()));
    ASSERT_TRUE(store.SetInt("x", 1));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The text belongs to the statement, so it is compared before the finalize. The finalize in
    // turn comes before the close, since sqlite3_close refuses a connection that still has
    // statements.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(PreferenceStoreTest, FilesThatAreNotPreferenceStoresAreRefusedAndLeftUntouched) {
    struct Case {
        const char* name;
        std::string bytes;  // written as the file when not empty
        const char* sql;    // else the file is made by running this
        const char* expected;
    };
    // The explicit lengths of 16 keep nul bytes inside the literals. The torn header starts with
    // SQLite's genuine 16-byte signature, so looking at the signature alone would let it through.
    // A value column declared TEXT is refused because its affinity would turn stored integers into
    // text.
    const std::vector<Case> cases = {
        {"text", "this is my diary, not a database\n", nullptr, "not an SQLite database"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(4096, '\x7f'), nullptr,
         "not an SQLite database"},
        {"torn-header", std::string("SQLite format 3\0", 16) + std::string(100, '\xff'), nullptr,
         "not an SQLite database"},
        {"value-with-affinity", "", "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT)", "wrong shape"},
        {"other-columns", "", "CREATE TABLE prefs (name TEXT, data BLOB)", "wrong shape"},
        {"view", "", "CREATE TABLE t (key TEXT PRIMARY KEY, value); CREATE VIEW prefs AS SELECT * FROM t",
         "not a table"},
        {"other-program", "",
         "CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES (1, 'x')",
         "no table prefs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir_ / (std::string(c.name) + ".db");
        if (c.sql)
            RunSql(path, c.sql);
        else
            WriteBytes(path, c.bytes);
        // Taken after RunSql has closed its connection, so the setup's own writes are already part
        // of the reference bytes.
        const std::string before = ReadBytes(path);

        PreferenceStore store;
        std::string error;
        EXPECT_FALSE(store.Open(path.string(), &error));
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_FALSE(store.IsOpen());

        // Nothing can be written through it, and reads say why they fail.
        EXPECT_FALSE(store.SetString("k", "v", &error));
        // The reason Open failed is remembered and repeated by later calls, so a caller that
        // ignored Open's result still learns the cause.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_NE(error.find("'k' was not written"), std::string::npos) << error;
        EXPECT_FALSE(store.Get("k", &error).has_value());
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // Closed before the comparison, so that anything written on closing would show up too.
        store.Close();

        EXPECT_EQ(ReadBytes(path), before);
        // Switching the journal mode before checking the table would change the file's header and
        // could leave such side files behind.
        EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
        EXPECT_FALSE(std::filesystem::exists(path.string() + "-journal"));
    }
}

TEST_F(PreferenceStoreTest, AnEmptyFileOrATableOfTheRightShapeIsAccepted) {
    const auto empty = dir_ / "empty.db";
    // SQLite treats a zero-length file as a valid database without tables, so there is nothing
    // foreign in it to protect.
    WriteBytes(empty, "");
    PreferenceStore store;
    std::string error;
    EXPECT_TRUE(store.Open(empty.string(), &error)) << error;
    EXPECT_TRUE(store.SetInt("a", 1));

    // Made by hand with the same shape, next to other tables.
    const auto byHand = dir_ / "by-hand.db";
    RunSql(byHand,
           "CREATE TABLE notes (x); CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
           "INSERT INTO prefs VALUES ('n', 5)");
    // Opens a second file on a store that is already open, with no Close between, so Open has to
    // let go of the first file itself.
    EXPECT_TRUE(store.Open(byHand.string(), &error)) << error;
    EXPECT_EQ(store.GetInt("n"), 5);
}

TEST_F(PreferenceStoreTest, AFailedWriteIsReportedWithThePathAndKey) {
    const auto path = dir_ / "prefs.sqlite3";
    PreferenceStore store;
    ASSERT_TRUE(store.Open(path.string()));
    ASSERT_TRUE(store.SetString("k", "before"));
    // A short wait keeps the test quick, since the write below is bound to run into the lock.
    store.SetBusyTimeout(20);

    // Another program holds the write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the write lock straight away; a plain BEGIN would take none until its first
    // statement needed it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::string error;
    EXPECT_FALSE(store.SetString("k", "during", &error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_NE(error.find("'k'"), std::string::npos) << error;
    // Compared before the next call, because the failing delete reports an error of its own.
    EXPECT_EQ(store.LastError(), error);
    EXPECT_FALSE(store.DeleteKey("k"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // With the lock gone, the old value shows that neither the failed write nor the failed delete
    // took effect, and the next write shows that the store recovers.
    EXPECT_EQ(store.GetString("k"), "before");
    EXPECT_TRUE(store.SetString("k", "after"));
    EXPECT_EQ(store.GetString("k"), "after");
}

TEST_F(PreferenceStoreTest, TheProcessStoreLivesUnderTheDataFolder) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied right away, because a later setenv may invalidate the pointers getenv returned.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = oldHome ? oldHome : "";

    // HOME moves into the temporary folder first, so that no case resolves to the real user's
    // data.
    setenv("HOME", (dir_ / "home").c_str(), 1);
    struct Case {
        std::optional<std::string> xdg;  // nothing: unset
        std::filesystem::path expected;
    };
    const std::filesystem::path underHome =
        dir_ / "home" / ".local" / "share" / "purrhaven" / "prefs.sqlite3";
    // A relative XDG_DATA_HOME is ignored, as the base directory specification demands, and the
    // path under HOME is used as if the variable were unset.
    const std::vector<Case> cases = {
        {(dir_ / "xdg").string(), dir_ / "xdg" / "purrhaven" / "prefs.sqlite3"},
        {std::nullopt, underHome},
        {"", underHome},
        {"relative/data", underHome},
    };
    for (const Case& c : cases) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(PreferenceStore::DefaultPath(), c.expected.string());
    }

    // First use makes the folders and the file.
    setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
    PreferenceStore::SetDefaultPath("");
    EXPECT_TRUE(PreferenceStore::Default().SetInt("opened", 1));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "xdg" / "purrhaven" / "prefs.sqlite3"));

    // An explicit path wins and reopens the process store there.
    const auto chosen = dir_ / "chosen" / "p.db";
    PreferenceStore::SetDefaultPath(chosen.string());
    EXPECT_EQ(PreferenceStore::DefaultPath(), chosen.string());
    // The key was written to the file under xdg, so its absence shows that the process store now
    // reads the new file.
    EXPECT_FALSE(PreferenceStore::Default().HasKey("opened"));
    EXPECT_EQ(PreferenceStore::Default().Path(), chosen.string());

    // The old pointers are just tested for null here, not read. They tell a variable that was
    // unset from one that was set but empty, which the saved strings cannot.
    if (oldXdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
