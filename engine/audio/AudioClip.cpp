/*
 * Turns WAV and Ogg Vorbis files into interleaved signed 16-bit samples and wraps them in a shared
 * clip. LoadFile reads the whole file, picks a decoder from its leading bytes and hands the result
 * to the constructor, which fixes the frame count; Load puts a resource lookup in front of that.
 * The decoders report faults through an error string, so logging happens in one place. Samples may
 * be dropped after decoding, while rate, channels and length remain.
 */
#include "AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "AudioDeviceBuffer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Both decoders refuse more channels than this, and the constructor clamps to it.
constexpr int kMaxChannels = 8;
// Read at the end of LoadFile, so a change affects later loads and leaves existing clips as they
// are.
bool g_keepSamples = true;

// Opens at the end so that tellg gives the size. An empty file succeeds with no bytes and is then
// refused by LoadFile for matching neither format.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
}

bool StartsWith(const std::vector<uint8_t>& bytes, size_t at, const char* magic) {
    size_t n = std::strlen(magic);
    // The length test comes first, so a file shorter than the magic is a mismatch and not a read
    // past the end.
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
}

// WAV through SDL (PCM of any width, float, ADPCM), converted to signed 16-bit.
bool DecodeWav(const std::vector<uint8_t>& bytes, std::vector<int16_t>& samples, int& frequency,
               int& channels, std::string& error) {
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL reads straight from `bytes` without a copy; the 1 passed below makes SDL close `rw`
    // itself, even on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length)) {
        error = SDL_GetError();
        return false;
    }
    frequency = format.freq;
    channels = format.channels;
    bool ok = true;
    if (frequency <= 0 || channels <= 0 || channels > kMaxChannels) {
        error = "unsupported rate or channel count";
        ok = false;
    }
    SDL_AudioCVT cvt{};
    // Rate and channel count stay the same, only the sample format changes. The result is 0 when
    // the data is already signed 16-bit, 1 when a conversion is needed and negative when SDL has
    // none.
    int needed = ok ? SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS,
                                        format.channels, format.freq)
                    : 0;
    if (needed < 0) {
        error = SDL_GetError();
        ok = false;
    }
    if (ok) {
        // Signed 16-bit files (the usual case) are taken as they are; others are converted first.
        const Uint8* from = buffer;
        size_t bytesOut = length;
        std::vector<uint8_t> work;
        if (needed) {
            // SDL converts in place, so the buffer must hold the largest intermediate size: 1000
            // bytes of 8-bit sound with a len_mult of 2 need 2000.
            work.resize(static_cast<size_t>(length) * std::max(1, cvt.len_mult));
            std::memcpy(work.data(), buffer, length);
            cvt.buf = work.data();
            cvt.len = static_cast<int>(length);
            if (SDL_ConvertAudio(&cvt) < 0) {
                error = SDL_GetError();
                ok = false;
            }
            from = work.data();
            bytesOut = static_cast<size_t>(cvt.len_cvt);
        }
        if (ok) {
            // The division drops an odd trailing byte, and the copy below uses the rounded size.
            samples.resize(bytesOut / sizeof(int16_t));
            std::memcpy(samples.data(), from, samples.size() * sizeof(int16_t));
        }
    }
    // Faults after a successful load only clear `ok`, so that every such path reaches this
    // release.
    SDL_FreeWAV(buffer);
    return ok;
}

bool DecodeOgg(const std::vector<uint8_t>& bytes, std::vector<int16_t>& samples, int& frequency,
               int& channels, std::string& error) {
    short* output = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &frequency,
                                          &output);
    if (frames < 0 || !output) {
        // The decoder allocates `output` with malloc; freeing null is harmless, so one call covers
        // both failures.
        free(output);
        error = "not a readable Ogg Vorbis stream";
        return false;
    }
    if (frequency <= 0 || channels <= 0 || channels > kMaxChannels) {
        free(output);
        error = "unsupported rate or channel count";
        return false;
    }
    // `frames` counts samples per channel: 1000 stereo frames are 2000 values.
    samples.assign(output, output + static_cast<size_t>(frames) * channels);
    free(output);
    return true;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int frequency, int channels)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      frequency_(std::max(1, frequency)),
      channels_(std::clamp(channels, 1, kMaxChannels)) {
    // Seven stereo samples become six, giving three frames. `channels_` is at least 1 here, so the
    // division is valid.
    samples_.resize(samples_.size() - samples_.size() % channels_);  // whole frames only
    frames_ = static_cast<int>(samples_.size() / channels_);
}

AudioClip::~AudioClip() {
    // AudioDevice::BufferFor creates this on first play; the clip owns it from then on.
    delete deviceBuffer_;
}

float AudioClip::length() const {
    // Counts frames, not stored samples, so it holds for clips whose samples were dropped: 88200
    // frames at 44100 Hz last 2 seconds.
    return static_cast<float>(sampleFrames()) / static_cast<float>(frequency_);
}

void AudioClip::SetKeepSamples(bool keep) {
    g_keepSamples = keep;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& filePath) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(filePath, bytes)) {
        Log::Error("AudioClip: cannot read \"" + filePath + "\"");
        return nullptr;
    }
    std::vector<int16_t> samples;
    int frequency = 0, channels = 0;
    std::string error;
    bool ok;
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) {
        ok = DecodeWav(bytes, samples, frequency, channels, error);
    } else if (StartsWith(bytes, 0, "OggS")) {
        ok = DecodeOgg(bytes, samples, frequency, channels, error);
    } else {
        ok = false;
        error = "neither a WAV nor an Ogg Vorbis file";
    }
    if (!ok) {
        Log::Error("AudioClip: \"" + filePath + "\" is broken: " + error);
        return nullptr;
    }
    std::string name = std::filesystem::path(filePath).stem().string();
    auto clip = std::make_shared<AudioClip>(std::move(name), std::move(samples), frequency, channels);
    // Must follow construction, which takes the frame count from the samples. Swapping with an
    // empty vector releases the memory, which clear() would keep.
    if (!g_keepSamples) std::vector<int16_t>().swap(clip->samples_);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    auto file = Resources::FindFile(resourcePath, {"wav", "ogg"});
    if (!file) return nullptr;
    auto clip = LoadFile(*file);
    // The resource's own name, so "Sounds/a.b" stays "a.b" whatever the file is called.
    if (clip) clip->name_ = std::filesystem::path(resourcePath).filename().string();
    return clip;
}

}  // namespace engine
