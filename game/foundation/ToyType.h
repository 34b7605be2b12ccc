/*
 * Numbers the kinds of toy from 0 to 5.
 */
#pragma once

enum class ToyType : int {
    Ball = 0,
    Claw = 1,
    Disk = 2,
    Vacuum = 3,
    Box = 4,
    Tablet = 5,
};
