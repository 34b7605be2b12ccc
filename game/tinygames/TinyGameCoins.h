#pragma once

// The player's coins as the arcade games see them: through the house's coin accessor (which saves and
// shows them) when the house is there, else straight in the save record (saved).
class TinyGameCoins {
public:
    static int Balance();
    static void Add(int amount);
};
