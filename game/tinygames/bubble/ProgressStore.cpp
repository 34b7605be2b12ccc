/*
 * Keeps the bubble game's progress as plain keys in the default preference store. Getters supply
 * defaults and many of them limit what they read, so odd stored values do not reach the screens.
 * Lives depend on the clock: RefreshLives turns elapsed time into lives, and Lives, TakeLife and
 * NextLifeTime go through it first. The key \"next_life_time\" is kept only while lives are below
 * the maximum.
 */
#include "ProgressStore.h"

#include <algorithm>
#include <cstdlib>

#include "GameConfiguration.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PreferenceStore.h"

namespace OrbVolley {

namespace {
engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Default();
}
std::string Indexed(const char* key, int n) {
    return key + std::to_string(n);
}
}  // namespace

int ProgressStore::GetInt(const std::string& key, int fallback) {
    return static_cast<int>(Store().GetInt(key, fallback));
}

void ProgressStore::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}

int ProgressStore::NextLevel() {
    return std::max(1, GetInt("next_level", 1));
}
void ProgressStore::SetNextLevel(int level) {
    SetInt("next_level", level);
}
int ProgressStore::UnlockedNextLevel() {
    return GetInt("unlocked_next_level", 0);
}
void ProgressStore::SetUnlockedNextLevel(int value) {
    SetInt("unlocked_next_level", value);
}
int ProgressStore::LastSelectedLevel() {
    return GetInt("last_selected_level", 0);
}
void ProgressStore::SetLastSelectedLevel(int level) {
    SetInt("last_selected_level", level);
}
int ProgressStore::LevelStars(int level) {
    return std::clamp(GetInt(Indexed("level_stars_", level), 0), 0, 3);
}
void ProgressStore::SetLevelStars(int level, int stars) {
    SetInt(Indexed("level_stars_", level), std::clamp(stars, 0, 3));
}
int ProgressStore::LevelScore(int level) {
    return GetInt(Indexed("level_score_", level), 0);
}
void ProgressStore::SetLevelScore(int level, int score) {
    SetInt(Indexed("level_score_", level), score);
}
int ProgressStore::Boosters(int type) {
    return std::max(0, GetInt(Indexed("num_boosters_", type), 0));
}
void ProgressStore::SetBoosters(int type, int count) {
    SetInt(Indexed("num_boosters_", type), std::max(0, count));
}
float ProgressStore::ScrolledHeight() {
    // Stored as text because it is a fraction; text that is not a number reads as 0.
    return std::strtof(Store().GetString("scrolled_height", "0").c_str(), nullptr);
}
void ProgressStore::SetScrolledHeight(float height) {
    Store().SetString("scrolled_height", std::to_string(height));
}

bool ProgressStore::HasAvailableColors() {
    return Store().HasKey("num_available_colors");
}

std::vector<ColorBubbleType> ProgressStore::AvailableColors() {
    std::vector<ColorBubbleType> colors;
    int n = GetInt("num_available_colors", 0);
    for (int i = 0; i < n; ++i) {
        int c = GetInt(Indexed("available_colors_", i), -1);
        // A missing entry reads as -1 and is dropped like any unknown colour, so the list can be
        // shorter than the stored count.
        if (c >= 0 && c < kNumColors) colors.push_back(static_cast<ColorBubbleType>(c));
    }
    return colors;
}

void ProgressStore::SetAvailableColors(const std::vector<ColorBubbleType>& colors) {
    // The count bounds every read: after a list of 5 is replaced by one of 3, entries 3 and 4 are
    // no longer looked at.
    SetInt("num_available_colors", static_cast<int>(colors.size()));
    for (size_t i = 0; i < colors.size(); ++i)
        SetInt(Indexed("available_colors_", static_cast<int>(i)), static_cast<int>(colors[i]));
}

void ProgressStore::DeleteAvailableColors() {
    // The count is read before anything is deleted, because it tells which entries exist.
    int n = GetInt("num_available_colors", 0);
    for (int i = 0; i < n; ++i) Store().DeleteKey(Indexed("available_colors_", i));
    Store().DeleteKey("num_available_colors");
}

