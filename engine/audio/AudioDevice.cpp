/*
 * Runs the process's single sound output and hands mixer channels to sources. Open chooses a mode,
 * and in the two modes with a mixer it records the actual output format and sets up the channel
 * slots; StartChannel then converts a clip if needed and plays it on a free slot. The state shared
 * by all of this sits behind S(), where a slot's index is also its mixer channel number. A
 * generation number that changes on opening and closing tells converted clip data of an earlier
 * opening from current data. Update runs from a frame-loop hook, passes pause changes to the mixer
 * and syncs each registered source, whether or not a mixer is open.
 */
#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>

#include "AudioConversion.h"
#include "AudioDeviceBuffer.h"
#include "AudioListener.h"
#include "AudioSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr int kFirstChannels = 16;

// A slot is free when `owner` is null. The owner stays set after its sound has run out, until
// StopChannel or Close releases the slot.
struct ChannelSlot {
    AudioSource* owner = nullptr;
    Mix_Chunk partial{};  // the rest of the clip when started mid-way
    bool playingPartial = false;
    // -1 lies outside the ranges sent to the mixer, so it forces the next SetChannelMix to write
    // its values.
    int volume = -1;      // last values given to the mixer
    int left = -1, right = -1;
};

struct DeviceState {
    AudioMode mode = AudioMode::Closed;
    std::string driver;
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // Compared with the generation stored in each clip's buffer; a mismatch means the bytes must
    // be converted again.
    int generation = 0;
    std::vector<std::unique_ptr<ChannelSlot>> slots;  // stable addresses: the mixer reads `partial`
    // Not owned: sources add and remove themselves through Register and Unregister.
    std::vector<AudioSource*> sources;
    int hookId = 0;
    // The pause state seen by the last Update, used to notice changes and to hold back
    // ResumeChannel.
    bool paused = false;
};

DeviceState& S() {
    static auto* state = new DeviceState();  // sources may outlive static destruction at exit
    return *state;
}

// SDL_mixer, loaded when a mixer first opens: it and the decoders it links (some forty libraries)
// stay out of the runs that open none (headless runs, the prefs and validate-data commands).
struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_SetPanning) SetPanning = nullptr;
};
// Filled by LoadMixer. The pointers are null before that, so calls through them belong behind
// Audible() or after a successful load.
MixerLibrary g_mix;

// Loads the library once; false with the reason when it or one of its functions is missing.
bool LoadMixer(std::string& error) {
    // The static initialiser runs once and keeps its outcome, so a failed load is not tried again
    // by a later Open.
    static const std::string failure = [] {
        // The handle is never closed, which keeps the bound pointers valid until the process ends.
        void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return std::string("SDL_mixer cannot be loaded: ") + dlerror();
        std::string missing;
        // Collects every absent function instead of stopping at the first, so the message can read
        // "SDL_mixer lacks Mix_Pause, Mix_Resume".
        auto bind = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
            if (!fn) missing += std::string(missing.empty() ? "" : ", ") + name;
        };
        bind(g_mix.OpenAudio, "Mix_OpenAudio");
        bind(g_mix.CloseAudio, "Mix_CloseAudio");
        bind(g_mix.QuerySpec, "Mix_QuerySpec");
        bind(g_mix.AllocateChannels, "Mix_AllocateChannels");
        bind(g_mix.PlayChannel, "Mix_PlayChannel");
        bind(g_mix.HaltChannel, "Mix_HaltChannel");
        bind(g_mix.Pause, "Mix_Pause");
        bind(g_mix.Resume, "Mix_Resume");
        bind(g_mix.Playing, "Mix_Playing");
        bind(g_mix.Volume, "Mix_Volume");
        bind(g_mix.SetPanning, "Mix_SetPanning");
        return missing.empty() ? std::string() : "SDL_mixer lacks " + missing;
    }();
    error = failure;
    return failure.empty();
}

// True exactly when a mixer is open; Closed and Silent have no channels to act on.
bool Audible() { return S().mode == AudioMode::Device || S().mode == AudioMode::Dummy; }

bool ValidChannel(int channel) { return channel >= 0 && channel < static_cast<int>(S().slots.size()); }

// ALSA writes its own lines to stderr when it looks for a sound card that is not there ("ALSA lib
// confmisc.c: cannot find card '0'", a dozen of them); what matters reaches the game's own log line.
void QuietAlsaLine(const char*, int, const char*, int, const char*, ...) {}

