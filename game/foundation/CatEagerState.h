#pragma once

// The need a cat shows or pursues. Drink..Bathe have a level (element state - 1 of the need arrays);
// PlayToy comes from a probability roll and has none.
enum class CatEagerState : int {
    NoEager = 0,
    Drink = 1,
    Eat = 2,
    Toilet = 3,
    Sleep = 4,
    Bathe = 5,
    PlayToy = 6,
};

// Number of needs that have a level (drink, eat, toilet, sleep, bathe): the length of every per-need array.
inline constexpr int kNeedLevelCount = 5;
