#pragma once
#include <glm/glm.hpp>

namespace engine {
class AudioSource;
}

// The house's music and its ambient sea, played by two sources of the house itself. The player's
// music and sound settings (PlayerData.music, PlayerData.sound) mute them.
namespace HomeSounds {
inline constexpr const char* kMainBgm = "Main_BGM";
inline constexpr float kBgmVolume = 0.7f;
inline constexpr const char* kSeaWaves = "海浪声";
inline const glm::vec3 kSeaPosition{-24.0f, 0.0f, 11.75f};
inline constexpr float kSeaMaxDistance = 30.0f;

// The clip "Sounds/<clipName>" looping as music (2D).
void PlayMusic(const char* clipName, float volume);
// The looping sea heard from `position` (3D).
void PlaySeaWaves(const glm::vec3& position);
// Stops the music and the sea.
void StopAll();

// The sources, or nullptr before they first played (tests).
engine::AudioSource* Music();
engine::AudioSource* Sea();
}  // namespace HomeSounds
