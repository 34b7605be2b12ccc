#pragma once

// What one day of the daily reward gives.
enum class DailyRewardType : int {
    Coin = 0,
    Dress = 1,
    Decorate = 2,
    Cat = 3,
};
