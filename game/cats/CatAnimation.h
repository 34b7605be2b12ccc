#pragma once
#include <optional>
#include <string>
#include <string_view>

// The states of the cat's animation state machine ("Animators/Cat"); each member's name is the name
// of its state.
enum class CatAnimation : int {
    Idle = 0,
    IdleAction = 1,
    Walk = 2,
    Run = 3,
    DoSth = 4,
    Hatch = 5,
    HatchEnd = 6,
    SleepBedDonut = 7,
    SleepBedDonutStay = 8,
    SleepBedDonutEnd = 9,
    SleepSitu = 10,
    SleepSituStay = 11,
    SleepSituEnd = 12,
    SleepBedCell = 13,
    SleepBedCellStay = 14,
    SleepBedCellEnd = 15,
    Bathe = 16,
    BatheStay = 17,
    BatheSoap = 18,
    BatheEnd = 19,
    Drag = 20,
    Click = 21,
    ClickItchy = 22,
    ClickItchyStay = 23,
    ClickItchyEnd = 24,
    Refuse = 25,
    LeanScreen = 26,
    LickScreen = 27,
    JumpUp = 28,
    JumpDown = 29,
    Interactive = 30,
};

inline constexpr int kCatAnimationCount = 31;

// The state name of `type` ("Idle", "SleepBedDonutStay", ...); empty for a value outside the list.
std::string CatAnimationName(CatAnimation type);
// The member named `name`, or nothing.
std::optional<CatAnimation> CatAnimationFromName(std::string_view name);
// The clip a state plays until another is assigned (a row Id of CatAnimationExcelData), or -1 for the
// states that get their clip when played (IdleAction, DoSth, Drag, Click, Interactive).
int CatAnimationDefaultClip(CatAnimation type);
