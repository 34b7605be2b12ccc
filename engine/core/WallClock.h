#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local civil date and time, second resolution, no time zone attached.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // Seconds since 1970-01-01 00:00:00 of the same (local) calendar; used for differences.
    int64_t ToSeconds() const;
    static DateTime FromSeconds(int64_t seconds);

    DateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
    // Whole seconds from `earlier` to this (negative when this is earlier).
    int64_t SecondsSince(const DateTime& earlier) const { return ToSeconds() - earlier.ToSeconds(); }

    std::string ToString() const;           // "yyyy-MM-dd HH:mm:ss"
    std::string ToMinuteString() const;     // "yyyy-MM-dd HH:mm"
    std::string ToShortDateString() const;  // "yyyy-MM-dd", the game's one short date form

    // Reads "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd HH:mm" (seconds then 0). Nothing on any other text
    // or on an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);

    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime& o) const { return ToSeconds() <=> o.ToSeconds(); }
};

// The local wall clock. By default the system clock; a run may inject a start time, after which the
// clock advances only through Advance() (the frame loop calls it with unscaled game time in headless
// runs), so hours can be simulated in seconds.
class WallClock {
public:
    static DateTime Now();
    static void SetInjected(const DateTime& start);
    static void UseSystemClock();
    static bool IsInjected();
    // Moves an injected clock forward; no effect on the system clock.
    static void Advance(double seconds);
};

}  // namespace engine
