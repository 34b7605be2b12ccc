#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class PreferenceType { Text, Integer };

// One stored value: a text or an integer.
struct PreferenceValue {
    PreferenceType type = PreferenceType::Text;
    std::string text;
    int64_t integer = 0;
};

// A durable key-value store of texts and integers, one SQLite file with a single table `prefs`.
// Every write is its own transaction in a write-ahead journal synced in full, so a value written is
// either wholly there or not at all, even when the process is killed. A file that is not such a store
// (not SQLite, or a `prefs` table of another shape) is refused and never written to.
//
// Reads give the default when the key is absent, holds the other type, or the store is not open.
// Writes return false and describe the failure in `*error` (when given) and in LastError().
class PreferenceStore {
public:
    PreferenceStore() = default;
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The store of the process, opened at DefaultPath() on first use (a failure is logged once and
    // leaves it closed, so reads give defaults and writes fail).
    static PreferenceStore& Default();
    // Sets the file of the process store (`--prefs PATH`); closes it so the next Default() reopens.
    static void SetDefaultPath(std::string path);
    // The path set above, else $XDG_DATA_HOME/purrhaven/prefs.sqlite3, else
    // ~/.local/share/purrhaven/prefs.sqlite3.
    static std::string DefaultPath();

    // Opens (creating the file and its folders when absent) the store at `path`, closing any store
    // open before.
    bool Open(const std::string& path, std::string* error = nullptr);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const std::string& Path() const { return path_; }
    const std::string& LastError() const { return lastError_; }
    // How long a write waits for another process holding the file (default 2000 ms).
    void SetBusyTimeout(int milliseconds);

    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    int64_t GetInt(const std::string& key, int64_t defaultValue = 0);
    // The stored value; nothing when the key is absent or the read failed (then `*error` is set and
    // non-empty, so callers can tell a failure from an absent key). A value of another kind, which only
    // a hand-edited file can hold, counts as a failure.
    std::optional<PreferenceValue> Get(const std::string& key, std::string* error = nullptr);

    bool SetString(const std::string& key, std::string_view value, std::string* error = nullptr);
    bool SetInt(const std::string& key, int64_t value, std::string* error = nullptr);
    bool HasKey(const std::string& key);
    // Removes the key; true also when it was absent. False only when the write failed.
    bool DeleteKey(const std::string& key, std::string* error = nullptr);
    // All keys in byte order.
    std::vector<std::string> Keys();

private:
    enum class Lookup { Absent, Found, OtherType, Failed };
    Lookup Find(const std::string& key, PreferenceValue& value, std::string* error);
    bool Fail(std::string message, std::string* error);
    bool CheckShape(std::string* error);
    bool Prepare(const char* sql, sqlite3_stmt** statement, std::string* error);
    bool Write(sqlite3_stmt* statement, const std::string& key, std::string* error);
    std::string DatabaseMessage() const;
    std::string NotOpen(const std::string& consequence) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
    std::string path_;
    std::string lastError_;
    std::string openError_;  // why the last Open failed
};

}  // namespace engine
