#pragma once

// The player's coins as an arcade game sees them: through the house's coin accessor (which saves and
// refreshes the counter) when the house interface is up, else straight in the record (saved).
class TinyGameCoins {
public:
    static int Balance();
    static void Add(int amount);
};
