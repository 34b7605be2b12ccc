/*
 * Stores text and integer preferences by key in one SQLite file. Opening checks that the file is
 * empty or already has the expected table before changing it, then sets the journal mode, creates
 * the table if needed and prepares four statements that later calls reuse. Each lookup or write
 * binds its values, steps a statement once and resets it on leaving. Failures are recorded as a
 * message in the store and, where the caller passes a string, copied there. A shared default store
 * opens on first use from a path that can be replaced.
 */
#include "PreferenceStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps integers and text as they were bound. The
// check refuses null, real and blob values.
const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value NOT NULL CHECK (typeof(value) IN ('text', 'integer')))";

struct DefaultStore {
    PreferenceStore store;
    std::string path;
    // Tells a store that was never opened from one whose opening failed, so a failure is logged
    // once and not retried on each access.
    bool tried = false;
};

DefaultStore& TheDefault() {
    static DefaultStore instance;
    return instance;
}

// Puts a statement back to its unbound, ready state when a call leaves.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt* statement) : statement_(statement) {}
    // Text is bound without a copy, so the bindings point into the caller's strings and must be
    // cleared before those go away. The reset also ends a read that stopped at its first row,
    // which would otherwise hold its lock.
    ~StatementReset() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* statement_;
};

std::string HomeFolder() {
    // An unset or empty HOME falls through to the user's password entry, and failing that to the
    // current directory.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

PreferenceStore::~PreferenceStore() {
    Close();
}

PreferenceStore& PreferenceStore::Default() {
    DefaultStore& d = TheDefault();
    if (!d.tried) {
        d.tried = true;
        std::string error;
        if (!d.store.Open(DefaultPath(), &error)) Log::Error(error);
    }
    // Returned even when opening failed; calls on the closed store then report the reason.
    return d.store;
}

// References from Default() stay valid, but the store behind them is closed until Default() is
// called again. An empty path selects the built-in location.
void PreferenceStore::SetDefaultPath(std::string path) {
    DefaultStore& d = TheDefault();
    d.store.Close();
    d.path = std::move(path);
    d.tried = false;
}

// With XDG_DATA_HOME set to /data the file goes below /data; with it unset or set to data, it goes
// below .local/share in the home folder.
std::string PreferenceStore::DefaultPath() {
    const DefaultStore& d = TheDefault();
    if (!d.path.empty()) return d.path;
    std::filesystem::path base;
    // Only an absolute XDG_DATA_HOME counts; a relative one is ignored as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        base = xdg;
    else
        base = std::filesystem::path(HomeFolder()) / ".local" / "share";
    return (base / "purrhaven" / "prefs.sqlite3").string();
}

// The result is false in every case, so callers can record an error and return in one statement.
bool PreferenceStore::Fail(std::string message, std::string* error) {
    lastError_ = std::move(message);
    if (error) *error = lastError_;
    return false;
}

std::string PreferenceStore::NotOpen(const std::string& consequence) const {
    // Prefers the reason the last opening failed, so a later read or write explains the root cause
    // and not just that the store is closed.
    std::string reason = openError_.empty() ? "preference store " + path_ + " is not open" : openError_;
    return reason + "; " + consequence;
}

std::string PreferenceStore::DatabaseMessage() const {
    return db_ ? sqlite3_errmsg(db_) : "not open";
}

// The persistent flag tells SQLite that the statement will be kept for long, as the four members
// are until Close.
bool PreferenceStore::Prepare(const char* sql, sqlite3_stmt** statement, std::string* error) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK)
        return true;
    return Fail("preference store " + path_ + ": cannot prepare a statement: " + DatabaseMessage(), error);
}

