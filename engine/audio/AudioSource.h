#pragma once
#include <memory>

#include "AudioClip.h"
#include "AudioRolloff.h"
#include "engine/core/Component.h"

namespace engine {

class AudioListener;

// Plays a clip, in 2D or from its object's position in 3D. Playback time runs in unscaled frame time:
// a one-shot stops by itself after the clip's length, a loop starts over; a disabled or destroyed
// source stops. Changing `clip` while playing stops it. The settings below are read every frame.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    bool loop = false;
    bool mute = false;          // keeps playing, unheard
    bool playOnAwake = false;   // starts when enabled
    float spatialBlend = 0.0f;  // 0 = 2D (no fall-off, centred), 1 = fully 3D
    float spread = 0.0f;        // degrees 0..360: 0 pans fully with direction, 180 keeps centred, 360 swaps sides
    AudioRolloff rolloff;       // distance fall-off of the 3D part (min/max distance, curve)

    AudioSource();
    ~AudioSource() override;

    // Starts from the beginning, or from the position given by SetTime since the last Play.
    void Play();
    // Stops and rewinds.
    void Stop();
    // Holds the position; UnPause goes on from it.
    void Pause();
    void UnPause();
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }

    // Playback position in seconds; SetTime clamps it into the clip and seeks when playing.
    float time() const { return static_cast<float>(position_); }
    void SetTime(float seconds);

    // The mix last applied (after volume, mute, listener volume and distance): gain 0..1, pan -1..1.
    float currentGain() const { return gain_; }
    float currentPan() const { return pan_; }
    // The gain and pan this source has for `listener` (nullptr: no listener, heard as 2D).
    void ComputeMix(const AudioListener* listener, float& gain, float& pan) const;

    // Takes every setting (clip, volume, loop, mute, 3D settings) of another source; the playback
    // state is left as it is. Pools of players copy a template this way.
    void CopySettingsFrom(const AudioSource& other);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioDevice;
    enum class State { Stopped, Playing, Paused };
    // One frame: advance by the unscaled time gone by, stop or wrap at the end, apply the mix.
    void Sync(const AudioListener* listener, bool canHear);
    void ReleaseChannel();

    State state_ = State::Stopped;
    double position_ = 0;
    bool seekRequested_ = false;
    double clock_ = 0;  // unscaled time up to which the position has been advanced
    std::shared_ptr<AudioClip> playingClip_;
    int channel_ = -1;
    float gain_ = 0;
    float pan_ = 0;
};

}  // namespace engine
