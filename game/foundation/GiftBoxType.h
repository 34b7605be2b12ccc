#pragma once

// Which opening effect a gift box plays.
enum class GiftBoxType : int {
    Normal = 0,
    Coin = 1,
    Christmas = 2,
};
