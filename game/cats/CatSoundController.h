#pragma once
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine
enum class SoundName;

// The cat's own sounds, on one audio player that moves with the cat: one sound at a time, a new one
// replaces the current one.
class CatSoundController : public engine::Component {
public:
    engine::AudioSource* audioSource = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> soundArray;
    std::map<std::string, int> soundDic;  // clip name -> index in soundArray
    bool sound = true;                    // effects on, read once in Initialize

    // Takes (or adds) the model's audio player; reads the effects setting; mutes when it is off.
    void Initialize();
    // The clip named after the SoundName member, from its start.
    void PlaySound(SoundName audioClipName, float volume, int playTimes);
    // The clip "Sounds/<clipName>" from `time` × its length; loop when playTimes != 1. Nothing when
    // effects were off at Initialize or the clip does not exist.
    void PlaySound(const std::string& clipName, float volume, int playTimes, float time);
    // Stops the player when its current clip has that name.
    void CloseLoopSound(SoundName audioClipName);
    void CloseLoopSound(const std::string& clipName);

    // The name of the clip playing now; empty when silent.
    const std::string& currentClipName() const;

private:
    std::shared_ptr<engine::AudioClip> LoadClip(const std::string& clipName);
    std::set<std::string> absent_;  // names without a clip
    std::string playing_;
};
