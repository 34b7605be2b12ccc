#include "HomeSounds.h"

// Until the sound manager is part of the build these play nothing.
namespace HomeSounds {
void PlayMusic(const char*, float) {}
void PlaySeaWaves(const glm::vec3&) {}
void StopAll() {}
}  // namespace HomeSounds
