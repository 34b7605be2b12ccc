#pragma once

// The player's coins as the arcade games see them: through the house's coin accessor (which saves and
// shows them), or straight into the save record (saved) when a game runs without a house.
class TinyGameCoins {
public:
    static int Balance();
    static void Add(int amount);
};
