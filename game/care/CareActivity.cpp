/*
 * Treats the stored text as the moment a cool-down ends: SecondsLeft only reads it, while
 * MendCooldown may rewrite it.
 */
#include "CareActivity.h"

#include <algorithm>
#include <cstdio>

namespace CareActivity {

int32_t AnalyticsCode(int gameId) {
    switch (gameId) {
        case kMedical:
            return 10330;
        case kInsects:
            return 10320;
        case kTeeth:
            return 10310;
        default:
            return 0;
    }
}

int SecondsLeft(const std::optional<std::string>& lastPlayDt, const engine::DateTime& now) {
    if (!lastPlayDt || lastPlayDt->empty()) return 0;
    auto end = engine::DateTime::Parse(*lastPlayDt);
    if (!end) return 0;
    int64_t left = end->SecondsSince(now);
    // Clamped while still 64 bits wide, so the narrowing cannot overflow. An end 40 seconds past
    // gives -40 and so 0; one 2000 seconds ahead gives 900.
    return static_cast<int>(std::clamp<int64_t>(left, 0, kCooldownSeconds));
}

bool MendCooldown(std::optional<std::string>& lastPlayDt, const engine::DateTime& now) {
    if (!lastPlayDt || lastPlayDt->empty()) return false;
    auto end = engine::DateTime::Parse(*lastPlayDt);
    if (!end) {
        lastPlayDt = std::string();
        return true;
    }
    if (end->SecondsSince(now) <= kCooldownSeconds) return false;
    lastPlayDt = now.AddSeconds(kCooldownSeconds).ToString();
    return true;
}

std::string CountDownText(int seconds) {
    seconds = std::max(seconds, 0);
    char text[8];
    // Whole hours drop out: 3700 seconds is 61 minutes and 40 seconds, shown as 01:40.
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

}  // namespace CareActivity
