/*
 * Tells dress items apart by kind, with explicit integer values.
 */
#pragma once

enum class DressType : int {
    Hat = 0,
    Glasses = 1,
    Backpack = 2,
};