// Opens SDL audio and the mixer with the driver SDL picks (empty) or the one named.
bool TryOpen(const char* driver, int frequency, std::string& error) {
    snd_lib_error_set_handler(QuietAlsaLine);
    // Over any SDL_AUDIODRIVER of the environment, for this one attempt.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) {
        error = SDL_GetError();
        return false;
    }
    if (!LoadMixer(error)) {
        // Each failure after the subsystem came up shuts it down again, so that the next attempt
        // can start it with another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Asks for signed 16-bit stereo in blocks of 1024 frames. Open queries what was really
    // granted, and clips are converted to that.
    if (g_mix.OpenAudio(frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Grows the mixer's channels and the slots together to keep their numbers matched. It never
// removes slots, so `count` must not be below the current number.
void ResizeSlots(int count) {
    auto& s = S();
    g_mix.AllocateChannels(count);
    while (static_cast<int>(s.slots.size()) < count) s.slots.push_back(std::make_unique<ChannelSlot>());
}

void InstallHook() {
    auto& s = S();
    // Zero means no hook yet. Close leaves the hook in place, so sources keep advancing while the
    // device is closed.
    if (s.hookId) return;
    s.hookId = FrameLoop::AddHook(FrameLoop::Phase::LateUpdate, [] { AudioDevice::Update(); });
}
}  // namespace

bool ConvertForDevice(const AudioClip& clip, uint16_t format, int channels, int frequency,
                      std::vector<uint8_t>& bytes, std::string& error) {
    SDL_AudioCVT cvt{};
    // Bytes of one frame across all channels: 16-bit stereo gives 16 / 8 * 2 = 4.
    const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, clip.channels(), clip.frequency(), format, channels, frequency) < 0) {
        error = SDL_GetError();
        return false;
    }
    const auto* in = reinterpret_cast<const uint8_t*>(clip.data().data());
    const size_t inBytes = clip.data().size() * sizeof(int16_t);
    // No conversion needed, or a clip without samples. The remainder is cut to whole frames, so
    // 1002 bytes at 4 per frame become 1000; a clip without samples succeeds with empty bytes.
    if (!cvt.needed || !inBytes) {
        bytes.assign(in, in + (inBytes - inBytes % frameBytes));
        return true;
    }
    // Left uninitialised: SDL writes only the part its steps need, so the rest of the room never
    // becomes resident.
    const size_t scratchBytes = inBytes * std::max(1, cvt.len_mult) + frameBytes;
    auto scratch = std::make_unique_for_overwrite<uint8_t[]>(scratchBytes);
    std::memcpy(scratch.get(), in, inBytes);
    cvt.buf = scratch.get();
    cvt.len = static_cast<int>(inBytes);
    if (SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return false;
    }
    // The converted size, which can be far below the scratch size; only this much is copied out,
    // again cut to whole frames.
    size_t outBytes = static_cast<size_t>(cvt.len_cvt);
    bytes.assign(scratch.get(), scratch.get() + (outBytes - outBytes % frameBytes));
    return true;
}

// The clip's samples in the device's format, converted once per opening of the device.
AudioClipDeviceBuffer* AudioDevice::BufferFor(AudioClip& clip) {
    auto& s = S();
    if (!clip.deviceBuffer_) clip.deviceBuffer_ = new AudioClipDeviceBuffer();
    auto* buffer = clip.deviceBuffer_;
    // New buffers carry generation -1, which no opening has, so a clip's first play always
    // converts.
    if (buffer->generation == s.generation) return buffer;
    std::string error;
    std::vector<uint8_t>().swap(buffer->bytes);  // the last opening's copy goes before the new one is made
    if (!ConvertForDevice(clip, s.format, s.channels, s.frequency, buffer->bytes, error)) {
        Log::Error("AudioClip: cannot convert \"" + clip.name() + "\" for the device: " + error);
        // The generation is left stale, so a later play tries the conversion again.
        return nullptr;
    }
    buffer->frameBytes = (SDL_AUDIO_BITSIZE(s.format) / 8) * s.channels;
    // The leading 0 tells the mixer that it does not own the bytes. The chunk points into
    // `buffer->bytes`, so it has to be rebuilt whenever that vector is refilled.
    buffer->chunk = Mix_Chunk{0, buffer->bytes.data(), static_cast<Uint32>(buffer->bytes.size()), MIX_MAX_VOLUME};
    buffer->generation = s.generation;
    return buffer;
}

