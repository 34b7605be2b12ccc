#pragma once
// Internal to the audio module: a clip's samples made ready for the open device.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// The clip's samples in `format` (an SDL_AudioFormat), `channels` and `frequency`, whole frames only,
// in a buffer no larger than the sound: SDL converts in a scratch buffer many times the clip's size,
// which goes once the result is copied out. False and `error` when SDL cannot convert.
bool ConvertForDevice(const AudioClip& clip, uint16_t format, int channels, int frequency,
                      std::vector<uint8_t>& bytes, std::string& error);

}  // namespace engine
