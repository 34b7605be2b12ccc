/*
 * Takes a non-blocking exclusive flock on a side file and keeps the descriptor for the object's
 * life, because closing it gives up the lock.
 */
#include "StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

StoreLock::~StoreLock() {
    if (fd_ >= 0) close(fd_);  // closing lets the lock go
}

bool StoreLock::Acquire(const std::string& storePath, std::string& error) {
    const std::string lockPath = storePath + ".lock";
    // O_CLOEXEC keeps the descriptor, and the lock with it, out of programs this process starts.
    int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + lockPath + ": " + std::strerror(errno);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno before the message is chosen.
        int why = errno;
        close(fd);
        error = why == EWOULDBLOCK ? "another copy of the game is already playing on the store " + storePath +
                                         "; close it first (two copies on one store would lose progress)"
                                   : "cannot lock the store " + storePath + ": " + std::strerror(why);
        return false;
    }
    fd_ = fd;
    return true;
}
