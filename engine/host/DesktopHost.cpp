/*
 * Carries out the game's platform requests on a desktop with what is at hand: log lines, a local
 * file and the xdg-open program. showWebView() and openMarket() check their text and pass an
 * address to Open(), which finds the program on PATH, starts it and leaves a detached thread to
 * wait for it. The opener switch and the last address are process-wide, shared by all DesktopHost
 * objects.
 */
#include "DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

extern char** environ;

namespace engine {
namespace {
bool g_openerEnabled = true;
std::string g_lastOpened;

// Puts a backslash before quotes and backslashes and turns control characters into spaces, so an
// event stays on one line. The cast to unsigned matters: with a signed char, UTF-8 bytes would be
// negative and become spaces too.
std::string JsonEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// Returns the first executable match in PATH order, or an empty string. Empty entries are skipped.
// The last entry has no colon after it, so the end of the text stands in for one, and the next
// start lies past the end and stops the loop.
std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string p = path;
    size_t start = 0;
    while (start <= p.size()) {
        size_t colon = p.find(':', start);
        if (colon == std::string::npos) colon = p.size();
        std::string dir = p.substr(start, colon - start);
        if (!dir.empty()) {
            std::string candidate = dir + "/" + program;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = colon + 1;
    }
    return {};
}
}  // namespace

void DesktopHost::initSDK(const std::string& appId, const std::string& appName, int network) {
    Log::Debug("desktop host: no advert network (" + appName + ")");
}

void DesktopHost::sendUmengEvent(const std::string& code) {
    if (analyticsLogPath_.empty()) {
        Log::Debug("analytics " + code);
        return;
    }
    // An error in creating the directory is not reported here; the failed open below then gives
    // the warning.
    std::error_code ec;
    auto parent = std::filesystem::path(analyticsLogPath_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(analyticsLogPath_, std::ios::app);
    if (!out) {
        Log::Warning("cannot write the analytics log " + analyticsLogPath_);
        return;
    }
    out << "{\"time\":\"" << WallClock::Now().ToString() << "\",\"event\":\"" << JsonEscape(code) << "\"}\n";
}

bool DesktopHost::IsSafeHttpsUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0 || url.size() <= 8 || url.size() > 2048) return false;
    // Read as unsigned so that bytes from 0x80 up pass; as negative chars they would fail the
    // first comparison.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
    return true;
}

// Needs at least two parts joined by dots: "com.example.game" matches, "game" does not. The length
// is tested first, so the expression never runs over a very long text.
bool DesktopHost::IsPackageId(const std::string& packageName) {
    static const std::regex pattern("^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+$");
    return packageName.size() <= 255 && std::regex_match(packageName, pattern);
}

std::string DesktopHost::StoreAddress(const std::string& packageName) {
    return "https://play.google.com/store/apps/details?id=" + packageName;
}

void DesktopHost::showWebView(const std::string& url) {
    if (!IsSafeHttpsUrl(url)) {
        Log::Warning("web view refused an address that is not a plain https address");
        return;
    }
    Open(url);
}

void DesktopHost::openMarket(const std::string& packageName) {
    // The two forms cannot overlap, since a package id has no colon or slash.
    if (IsSafeHttpsUrl(packageName)) {
        Open(packageName);
    } else if (IsPackageId(packageName)) {
        Open(StoreAddress(packageName));
    } else {
        Log::Warning("store page refused a name that is neither an https address nor a package id");
    }
}

void DesktopHost::Vibrate(int milliseconds) {
    Log::Info("vibrate " + std::to_string(milliseconds) + " ms");
}

void DesktopHost::SetOpenerEnabled(bool enabled) {
    g_openerEnabled = enabled;
}
const std::string& DesktopHost::LastOpened() {
    return g_lastOpened;
}

void DesktopHost::Open(const std::string& address) {
    // Recorded before the opener is looked up, so LastOpened() also works when nothing is started.
    g_lastOpened = address;
    std::string opener = FindOnPath("xdg-open");
    if (!g_openerEnabled || opener.empty()) {
        Log::Info("would open " + address);
        return;
    }
    // No shell: the address is one argument of its own.
    const char* argv[] = {opener.c_str(), address.c_str(), nullptr};
    pid_t pid;
    // posix_spawn returns the error number itself, so any nonzero result is a failure. The child
    // gets this process's environment, which a browser needs to find the desktop session.
    if (posix_spawn(&pid, opener.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        Log::Warning("could not start xdg-open");
        return;
    }
    // xdg-open returns soon, but not at once: a watcher waits for it off the frame thread, so that no
    // finished opener is left behind as a zombie.
    std::thread([pid] {
        // The thread holds its own copy of pid because Open() has returned by then. A wait
        // interrupted by a signal is repeated; any other error ends it.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace engine
