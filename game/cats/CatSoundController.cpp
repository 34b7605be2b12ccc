/*
 * Plays one clip at a time on a single audio source and remembers its name in `playing_`.
 * Initialize must run first, since it finds or adds the source and reads the sound setting.
 * PlaySound fetches clips through LoadClip, which caches both hits and misses.
 */
#include "CatSoundController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/foundation/PlayerDataManager.h"
#if __has_include("game/foundation/SoundName.h")
#include "game/foundation/SoundName.h"
// The SoundName overloads need ToString from that header, so they are compiled only where it can
// be included.
#define CATS_HAVE_SOUND_NAMES 1
#endif

void CatSoundController::Initialize() {
    if (!audioSource) audioSource = gameObject()->GetComponentInChildren<engine::AudioSource>(true);
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    sound = PlayerDataManager::playerData().sound;
    audioSource->mute = !sound;
}

std::shared_ptr<engine::AudioClip> CatSoundController::LoadClip(const std::string& clipName) {
    if (auto found = soundDic.find(clipName); found != soundDic.end()) return soundArray[static_cast<size_t>(found->second)];
    if (absent_.count(clipName)) return nullptr;
    auto clip = engine::AudioClip::Load("Sounds/" + clipName);
    if (!clip) {
        absent_.insert(clipName);  // most clip ids have no sound; look once per cat
        return nullptr;
    }
    // `soundDic` stores positions in `soundArray`, so entries may only be appended, not removed or
    // reordered.
    soundArray.push_back(clip);
    soundDic[clipName] = static_cast<int>(soundArray.size() - 1);
    return clip;
}

#ifdef CATS_HAVE_SOUND_NAMES
void CatSoundController::PlaySound(SoundName audioClipName, float volume, int playTimes) {
    PlaySound(ToString(audioClipName), volume, playTimes, 0.0f);
}

void CatSoundController::CloseLoopSound(SoundName audioClipName) { CloseLoopSound(ToString(audioClipName)); }
#endif

void CatSoundController::PlaySound(const std::string& clipName, float volume, int playTimes, float time) {
    if (!sound || !audioSource) return;
    auto clip = LoadClip(clipName);
    if (!clip) return;
    audioSource->volume = volume;
    audioSource->clip = clip;
    audioSource->loop = playTimes != 1;
    // `time` is a fraction of the clip: 0.5 starts a 4 s clip at 2 s.
    audioSource->SetTime(clip->length() * time);
    audioSource->Play();
    playing_ = clipName;
}

void CatSoundController::CloseLoopSound(const std::string& clipName) {
    if (!audioSource || !audioSource->clip || playing_ != clipName) return;
    audioSource->Stop();
    playing_.clear();
}

const std::string& CatSoundController::currentClipName() const {
    // Static, because the method returns a reference that must outlive the call. `playing_` alone
    // is not enough, as it keeps its name after a clip has run out.
    static const std::string none;
    return audioSource && audioSource->isPlaying() ? playing_ : none;
}
