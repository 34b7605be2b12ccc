#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace engine {

// What the data folders and the running program are right now, to remember that a check of them
// passed and to know when that no longer holds. The state lists every file under every root of
// Resources (its path, size, inode and both time stamps) and the executable itself (whose code reads
// the data), so any file added, removed, replaced or written gives another state. The kernel sets the
// change time on every write and nothing sets it back, which copies and archives that keep the
// modification time cannot fool.
//
// A file changed in the last few seconds may change again within the same tick of the file system's
// clock without a new time stamp; such a state is not `settled` and is not to be remembered.
struct DataState {
    std::string listing;  // one line per root, file and the executable
    bool settled = false;

    // Settled when nothing changed in the last `settle`.
    static DataState Current(std::chrono::nanoseconds settle = std::chrono::seconds(2));
};

// The last data state whose check passed, kept as a file (the state's listing, as it stands).
class CheckedDataMemory {
public:
    explicit CheckedDataMemory(std::string file) : file_(std::move(file)) {}
    // $XDG_CACHE_HOME/purrhaven/checked-data, else ~/.cache/purrhaven/checked-data; nothing when
    // neither is known.
    static std::optional<std::string> DefaultFile();

    // True when `state` is the one remembered.
    bool Holds(const DataState& state) const;
    // Remembers a settled `state` (an unsettled one is left out); false when the file cannot be
    // written, which only means the next start checks again.
    bool Remember(const DataState& state) const;

private:
    std::string file_;
};

}  // namespace engine