// Any failure leaves the store closed with the reason in openError_. An already open store is
// closed first, even if the new path then fails.
bool PreferenceStore::Open(const std::string& path, std::string* error) {
    Close();
    path_ = path;
    lastError_.clear();
    openError_.clear();
    if (path.empty()) {
        openError_ = "preference store: no file path given";
        return Fail(openError_, error);
    }

    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent and needs no folder.
    if (!parent.empty() && !std::filesystem::exists(parent, ec)) {
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            openError_ = "preference store " + path + ": cannot create the folder " + parent.string() + ": " +
                         ec.message();
            return Fail(openError_, error);
        }
    }

    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // The message is read before Close because it belongs to the connection, which SQLite
        // usually provides even when opening fails.
        openError_ = "preference store " + path + ": cannot open: " + DatabaseMessage();
        Close();
        return Fail(openError_, error);
    }
    sqlite3_extended_result_codes(db_, 1);
    // Set before the first read, so a lock held by another process is waited on for up to two
    // seconds.
    SetBusyTimeout(2000);

    // Nothing is written before the file has been recognised as a preference store (or as empty).
    bool ready = CheckShape(error);
    if (ready) {
        sqlite3_stmt* mode = nullptr;
        ready = Prepare("PRAGMA journal_mode=WAL", &mode, error);
        if (ready) {
            bool wal = sqlite3_step(mode) == SQLITE_ROW &&
                       std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "wal";
            sqlite3_finalize(mode);
            if (!wal)
                ready = Fail("preference store " + path +
                                 ": cannot switch to the write-ahead journal: " + DatabaseMessage(),
                             error);
        }
    }
    // In write-ahead mode, FULL syncs the log at each commit, so a finished write is meant to
    // survive a power cut.
    if (ready && (sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
                  sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK))
        ready = Fail("preference store " + path + ": cannot set up the table: " + DatabaseMessage(), error);
    // Preparing needs the table to exist, so this follows its creation. The chain stops at the
    // first failure, and Close then releases whatever was prepared.
    ready = ready && Prepare("SELECT value FROM prefs WHERE key = ?1", &get_, error) &&
            Prepare(
                "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                &upsert_, error) &&
            Prepare("DELETE FROM prefs WHERE key = ?1", &delete_, error) &&
            Prepare("SELECT key FROM prefs ORDER BY key", &keys_, error);
    if (!ready) {
        Close();
        // Each failing step above has left its message in lastError_; it is kept here so that
        // later calls can repeat it.
        openError_ = lastError_;
        return false;
    }
    return true;
}

bool PreferenceStore::CheckShape(std::string* error) {
    sqlite3_stmt* schema = nullptr;
    // SQLite reads the file only when first needed, so a file that is not a database usually fails
    // here and not at opening. The underscore is escaped because LIKE would otherwise take it as
    // any character.
    if (sqlite3_prepare_v2(
            db_, "SELECT name, type FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", -1,
            &schema, nullptr) != SQLITE_OK) {
        return Fail("preference store " + path_ + " is not an SQLite database (" + DatabaseMessage() +
                        "); the file was left untouched",
                    error);
    }
    bool hasPrefs = false;
    bool prefsIsTable = false;
    int otherObjects = 0;
    int rc;
    while ((rc = sqlite3_step(schema)) == SQLITE_ROW) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(schema, 0));
        std::string type = reinterpret_cast<const char*>(sqlite3_column_text(schema, 1));
        if (name == "prefs") {
            hasPrefs = true;
            prefsIsTable = type == "table";
        } else if (type == "table" || type == "view") {
            // Indexes and triggers are not counted. One unrelated table or view is enough to
            // refuse a file without prefs.
            ++otherObjects;
        }
    }
    sqlite3_finalize(schema);
    if (rc != SQLITE_DONE)
        return Fail("preference store " + path_ + " is not an SQLite database (" + DatabaseMessage() +
                        "); the file was left untouched",
                    error);
    if (!hasPrefs) {
        if (otherObjects == 0) return true;  // a new or empty database: the table is made next
        return Fail("preference store " + path_ +
                        " is an SQLite database of something else (no table prefs); " +
                        "the file was left untouched",
                    error);
    }
    if (!prefsIsTable)
        return Fail("preference store " + path_ + ": prefs is not a table; the file was left untouched",
                    error);

    // Exactly the columns key (TEXT, primary key) and value (no declared type, so integers stay integers).
    sqlite3_stmt* columns = nullptr;
    // Upper-casing lets a column declared as text match TEXT.
    if (sqlite3_prepare_v2(db_, "SELECT name, upper(type), pk FROM pragma_table_info('prefs') ORDER BY cid",
                           -1, &columns, nullptr) != SQLITE_OK)
        return Fail("preference store " + path_ + ": cannot read the table shape: " + DatabaseMessage(),
                    error);
    std::string shape;
    while (sqlite3_step(columns) == SQLITE_ROW) {
        if (!shape.empty()) shape += ", ";
        shape += reinterpret_cast<const char*>(sqlite3_column_text(columns, 0));
        shape += " ";
        shape += reinterpret_cast<const char*>(sqlite3_column_text(columns, 1));
        if (sqlite3_column_int(columns, 2) != 0) shape += " PRIMARY KEY";
    }
    sqlite3_finalize(columns);
    // The key row gives "key TEXT PRIMARY KEY". The value row adds ", value " with a trailing
    // space, as its type is empty. A value column declared INTEGER, an extra column or another
    // order gives a different string and is refused.
    if (shape != "key TEXT PRIMARY KEY, value ")
        return Fail("preference store " + path_ + ": table prefs has the wrong shape (" + shape +
                        "; expected key TEXT PRIMARY KEY, value); the file was left untouched",
                    error);
    return true;
}

