#pragma once
#include <string>

// Keeps one game at a time on a preference store: an exclusive lock on the file "<store>.lock" next
// to it, held from Acquire until the object goes (or the process ends, whatever way it ends). A
// second game on the same store cannot take it and is told so; the `prefs` command takes no lock.
class StoreLock {
public:
    StoreLock() = default;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock();

    // True when the lock is now held; otherwise false with the reason in `error`.
    bool Acquire(const std::string& storePath, std::string& error);

private:
    int fd_ = -1;
};
