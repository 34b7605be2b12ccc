#pragma once

// What a cat is doing right now. The values are stable (tables and tests name them).
enum class CatState : int {
    Idle = 0,   // standing, playing idle clips
    Move = 1,   // walking or running to a destination
    DoSth = 2,  // using an item (drink, eat, toilet, toy)
    Sleep = 3,  // in its nest while hatching, lying down on a bed, or asleep
    Bathe = 4,  // in the bath tub
    Drag = 5,   // carried by the player's finger
    Stay = 6,   // held still (decoration mode, on the cabinet)
};
