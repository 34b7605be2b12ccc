/*
 * Describes the executable and the files under the resource roots as one text, and keeps such a
 * text on disk to compare with later. Current builds the text, Holds compares it byte for byte
 * with the stored file, and Remember replaces that file. Equal data must therefore give an
 * identical text, down to the order of lines.
 */
#include "DataState.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

long long StampNanoseconds(const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// "<size> <inode> <device> <modified> <changed>" of `path`; false when it cannot be looked at.
bool DescribeDataFile(const std::string& path, std::string& line, long long& changed) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    // Handed out apart from the line so that Current can find the newest change of all.
    changed = StampNanoseconds(st.st_ctim);
    line = std::to_string(st.st_size) + " " + std::to_string(st.st_ino) + " " + std::to_string(st.st_dev) + " " +
           std::to_string(StampNanoseconds(st.st_mtim)) + " " + std::to_string(changed);
    return true;
}

}  // namespace

DataState DataState::Current(std::chrono::nanoseconds settle) {
    DataState state;
    long long newest = 0;
    std::string out;
    auto add = [&](const std::string& label, const std::string& path) {
        long long changed = 0;
        std::string line;
        // What cannot be looked at is named as such: it is part of the state too.
        if (!DescribeDataFile(path, line, changed)) line = "unreadable";
        // A file that could not be examined leaves `changed` at 0 and so has no effect on
        // `newest`.
        newest = std::max(newest, changed);
        out += label + " " + line + "\n";
    };
    add("program", "/proc/self/exe");
    for (const auto& root : Resources::Roots()) {
        out += "root " + root + "\n";
        std::vector<std::string> files;
        // With an error code the walk stops instead of throwing; the files found so far are still
        // listed, and the message becomes part of the state.
        std::error_code ec;
        for (fs::recursive_directory_iterator it(root, fs::directory_options::follow_directory_symlink, ec), end;
             !ec && it != end; it.increment(ec))
            if (!it->is_directory(ec)) files.push_back(it->path().string());
        if (ec) out += "unlisted " + ec.message() + "\n";
        // Directory order is unspecified; without sorting, unchanged data could give a different
        // listing.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) add("file " + fs::path(file).lexically_relative(root).string(), file);
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // With a settle of 2 s, a newest change at second 10 counts as settled from second 12 on. A
    // change time ahead of the clock keeps the state unsettled.
    state.settled = newest <= StampNanoseconds(now) - settle.count();
    state.listing = std::move(out);
    return state;
}

std::optional<std::string> CheckedDataMemory::DefaultFile() {
    fs::path base;
    // Only an absolute XDG_CACHE_HOME counts, as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".cache";
    else
        return std::nullopt;
    return (base / "purrhaven" / "checked-data").string();
}

bool CheckedDataMemory::Holds(const DataState& state) const {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    // A default-made state has an empty listing, which must not match an empty file.
    return !state.listing.empty() && text.str() == state.listing;
}

bool CheckedDataMemory::Remember(const DataState& state) const {
    if (!state.settled || state.listing.empty()) return false;
    std::error_code ec;
    fs::path file(file_);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // Written aside and renamed over: a start that reads meanwhile sees the old memory or the new one.
    fs::path aside = file;
    // The process id keeps two programs starting together from writing to the same temporary file.
    aside += "." + std::to_string(::getpid());
    {
        // flush brings out write errors while the old memory is still in place, and the block
        // closes the stream before the rename.
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        if (!(out << state.listing) || !out.flush()) {
            fs::remove(aside, ec);
            return false;
        }
    }
    fs::rename(aside, file, ec);
    if (!ec) return true;
    std::error_code ignored;
    fs::remove(aside, ignored);
    return false;
}

}  // namespace engine