void PreferenceStore::Close() {
    for (sqlite3_stmt** s : {&get_, &upsert_, &delete_, &keys_}) {
        // Statements go first, because sqlite3_close refuses a connection that still has some.
        // Finalizing null does nothing, so Close also works on a partly opened or closed store.
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Does nothing on a closed store, and Open puts the wait back to 2000, so another value has to be
// set after opening.
void PreferenceStore::SetBusyTimeout(int milliseconds) {
    if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

// The value is filled in only when the result is Found; otherwise it keeps what it held.
PreferenceStore::Lookup PreferenceStore::Find(const std::string& key, PreferenceValue& value,
                                              std::string* error) {
    if (!db_) {
        Fail(NotOpen("nothing was read"), error);
        return Lookup::Failed;
    }
    StatementReset reset(get_);
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(get_);
    if (rc == SQLITE_DONE) return Lookup::Absent;
    if (rc != SQLITE_ROW) {
        Fail("preference store " + path_ + ": cannot read key '" + key + "': " + DatabaseMessage(), error);
        return Lookup::Failed;
    }
    switch (sqlite3_column_type(get_, 0)) {
        case SQLITE_INTEGER:
            value.type = PreferenceType::Integer;
            value.integer = sqlite3_column_int64(get_, 0);
            return Lookup::Found;
        case SQLITE_TEXT:
            value.type = PreferenceType::Text;
            // Taking the byte count keeps text that contains zero bytes whole.
            value.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(get_, 0)),
                              static_cast<size_t>(sqlite3_column_bytes(get_, 0)));
            return Lookup::Found;
        // Reachable because the shape test looks at columns and not at the check constraint, so an
        // existing table may hold a real or a blob.
        default:
            Fail("preference store " + path_ + ": key '" + key + "' holds neither a text nor an integer",
                 error);
            return Lookup::OtherType;
    }
}

std::optional<PreferenceValue> PreferenceStore::Get(const std::string& key, std::string* error) {
    PreferenceValue value;
    if (Find(key, value, error) == Lookup::Found) return value;
    return std::nullopt;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
    std::optional<PreferenceValue> value = Get(key);
    // No conversion is made: a key holding the integer 5 gives the default, just as an absent key
    // or a failed read does.
    return value && value->type == PreferenceType::Text ? value->text : defaultValue;
}

int64_t PreferenceStore::GetInt(const std::string& key, int64_t defaultValue) {
    std::optional<PreferenceValue> value = Get(key);
    return value && value->type == PreferenceType::Integer ? value->integer : defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) {
    PreferenceValue value;
    Lookup found = Find(key, value, nullptr);
    // A value of an unsupported type still counts as present, while a failed read looks the same
    // as an absent key.
    return found == Lookup::Found || found == Lookup::OtherType;
}

bool PreferenceStore::Write(sqlite3_stmt* statement, const std::string& key, std::string* error) {
    // Neither the upsert nor the delete returns rows, so being done after one step is the only
    // success.
    if (sqlite3_step(statement) == SQLITE_DONE) return true;
    return Fail("preference store " + path_ + ": cannot write key '" + key + "': " + DatabaseMessage(),
                error);
}

bool PreferenceStore::SetString(const std::string& key, std::string_view value, std::string* error) {
    if (!db_) return Fail(NotOpen("key '" + key + "' was not written"), error);
    StatementReset reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The length is passed along, so the view need not end in a zero byte.
    sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    return Write(upsert_, key, error);
}

bool PreferenceStore::SetInt(const std::string& key, int64_t value, std::string* error) {
    if (!db_) return Fail(NotOpen("key '" + key + "' was not written"), error);
    StatementReset reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // An existing text value is replaced and the key becomes an integer, since the column imposes
    // no type.
    sqlite3_bind_int64(upsert_, 2, value);
    return Write(upsert_, key, error);
}

bool PreferenceStore::DeleteKey(const std::string& key, std::string* error) {
    if (!db_) return Fail(NotOpen("key '" + key + "' was not deleted"), error);
    StatementReset reset(delete_);
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // Deleting an absent key succeeds too, because the statement finishes without matching a row.
    return Write(delete_, key, error);
}

std::vector<std::string> PreferenceStore::Keys() {
    std::vector<std::string> keys;
    if (!db_) return keys;
    StatementReset reset(keys_);
    int rc;
    while ((rc = sqlite3_step(keys_)) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0)),
                          static_cast<size_t>(sqlite3_column_bytes(keys_, 0)));
    // Keys read before the failure are still returned; only the recorded message shows that the
    // list may be short.
    if (rc != SQLITE_DONE)
        Fail("preference store " + path_ + ": cannot list the keys: " + DatabaseMessage(), nullptr);
    return keys;
}

}  // namespace engine
