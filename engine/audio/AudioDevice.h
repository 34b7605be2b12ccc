#pragma once
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;
struct AudioClipDeviceBuffer;

// How the process makes sound.
//  - Closed: nothing opened yet. Sources still keep their playback state; nothing is heard.
//  - Device: a real sound card through SDL_mixer.
//  - Dummy: SDL's "dummy" driver: mixing runs and is thrown away (machines without a sound card).
//  - Silent: no mixer at all; sources keep their playback state only.
enum class AudioMode { Closed, Device, Dummy, Silent };

struct AudioDeviceOptions {
    bool headless = false;  // go straight to the dummy driver
    bool silent = false;    // open no mixer at all
    int frequency = 44100;
};

// The one audio output of the process, over SDL_mixer. Opening never fails: without a sound card it
// falls back to SDL's dummy driver and, failing that too, to silence, logging one line. Whatever the
// mode, sources play for their clip's length in unscaled frame time, so what plays can be checked
// without a sound card. A frame-loop hook (late in the frame) advances every source and sets the
// volume and panning of 3D sources from the listener.
class AudioDevice {
public:
    static AudioMode Open(const AudioDeviceOptions& options = {});
    // Stops every channel and closes the mixer; sources keep their state and are heard again
    // when the device is opened anew.
    static void Close();
    static AudioMode mode();
    // "pulseaudio", "alsa", "dummy"...; empty when closed or silent.
    static const std::string& driverName();
    // Mixer channels in use (for checks and benchmarks).
    static int channelsInUse();

    // What plays now, for tests and debugging.
    struct PlayingSound {
        std::string clip;
        float time = 0;    // seconds into the clip
        float length = 0;  // of the clip
        bool loop = false;
        float gain = 0;      // what the mix applies, 0..1
        float pan = 0;       // -1 left .. +1 right
        bool heard = false;  // on a mixer channel
        const AudioSource* source = nullptr;
    };
    static int PlayingCount();
    static std::vector<PlayingSound> Playing();
    // Whether a source plays the clip of that name.
    static bool IsPlaying(const std::string& clipName);

    // Advances every source by the frame's unscaled time; the frame-loop hook calls it.
    static void Update();

private:
    friend class AudioSource;
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    // A mixer channel playing `clip` from `seconds`; -1 when nothing can be heard.
    static int StartChannel(AudioSource* owner, AudioClip& clip, double seconds, bool loop);
    // Keeps a looping sound going on its channel once a part started mid-clip has ended.
    static void KeepLooping(int channel, AudioClip& clip, bool loop);
    static void SetChannelMix(int channel, float gain, float pan);
    static void PauseChannel(int channel);
    static void ResumeChannel(int channel);
    static void StopChannel(int channel);
    static AudioClipDeviceBuffer* BufferFor(AudioClip& clip);
};

}  // namespace engine
