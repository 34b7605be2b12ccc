#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/WallClock.h"

// What the four care activities share: their ids, the analytics code their chooser button sends, and
// the cool-down after a win.
//   0 medical check (10330), 1 insect catching (10320), 2 teeth brushing (10310), 3 bath (none).
namespace CareActivity {

constexpr int kMedical = 0, kInsects = 1, kTeeth = 2, kBath = 3;
constexpr int kCount = 4;
constexpr int kCooldownSeconds = 15 * 60;
constexpr int kPrize = 10;

// The analytics code sent when the activity's chooser button is pressed; 0 for none.
int32_t AnalyticsCode(int gameId);

// Seconds left of the cool-down that ends at `lastPlayDt`, seen at `now`: 0 when it was never won
// (unset or empty), when the text is not a time, or when it has ended. A cool-down is never longer
// than 15 minutes: an end further ahead (the clock was set back) counts as 15 minutes from now.
int SecondsLeft(const std::optional<std::string>& lastPlayDt, const engine::DateTime& now);

// Mends a cool-down that cannot be right, so the record says what the chooser shows: an end that is
// not a time is cleared (never won), one more than 15 minutes ahead is brought back to 15 minutes
// from now. True when it changed something (the caller saves).
bool MendCooldown(std::optional<std::string>& lastPlayDt, const engine::DateTime& now);

// "mm:ss" of the minutes within the hour and the seconds.
std::string CountDownText(int seconds);

}  // namespace CareActivity
