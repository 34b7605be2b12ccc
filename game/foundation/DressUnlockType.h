#pragma once

enum class DressUnlockType : int {
    Free = 0,         // owned from the start
    Coin = 1,         // bought with coins
    AD = 2,           // unlocked by watching a rewarded video
    DailyReward = 3,  // only the daily reward gives it
};