// Tries in turn the real driver, the dummy driver and silence, skipping the real one when
// headless. If a mode is already set it is returned and `options` are ignored; Close must come
// first to change it.
AudioMode AudioDevice::Open(const AudioDeviceOptions& options) {
    auto& s = S();
    if (s.mode != AudioMode::Closed) return s.mode;
    InstallHook();
    std::string deviceError, dummyError;
    if (options.silent) {
        s.mode = AudioMode::Silent;
    } else if (!options.headless && TryOpen(nullptr, options.frequency, deviceError)) {
        s.mode = AudioMode::Device;
    } else if (TryOpen("dummy", options.frequency, dummyError)) {
        s.mode = AudioMode::Dummy;
        if (!options.headless)
            Log::Warning("audio: no sound card (" + deviceError + "): sound is off for this run");
    } else {
        s.mode = AudioMode::Silent;
        Log::Warning("audio: no sound device (" + (options.headless ? std::string("headless") : deviceError) +
                     ") and no dummy driver (" + dummyError + "), running silent: sound is off");
    }
    // Without a mixer there is no format to query and no channel to allocate.
    if (!Audible()) return s.mode;

    int channels = 0;
    // The mixer may have settled on other values than those requested, and conversion and seeking
    // both depend on the real ones.
    g_mix.QuerySpec(&s.frequency, &s.format, &channels);
    s.channels = channels;
    const char* driver = SDL_GetCurrentAudioDriver();
    s.driver = driver ? driver : "";
    // Marks buffers made for an earlier opening as stale, since the format may differ now.
    ++s.generation;
    s.slots.clear();
    ResizeSlots(kFirstChannels);
    return s.mode;
}