void ProgressStore::RefreshLives() {
    const auto& config = GameConfiguration::Get();
    // With no stored value the player starts with full lives. The clamp also brings the number
    // down if the configured maximum is now lower.
    int lives = std::clamp(GetInt("num_lives", config.MaxLives), 0, config.MaxLives);
    auto now = engine::WallClock::Now();
    if (lives >= config.MaxLives) {
        SetInt("num_lives", lives);
        Store().DeleteKey("next_life_time");
        return;
    }
    auto due = engine::DateTime::Parse(Store().GetString("next_life_time"));
    // Without a readable due time the wait starts afresh, one full interval from now.
    if (!due) due = now.AddSeconds(config.TimeToNextLife);
    // Moves on from the due time, not from now, so part of an interval already waited is kept.
    // With 2 of 5 lives, 10 minutes a life, due at 10:00 and now 10:15, lives become 4 and the
    // next is due at 10:20.
    while (lives < config.MaxLives && *due <= now) {
        lives += 1;
        *due = due->AddSeconds(config.TimeToNextLife);
    }
    SetInt("num_lives", lives);
    if (lives >= config.MaxLives)
        Store().DeleteKey("next_life_time");
    else
        Store().SetString("next_life_time", due->ToString());
}

std::string ProgressStore::NextLifeTime() {
    RefreshLives();
    std::string due = Store().GetString("next_life_time");
    // Skips the ten characters of the date and its separator and takes the five of the time. A
    // shorter text, such as the empty one at full lives, is returned as it is.
    return due.size() >= 16 ? due.substr(11, 5) : due;
}

int ProgressStore::Lives() {
    RefreshLives();
    return GetInt("num_lives", GameConfiguration::Get().MaxLives);
}

void ProgressStore::TakeLife() {
    // Lives earned since the last look are added first, so the check for zero sees the true
    // number.
    int lives = Lives();
    if (lives <= 0) return;
    // The clock starts only when the player drops from full. Below that a wait is already running,
    // and restarting it would lose the time already waited.
    if (lives >= GameConfiguration::Get().MaxLives)
        Store().SetString(
            "next_life_time",
            engine::WallClock::Now().AddSeconds(GameConfiguration::Get().TimeToNextLife).ToString());
    SetInt("num_lives", lives - 1);
}

bool ProgressStore::RefillLives() {
    const auto& config = GameConfiguration::Get();
    int coins = Coins();
    if (coins < config.LivesRefillCost) return false;
    SetCoins(coins - config.LivesRefillCost);
    SetInt("num_lives", config.MaxLives);
    // Full lives leave nothing to wait for, so the due time goes with the refill.
    Store().DeleteKey("next_life_time");
    return true;
}

int ProgressStore::Coins() {
    return std::max(0, GetInt("num_coins", 0));
}
void ProgressStore::SetCoins(int coins) {
    SetInt("num_coins", std::max(0, coins));
}

bool ProgressStore::SoundEnabled() {
    // Only a stored 1 means on; any other number is off.
    return GetInt("sound_enabled", 1) == 1;
}
bool ProgressStore::MusicEnabled() {
    return GetInt("music_enabled", 1) == 1;
}

void ProgressStore::RecordPassed(int level) {
    if (level == NextLevel()) {
        SetNextLevel(level + 1);
        SetUnlockedNextLevel(1);
    } else {
        // Winning an older level again leaves \"next_level\" alone and clears the flag, so the map
        // does not walk the avatar.
        SetUnlockedNextLevel(0);
    }
}

int ProgressStore::RecordRating(int level, int stars, int score) {
    // Read before the new stars are written, so the caller gets the earlier rating. Stars and
    // score rise separately: with 2 stars stored, a 3-star win stores 3 and returns 2, even if the
    // score is no better.
    int old = LevelStars(level);
    stars = std::clamp(stars, 0, 3);
    if (stars > old) SetLevelStars(level, stars);
    if (score > LevelScore(level)) SetLevelScore(level, score);
    return old;
}

}  // namespace OrbVolley
