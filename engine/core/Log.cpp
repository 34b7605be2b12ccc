/*
 * Filters log lines against one process-wide threshold and passes those that clear it to the
 * installed sink, or to stderr when no sink is set.
 */
#include "Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
LogLevel g_level = LogLevel::Info;
Log::Sink g_sink;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        default: return "";
    }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // The enum order is the severity order: at a threshold of Warning (2), Info (1) is dropped and
    // Error (3) passes. Off is only a threshold, so a line written at that level is refused too.
    if (level < g_level || level == LogLevel::Off) return;
    // Pictures may be painted (and fail to load) on helper threads: one line at a time.
    static std::mutex writing;
    std::lock_guard<std::mutex> lock(writing);
    std::string text(line);
    // The sink runs with the lock held and the mutex is not recursive, so a sink must not write
    // log lines itself.
    if (g_sink) {
        g_sink(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
}

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::GetLevel() { return g_level; }

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    static const std::pair<const char*, LogLevel> names[] = {{"debug", LogLevel::Debug},
                                                             {"info", LogLevel::Info},
                                                             {"warning", LogLevel::Warning},
                                                             {"error", LogLevel::Error},
                                                             {"off", LogLevel::Off}};
    for (auto& [name, level] : names) {
        // The match is exact and case-sensitive; when nothing matches, `out` keeps its value.
        if (text == name) {
            out = level;
            return true;
        }
    }
    return false;
}

Log::Sink Log::SetSink(Sink sink) {
    Sink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

}  // namespace engine