void AudioDevice::Close() {
    auto& s = S();
    if (Audible()) {
        // -1 halts all channels, so nothing is reading clip memory or a slot's `partial` when the
        // slots are cleared below.
        g_mix.HaltChannel(-1);
        g_mix.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The channel numbers lose their meaning with the slots; -1 marks a source as not heard.
    for (auto* source : s.sources) source->channel_ = -1;
    s.slots.clear();
    s.mode = AudioMode::Closed;
    s.driver.clear();
    s.paused = false;
    ++s.generation;
}

AudioMode AudioDevice::mode() { return S().mode; }
const std::string& AudioDevice::driverName() { return S().driver; }

int AudioDevice::channelsInUse() {
    int n = 0;
    // Counts slots held by a source, which includes those whose sound has already run out.
    for (auto& slot : S().slots) n += slot->owner != nullptr;
    return n;
}

// Counts by the sources' own playback state, so it works without a mixer and includes sounds that
// have no channel.
int AudioDevice::PlayingCount() {
    int n = 0;
    for (auto* source : S().sources) n += source->isPlaying();
    return n;
}

std::vector<AudioDevice::PlayingSound> AudioDevice::Playing() {
    std::vector<PlayingSound> out;
    for (auto* source : S().sources) {
        // Sources without a clip are left out, since name and length come from it.
        if (!source->isPlaying() || !source->playingClip_) continue;
        PlayingSound p;
        p.clip = source->playingClip_->name();
        p.time = source->time();
        p.length = source->playingClip_->length();
        p.loop = source->loop;
        p.gain = source->currentGain();
        p.pan = source->currentPan();
        p.heard = source->channel_ >= 0;
        p.source = source;
        out.push_back(std::move(p));
    }
    return out;
}

bool AudioDevice::IsPlaying(const std::string& clipName) {
    for (auto* source : S().sources)
        if (source->isPlaying() && source->playingClip_ && source->playingClip_->name() == clipName) return true;
    return false;
}

void AudioDevice::Update() {
    auto& s = S();
    bool paused = Time::paused();
    // Acts only when the pause state changes, not on every paused frame.
    if (Audible() && paused != s.paused) {
        for (size_t channel = 0; channel < s.slots.size(); ++channel) {
            AudioSource* owner = s.slots[channel]->owner;
            // Channels whose owner is not playing are left alone, so the end of a pause does not
            // resume them.
            if (!owner || !owner->isPlaying()) continue;
            if (paused) g_mix.Pause(static_cast<int>(channel));
            else g_mix.Resume(static_cast<int>(channel));
        }
    }
    // Set before the sources are synced, because ResumeChannel refuses to resume while this is
    // true.
    s.paused = paused;
    const AudioListener* listener = AudioListener::current();
    // Syncing runs no callbacks, so no source comes or goes while the list is walked.
    bool canHear = Audible() && !paused;
    for (AudioSource* source : s.sources)
        if (!source->IsDestroyed()) source->Sync(listener, canHear);
}

// Installs the hook as well, so sources advance even if Open is never called.
void AudioDevice::Register(AudioSource* source) {
    InstallHook();
    S().sources.push_back(source);
}

void AudioDevice::Unregister(AudioSource* source) { std::erase(S().sources, source); }

int AudioDevice::StartChannel(AudioSource* owner, AudioClip& clip, double seconds, bool loop) {
    auto& s = S();
    if (!Audible()) return -1;
    auto* buffer = BufferFor(clip);
    // Clips loaded without samples end up here with an empty buffer. Past this point there is at
    // least one whole frame, which `frames - 1` below relies on.
    if (!buffer || buffer->bytes.empty()) return -1;
    int channel = -1;
    for (size_t i = 0; i < s.slots.size() && channel < 0; ++i)
        if (!s.slots[i]->owner) channel = static_cast<int>(i);
    if (channel < 0) {
        // All slots are taken, so the first new one is used: with 16 in use the channel is 16 and
        // the count becomes 32. Doubling works because an open mixer starts with a non-zero number
        // of slots.
        channel = static_cast<int>(s.slots.size());
        ResizeSlots(channel * 2);
    }
    auto& slot = *s.slots[channel];
    size_t frames = buffer->bytes.size() / buffer->frameBytes;
    // Negative times start at the beginning and times past the end at the last frame, so a chunk
    // is never empty. At 44100 Hz, 0.5 seconds is frame 22050.
    size_t startFrame = std::min(frames - 1, static_cast<size_t>(std::max(0.0, seconds) * s.frequency));
    int result;
    if (startFrame == 0) {
        slot.playingPartial = false;
        result = g_mix.PlayChannel(channel, &buffer->chunk, loop ? -1 : 0);
    } else {
        // Frame 22050 at 4 bytes per frame gives offset 88200. `partial` borrows the clip's bytes
        // from there on, so the clip must stay alive while the channel plays.
        size_t offset = startFrame * buffer->frameBytes;
        slot.partial = Mix_Chunk{0, buffer->bytes.data() + offset, static_cast<Uint32>(buffer->bytes.size() - offset),
                                 MIX_MAX_VOLUME};
        slot.playingPartial = true;
        // Played once even for a looping sound, because looping this chunk would repeat only the
        // tail; KeepLooping switches to the whole clip afterwards.
        result = g_mix.PlayChannel(channel, &slot.partial, 0);
    }
    // The slot has no owner yet, so a refused start leaves it free.
    if (result < 0) return -1;
    slot.owner = owner;
    // Forgets what the slot's previous sound was given, so the next SetChannelMix sends volume and
    // panning in full.
    slot.volume = slot.left = slot.right = -1;
    return channel;
}

void AudioDevice::KeepLooping(int channel, AudioClip& clip, bool loop) {
    if (!Audible() || !ValidChannel(channel)) return;
    auto& slot = *S().slots[channel];
    // A paused channel still counts as playing for the mixer, so a pause does not restart the
    // loop.
    if (!loop || g_mix.Playing(channel)) return;
    // The part started mid-clip ran out (or the source turned to looping): loop the whole clip.
    auto* buffer = BufferFor(clip);
    if (!buffer || buffer->bytes.empty()) return;
    slot.playingPartial = false;
    g_mix.PlayChannel(channel, &buffer->chunk, -1);
}

void AudioDevice::SetChannelMix(int channel, float gain, float pan) {
    if (!Audible() || !ValidChannel(channel)) return;
    auto& slot = *S().slots[channel];
    // Maps 0..1 to the mixer's 0..128: a gain of 0.5 gives 64. The mixer is called only when the
    // rounded value changes.
    int volume = static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (volume != slot.volume) {
        g_mix.Volume(channel, volume);
        slot.volume = volume;
    }
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Only the side away from the sound gets quieter: pan 0 gives 255 on both sides, pan 0.5 gives
    // 128 left and 255 right, and pan 1 gives 0 left.
    int left = static_cast<int>(std::lround(255 * std::min(1.0f, 1.0f - pan)));
    int right = static_cast<int>(std::lround(255 * std::min(1.0f, 1.0f + pan)));
    if (left != slot.left || right != slot.right) {
        g_mix.SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
        slot.left = left;
        slot.right = right;
    }
}

void AudioDevice::PauseChannel(int channel) {
    if (Audible() && ValidChannel(channel)) g_mix.Pause(channel);
}

void AudioDevice::ResumeChannel(int channel) {
    // While the game is paused the request is dropped; the Update that sees the pause end resumes
    // the channels of playing sources.
    if (Audible() && ValidChannel(channel) && !S().paused) g_mix.Resume(channel);
}

void AudioDevice::StopChannel(int channel) {
    if (!Audible() || !ValidChannel(channel)) return;
    g_mix.HaltChannel(channel);
    // Full volume on both sides removes the mixer's panning effect, so the channel's next sound
    // does not inherit it.
    g_mix.SetPanning(channel, 255, 255);
    auto& slot = *S().slots[channel];
    // Clearing the owner is what makes the slot available to StartChannel again.
    slot.owner = nullptr;
    slot.playingPartial = false;
}

}  // namespace engine
