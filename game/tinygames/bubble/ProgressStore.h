#pragma once
#include <string>
#include <vector>

#include "BubbleTypes.h"

namespace OrbVolley {

// The bubble game's progress in the preference store, under its own keys ("next_level",
// "level_stars_<n>", "num_boosters_<t>", "num_lives", ...).
class ProgressStore {
public:
    static int NextLevel();  // the current level on the map; 1 when absent or 0
    static void SetNextLevel(int level);
    static int UnlockedNextLevel();
    static void SetUnlockedNextLevel(int value);
    static int LastSelectedLevel();
    static void SetLastSelectedLevel(int level);
    // Stored stars, held to 0..3 whatever the store holds.
    static int LevelStars(int level);
    static void SetLevelStars(int level, int stars);
    static int LevelScore(int level);
    static void SetLevelScore(int level, int score);
    static int Boosters(int type);
    static void SetBoosters(int type, int count);
    static float ScrolledHeight();
    static void SetScrolledHeight(float height);

    // The shuffled colour list of the level about to be played.
    static bool HasAvailableColors();
    static std::vector<ColorBubbleType> AvailableColors();
    static void SetAvailableColors(const std::vector<ColorBubbleType>& colors);
    static void DeleteAvailableColors();

    // Lives: counted back up from "next_life_time" (a wall-clock text) one every `TimeToNextLife`.
    static int Lives();
    static void TakeLife();
    static void RefreshLives();
    // The time of day ("HH:mm") the next life is due; empty at the maximum.
    static std::string NextLifeTime();
    // Refills to the maximum when the game's coins ("num_coins") cover the price; false otherwise.
    static bool RefillLives();
    static int Coins();
    static void SetCoins(int coins);

    // The game's sound switches; a fresh install has both on.
    static bool SoundEnabled();
    static bool MusicEnabled();

    // A level won: when it was the current level, "next_level" moves on and "unlocked_next_level"
    // is 1, else 0.
    static void RecordPassed(int level);
    // A won level's rating: stars and best score raised when higher. Returns the stars it had before.
    static int RecordRating(int level, int stars, int score);

    static int GetInt(const std::string& key, int fallback);
    static void SetInt(const std::string& key, int value);
};

}  // namespace OrbVolley
