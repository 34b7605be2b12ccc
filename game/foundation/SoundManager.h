#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Singleton.h"
#include "game/foundation/SoundName.h"
#include "game/foundation/TinyGameSound.h"

// Plays every sound effect and the music of the game. Sounds are addressed by name (a SoundName or
// TinyGameSound member, or a text), which is also the clip's resource name under "Sounds/". One music
// player, a pool of effect players that are reused, clips cached by name, and the player's two
// settings (effects on, music on) kept in the save record. Made on first use; survives scene loads.
//
// playTimes: 1 plays once; -1 loops until the sound is closed; anything else loops until the player
// is released, 8 seconds after it started.
class SoundManager : public engine::GameSingleton<SoundManager> {
public:
    static constexpr const char* kFreePlayerName = "---FREE---";
    static constexpr float kReleaseSeconds = 8.0f;
    static constexpr float k3DMaxDistance = 30.0f;
    static constexpr float k3DSpread = 180.0f;

    std::vector<engine::AudioSource*> freeAudioSourceArray;      // idle players, reused last-in first-out
    std::vector<engine::AudioSource*> onPlaySourceArray;         // players in use
    engine::GameObject* soundPlayer = nullptr;                   // the template every player copies
    engine::AudioSource* bgmPlayer = nullptr;                    // the music: looping
    std::vector<std::shared_ptr<engine::AudioClip>> soundArray;  // loaded clips
    std::unordered_map<std::string, int32_t> soundDic;           // clip name -> index in soundArray
    bool sound = true;                                           // effects on
    bool bgm = true;                                             // music on

    void PlaySound(SoundName audioClipName, float volume = 1.0f, int playTimes = 1);
    void playSound(TinyGameSound audioClipName, float volume = 1.0f, int playTimes = 1);
    // From `time` x the clip's length.
    void PlaySound(const std::string& clipName, float volume = 1.0f, int playTimes = 1, float time = 0.0f);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1.0f, int playTimes = 1,
                   float time = 0.0f);

    // A looping sound heard from a world position; it stops only through CloseLoopSound or CloseAllSound.
    void Play3DSound(SoundName audioClipName, const glm::vec3& pos);
    void Play3DSound(const std::string& clipName, const glm::vec3& pos);

    // A player in use holds a clip of that name.
    bool HasPlayLoopSound(const std::string& soundName) const;
    bool HasPlayLoopSound(SoundName soundName) const { return HasPlayLoopSound(ToString(soundName)); }
    bool HasPlayLoopSound(TinyGameSound soundName) const { return HasPlayLoopSound(ToString(soundName)); }
    // Stops the first player in use whose clip has that name and returns it to the pool.
    void CloseLoopSound(const std::string& audioClipName);
    void CloseLoopSound(SoundName audioClipName) { CloseLoopSound(ToString(audioClipName)); }
    void CloseLoopSound(TinyGameSound audioClipName) { CloseLoopSound(ToString(audioClipName)); }
    // Stops every player in use and returns them all to the pool.
    void CloseAllSound();
    // Stops every player in use; they stay in use.
    void StopAllSound();

    // The music: that clip at `volume` from its start.
    void SetBGM(SoundName audioClipName, float volume = 1.0f);
    void setBGMClip(TinyGameSound audioClipName, float volume = 1.0f);
    void SetBGM(const std::string& clipName, float volume = 1.0f);
    void StopBGM();
    // Mutes the music (around a video); setBGMResume gives it back the music setting's mute.
    void setBGMPause();
    void setBGMResume();

    // The two settings; both are saved in the record.
    void SwitchSoundMute(bool mute);
    void SwitchBGMMute(bool mute);

    // The clip "Sounds/<clipName>", loaded once. Nothing (and no log) when there is none; a later call
    // looks again.
    std::shared_ptr<engine::AudioClip> LoadClip(const std::string& clipName);

    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::AudioSource* TakePlayer();
    engine::AudioSource* NewPlayer();
    void Release(engine::AudioSource* player);
    // The release 8 seconds after a start, skipped when the player has been released (and perhaps
    // taken for another sound) in between.
    void ReleaseIfStillInUse(engine::AudioSource* player, uint64_t use);

    // Which start each player in use belongs to.
    std::unordered_map<const engine::AudioSource*, uint64_t> playerUse_;
    uint64_t nextUse_ = 1;
};
