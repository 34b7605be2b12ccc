/*
 * Parses a time text and writes it back without seconds; a failed parse returns the input.
 */
#include "SaveRecord.h"

#include "engine/core/WallClock.h"

std::string MinutesOnly(const std::string& timeText) {
    std::optional<engine::DateTime> time = engine::DateTime::Parse(timeText);
    return time ? time->ToMinuteString() : timeText;
}
