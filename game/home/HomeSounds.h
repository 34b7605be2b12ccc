#pragma once
#include <glm/glm.hpp>

// The house's music and its ambient sea.
namespace HomeSounds {
inline constexpr const char* kMainBgm = "Main_BGM";
inline constexpr float kBgmVolume = 0.7f;
inline constexpr const char* kSeaWaves = "海浪声";
inline const glm::vec3 kSeaPosition{-24.0f, 0.0f, 11.75f};

void PlayMusic(const char* clipName, float volume);
void PlaySeaWaves(const glm::vec3& position);
void StopAll();
}  // namespace HomeSounds
