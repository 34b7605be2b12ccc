/*
 * Holds one table that links each cat animation state to its name and its default clip. The
 * enumeration value is the index into the table, so both must keep the same order and length.
 * Lookups by value check the range first, and the lookup by name searches the table from the
 * start.
 */
#include "CatAnimation.h"

#include <array>

namespace {

struct Entry {
    const char* name;
    // A value of -1 means no default; CatAnimationInitialize leaves such states without a clip.
    int defaultClip;
};

// In the order of the enumeration.
constexpr std::array<Entry, kCatAnimationCount> kEntries{{
    {"Idle", 1015},
    {"IdleAction", -1},
    {"Walk", 1046},
    {"Run", 1045},
    {"DoSth", -1},
    {"Hatch", 1038},
    {"HatchEnd", 1039},
    {"SleepBedDonut", 1031},
    {"SleepBedDonutStay", 1032},
    {"SleepBedDonutEnd", 1033},
    {"SleepSitu", 1034},
    {"SleepSituStay", 1035},
    {"SleepSituEnd", 1036},
    {"SleepBedCell", 1037},
    {"SleepBedCellStay", 1038},
    {"SleepBedCellEnd", 1039},
    {"Bathe", 1053},
    {"BatheStay", 1052},
    {"BatheSoap", 1055},
    {"BatheEnd", 1054},
    {"Drag", -1},
    {"Click", -1},
    {"ClickItchy", 1018},
    {"ClickItchyStay", 1016},
    {"ClickItchyEnd", 1019},
    {"Refuse", 1029},
    {"LeanScreen", 1059},
    {"LickScreen", 1061},
    {"JumpUp", 1058},
    {"JumpDown", 1057},
    {"Interactive", -1},
}};

// Guards the array access for values cast from plain integers: 30 is accepted, while 31 and -1 are
// not.
bool Known(CatAnimation type) {
    int v = static_cast<int>(type);
    return v >= 0 && v < kCatAnimationCount;
}

}  // namespace

std::string CatAnimationName(CatAnimation type) {
    return Known(type) ? kEntries[static_cast<size_t>(type)].name : std::string();
}

std::optional<CatAnimation> CatAnimationFromName(std::string_view name) {
    // The comparison is exact, so "Idle" is found and "idle" is not.
    for (size_t i = 0; i < kEntries.size(); ++i)
        if (name == kEntries[i].name) return static_cast<CatAnimation>(i);
    return std::nullopt;
}

int CatAnimationDefaultClip(CatAnimation type) {
    return Known(type) ? kEntries[static_cast<size_t>(type)].defaultClip : -1;
}
