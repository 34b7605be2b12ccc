#pragma once
// Internal to the audio module: a clip's samples in the open device's format.
#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

#include "AudioClip.h"

namespace engine {

struct AudioClipDeviceBuffer {
    int generation = -1;  // which opening of the device the bytes were made for
    std::vector<uint8_t> bytes;
    int frameBytes = 0;
    Mix_Chunk chunk{};  // the whole clip; points into `bytes`
};

}  // namespace engine
