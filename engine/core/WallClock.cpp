/*
 * Turns civil dates into a count of seconds since 1970 and back, and supplies the current local
 * time from either the system or an injected start. Date arithmetic goes through that count:
 * ToSeconds and FromSeconds rest on the two day conversions, which undo each other. Parse checks
 * the shape first, then the digits, then the ranges, and each step relies on the one before. The
 * injected clock is plain file-level state without a lock, so its callers have to share one
 * thread.
 */
#include "WallClock.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so January and February belong to the year before and a leap day
    // falls at the very end.
    y -= m <= 2;
    // Division truncates toward zero, so a negative year is shifted by 399 first to round down:
    // year -1 gives era -1 and yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the values are era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 +
    // 135080 - 719468 is 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing. On the last day of an era, doe 146096, this gives
    // 145999 / 365 = 399, where a plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

bool ReadNumber(std::string_view text, size_t pos, size_t len, int& out) {
    if (pos + len > text.size()) return false;
    for (size_t i = pos; i < pos + len; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    // The digit check has already ruled out signs and blanks, and the callers ask for at most four
    // digits, so the conversion cannot overflow.
    std::from_chars(text.data() + pos, text.data() + pos + len, out);
    return true;
}

bool g_injected = false;
int64_t g_injectedStart = 0;
// Kept as a fraction so that short frames add up: three steps of 0.4 make 1.2, which Now floors to
// 1 second.
double g_advanced = 0.0;

}  // namespace

int64_t DateTime::ToSeconds() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t seconds) {
    // Rounds toward the earlier day so that rest stays within 0 to 86399: -1 gives day -1 and rest
    // 86399, which is 1969-12-31 23:59:59.
    int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    int64_t rest = seconds - days * 86400;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::string DateTime::ToMinuteString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", year, month, day, hour, minute);
    return buf;
}

std::string DateTime::ToShortDateString() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // yyyy-MM-dd HH:mm[:ss]
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') return std::nullopt;
    DateTime t;
    if (!ReadNumber(text, 0, 4, t.year) || !ReadNumber(text, 5, 2, t.month) || !ReadNumber(text, 8, 2, t.day) ||
        !ReadNumber(text, 11, 2, t.hour) || !ReadNumber(text, 14, 2, t.minute))
        return std::nullopt;
    if (text.size() == 19) {
        if (text[16] != ':' || !ReadNumber(text, 17, 2, t.second)) return std::nullopt;
    }
    // The month is tested before DaysInMonth uses it as an array index. Hour, minute and second
    // need no lower bound because ReadNumber accepts digits only.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 ||
        t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

DateTime WallClock::Now() {
    if (g_injected) return DateTime::FromSeconds(g_injectedStart + static_cast<int64_t>(std::floor(g_advanced)));
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void WallClock::SetInjected(const DateTime& start) {
    g_injected = true;
    g_injectedStart = start.ToSeconds();
    g_advanced = 0.0;
}

void WallClock::UseSystemClock() {
    g_injected = false;
    g_advanced = 0.0;
}

bool WallClock::IsInjected() { return g_injected; }

void WallClock::Advance(double seconds) {
    if (g_injected && seconds > 0) g_advanced += seconds;
}

}  // namespace engine
