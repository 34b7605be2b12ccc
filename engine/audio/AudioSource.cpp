/*
 * Keeps each source's playback position on its own clock and treats the mixer channel as something
 * that can come and go. Play, Pause, UnPause, SetTime and Stop change the state and hold or
 * release the channel. Sync then moves the position on each frame and starts a channel from it
 * when there is none, so playback runs the same whether or not it is heard.
 */
#include "AudioSource.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "AudioDevice.h"
#include "AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

AudioSource::AudioSource() { AudioDevice::Register(this); }

AudioSource::~AudioSource() {
    ReleaseChannel();
    AudioDevice::Unregister(this);
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    // SetTime clamped the position to the clip of that moment; if a shorter clip was assigned
    // since, the position may lie past its end and playback starts at 0.
    bool fromSeek = seekRequested_ && position_ < clip->length();
    if (!fromSeek) position_ = 0;
    ReleaseChannel();
    seekRequested_ = false;
    // Holding its own share keeps the playing clip alive when `clip` is reassigned, and lets Sync
    // notice the change.
    playingClip_ = clip;
    state_ = State::Playing;
    clock_ = Time::unscaledTime();
}

void AudioSource::Stop() {
    ReleaseChannel();
    state_ = State::Stopped;
    position_ = 0;
    seekRequested_ = false;
    playingClip_.reset();
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (channel_ >= 0) AudioDevice::PauseChannel(channel_);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // Restarting the clock here keeps the time spent paused out of the position.
    clock_ = Time::unscaledTime();
    if (channel_ >= 0) AudioDevice::ResumeChannel(channel_);
}

void AudioSource::SetTime(float seconds) {
    // A stopped source seeks in the clip Play would start, any other in the clip it is already
    // playing.
    const auto& c = state_ == State::Stopped ? clip : playingClip_;
    float length = c ? c->length() : 0.0f;
    // The upper limit stays just short of the end, so Play still accepts the position: 5 in a 2 s
    // clip becomes 1.999999. NaN and infinity become 0.
    position_ = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, std::max(0.0, length - 1e-6)) : 0.0;
    seekRequested_ = true;
    if (state_ != State::Stopped) {
        ReleaseChannel();  // heard again from the new position at the next mix
        clock_ = Time::unscaledTime();
    }
}

void AudioSource::ComputeMix(const AudioListener* listener, float& gain, float& pan) const {
    float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    float distanceGain = 1.0f;
    float direction = 0.0f;
    if (listener && blend > 0 && gameObject()) {
        glm::vec3 offset = transform().position() - listener->transform().position();
        float distance = glm::length(offset);
        distanceGain = rolloff.GainAt(distance);
        // At almost no distance there is no direction to normalise, so the sound stays centred.
        if (distance > 1e-5f) {
            glm::vec3 local = listener->transform().InverseTransformDirection(offset / distance);
            float localLength = glm::length(local);  // a scaled listener still hears directions only
            if (localLength > 1e-6f) local /= localLength;
            // A spread of 120 degrees gives cos(60) = 0.5, half the panning.
            float spreadFactor = std::cos(glm::radians(std::clamp(spread, 0.0f, 360.0f)) * 0.5f);
            direction = std::clamp(local.x, -1.0f, 1.0f) * spreadFactor;
        }
    }
    float base = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * AudioListener::volume();
    // Blends between no fall-off and the full one: a distance gain of 0.2 at blend 0.5 gives 1 -
    // 0.8 * 0.5 = 0.6 of the base.
    gain = base * (1.0f + (distanceGain - 1.0f) * blend);
    pan = direction * blend;
}

void AudioSource::CopySettingsFrom(const AudioSource& other) {
    // If this source is playing another clip, its next Sync stops it.
    clip = other.clip;
    volume = other.volume;
    loop = other.loop;
    mute = other.mute;
    playOnAwake = other.playOnAwake;
    spatialBlend = other.spatialBlend;
    spread = other.spread;
    rolloff = other.rolloff;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Sync(const AudioListener* listener, bool canHear) {
    if (state_ != State::Stopped && playingClip_ != clip) Stop();  // the clip was changed
    if (state_ == State::Stopped) return;
    // Done before the paused check, so currentGain and currentPan stay up to date during a pause.
    ComputeMix(listener, gain_, pan_);
    if (state_ != State::Playing) return;

    double length = playingClip_->length();
    // Time since Play or the last frame, whichever came later: a sound started during a frame does
    // not count the part of the frame before it.
    double now = Time::unscaledTime();
    position_ += std::max(0.0, now - clock_);
    clock_ = now;
    if (position_ >= length) {
        // A loop of zero length stops as well, since fmod by zero would turn the position into
        // NaN.
        if (!loop || length <= 0) {
            Stop();
            return;
        }
        // A long frame may pass the end more than once: 7.5 s in a 3 s loop becomes 1.5.
        position_ = std::fmod(position_, length);
    }
    if (!canHear) return;
    // Without a channel this is tried again each frame from the current position, so a sound may
    // become audible mid-clip.
    if (channel_ < 0) channel_ = AudioDevice::StartChannel(this, *playingClip_, position_, loop);
    else AudioDevice::KeepLooping(channel_, *playingClip_, loop);
    if (channel_ >= 0) AudioDevice::SetChannelMix(channel_, gain_, pan_);
}

void AudioSource::ReleaseChannel() {
    if (channel_ >= 0) AudioDevice::StopChannel(channel_);
    channel_ = -1;
}

}  // namespace engine
