/*
 * Turns a clip name into a cached clip and plays it on an AudioSource that moves between two
 * lists, players in use and free ones. TakePlayer reuses a free player or copies a new one from
 * the template made in Awake, so Awake has to run first; Release sends the player back. Each start
 * gets its own number, which lets a delayed release recognise a player that has since been reused.
 * Music has a player of its own outside the pool, and its on/off setting acts through mute.
 */
#include "SoundManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/PlayerDataManager.h"

namespace {
// How a 3D sound fades: full volume close by, a soft fall over the first metres, quiet at the far end
// and silent at the maximum distance.
engine::AudioRolloff SceneSoundRolloff() {
    engine::AudioRolloff rolloff;
    rolloff.mode = engine::AudioRolloff::Mode::Custom;
    rolloff.minDistance = 1.0f;
    rolloff.maxDistance = SoundManager::k3DMaxDistance;
    // Pairs of distance and volume. The last point lies at k3DMaxDistance, 30, so the two have to
    // change together.
    rolloff.curve = {{0.0f, 1.0f}, {2.0f, 1.0f}, {6.0f, 0.6f}, {12.0f, 0.3f}, {20.0f, 0.1f}, {30.0f, 0.0f}};
    return rolloff;
}
}  // namespace

void SoundManager::Awake() {
    engine::GameSingleton<SoundManager>::Awake();

    soundPlayer = engine::GameObject::Create("soundplayer", gameObject());
    auto* templateSource = soundPlayer->AddComponent<engine::AudioSource>();
    templateSource->loop = false;
    templateSource->playOnAwake = false;
    templateSource->rolloff = SceneSoundRolloff();

    // The template must be complete before this, because NewPlayer copies its settings; looping is
    // then set on the copy alone.
    bgmPlayer = NewPlayer();
    bgmPlayer->gameObject()->name = "bgmplayer";
    bgmPlayer->loop = true;
    bgmPlayer->playOnAwake = true;

    const PlayerData& record = PlayerDataManager::playerData();
    sound = record.sound;
    bgm = record.music;
    bgmPlayer->mute = !bgm;
}

// ---- Clips ----

std::shared_ptr<engine::AudioClip> SoundManager::LoadClip(const std::string& clipName) {
    if (auto found = soundDic.find(clipName); found != soundDic.end()) return soundArray[found->second];
    auto clip = engine::AudioClip::Load("Sounds/" + clipName);
    if (!clip) return nullptr;
    // Clips are only appended here, so the index kept in soundDic stays valid. A failed load
    // stores nothing.
    soundArray.push_back(clip);
    soundDic[clipName] = static_cast<int32_t>(soundArray.size() - 1);
    return clip;
}

// ---- Effects ----

void SoundManager::PlaySound(SoundName audioClipName, float volume, int playTimes) {
    PlaySound(ToString(audioClipName), volume, playTimes, 0.0f);
}

void SoundManager::playSound(TinyGameSound audioClipName, float volume, int playTimes) {
    PlaySound(ToString(audioClipName), volume, playTimes, 0.0f);
}

void SoundManager::PlaySound(const std::string& clipName, float volume, int playTimes, float time) {
    if (!sound) return;
    if (playTimes == -1 && HasPlayLoopSound(clipName)) return;  // a loop is never doubled
    auto clip = LoadClip(clipName);
    if (!clip) return;
    PlaySound(clip, volume, playTimes, time);
}

void SoundManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume, int playTimes,
                             float time) {
    if (!sound || !clip) return;
    engine::AudioSource* player = TakePlayer();
    player->volume = volume;
    player->clip = clip;
    player->loop = playTimes != 1;
    // time is a fraction of the length: 0.5 with a 4 second clip starts at 2 seconds.
    player->SetTime(clip->length() * time);
    player->gameObject()->name = clip->name();
    player->Play();
    onPlaySourceArray.push_back(player);
    const uint64_t use = nextUse_++;
    playerUse_[player] = use;

    // Sounds that play once are released by the clock too, not at their end: a 2 second clip keeps
    // its player for 8 seconds, and one still playing then is stopped. Only -1 gets no timer.
    if (playTimes != -1) {
        engine::Handle<engine::AudioSource> held(player);
        ExtendTools::SetTimeOut(
            this,
            [this, held, use] {
                if (engine::AudioSource* p = held.Get()) ReleaseIfStillInUse(p, use);
            },
            kReleaseSeconds);
    }
}

void SoundManager::Play3DSound(SoundName audioClipName, const glm::vec3& pos) {
    Play3DSound(ToString(audioClipName), pos);
}

void SoundManager::Play3DSound(const std::string& clipName, const glm::vec3& pos) {
    if (!sound) return;
    auto clip = LoadClip(clipName);
    if (!clip) return;
    // Adds a player instead of taking a free one; after its release it joins the pool like the
    // others, and TakePlayer then undoes the 3D settings.
    engine::AudioSource* player = NewPlayer();
    player->transform().SetPosition(pos);
    player->volume = 1.0f;
    player->clip = clip;
    player->loop = true;
    player->spatialBlend = 1.0f;
    player->rolloff = SceneSoundRolloff();
    player->rolloff.maxDistance = k3DMaxDistance;
    player->spread = k3DSpread;
    player->gameObject()->name = clip->name();
    player->Play();
    onPlaySourceArray.push_back(player);
    playerUse_[player] = nextUse_++;
}

bool SoundManager::HasPlayLoopSound(const std::string& soundName) const {
    return std::any_of(onPlaySourceArray.begin(), onPlaySourceArray.end(),
                       [&](const engine::AudioSource* p) { return p->clip && p->clip->name() == soundName; });
}

void SoundManager::CloseLoopSound(const std::string& audioClipName) {
    for (engine::AudioSource* player : onPlaySourceArray)
        if (player->clip && player->clip->name() == audioClipName) {
            // Release erases from the list being walked, so the loop must end here; going on would
            // use an invalid iterator.
            Release(player);
            return;
        }
}

// Release removes the player it is given from onPlaySourceArray, so the list shrinks with each
// pass until it is empty.
void SoundManager::CloseAllSound() {
    while (!onPlaySourceArray.empty()) Release(onPlaySourceArray.back());
}

void SoundManager::StopAllSound() {
    for (engine::AudioSource* player : onPlaySourceArray) player->Stop();
}

// ---- Players ----

engine::AudioSource* SoundManager::NewPlayer() {
    auto* copy = engine::GameObject::Create(kFreePlayerName, gameObject());
    auto* player = copy->AddComponent<engine::AudioSource>();
    player->CopySettingsFrom(*soundPlayer->GetComponent<engine::AudioSource>());
    return player;
}

engine::AudioSource* SoundManager::TakePlayer() {
    if (freeAudioSourceArray.empty()) return NewPlayer();
    engine::AudioSource* player = freeAudioSourceArray.back();
    freeAudioSourceArray.pop_back();
    // A player that last played a 3D loop goes back to the template's 2D settings.
    player->CopySettingsFrom(*soundPlayer->GetComponent<engine::AudioSource>());
    // Undoes the world position a 3D sound may have left.
    player->transform().localPosition = glm::vec3(0.0f);
    return player;
}

void SoundManager::Release(engine::AudioSource* player) {
    player->Stop();
    player->gameObject()->name = kFreePlayerName;
    onPlaySourceArray.erase(std::remove(onPlaySourceArray.begin(), onPlaySourceArray.end(), player),
                            onPlaySourceArray.end());
    // Forgetting the start number makes a release timer still pending for this player do nothing.
    playerUse_.erase(player);
    // A player listed twice as free would be handed to two sounds at once.
    if (std::find(freeAudioSourceArray.begin(), freeAudioSourceArray.end(), player) ==
        freeAudioSourceArray.end())
        freeAudioSourceArray.push_back(player);
}

void SoundManager::ReleaseIfStillInUse(engine::AudioSource* player, uint64_t use) {
    auto current = playerUse_.find(player);
    // Say start 5 is closed after 3 seconds and its player is taken for start 6: the timer of
    // start 5 finds 6 and leaves the new sound alone.
    if (current == playerUse_.end() || current->second != use) return;
    Release(player);
}

// ---- Music ----

void SoundManager::SetBGM(SoundName audioClipName, float volume) {
    SetBGM(ToString(audioClipName), volume);
}

void SoundManager::setBGMClip(TinyGameSound audioClipName, float volume) {
    SetBGM(ToString(audioClipName), volume);
}

void SoundManager::SetBGM(const std::string& clipName, float volume) {
    bgmPlayer->clip = LoadClip(clipName);
    bgmPlayer->volume = volume;
    bgmPlayer->SetTime(0.0f);
    bgmPlayer->Play();
}

void SoundManager::StopBGM() {
    bgmPlayer->Stop();
}

void SoundManager::setBGMPause() {
    // Leaves the bgm setting alone, so setBGMResume can restore from it and music that is switched
    // off stays silent.
    bgmPlayer->mute = true;
}

void SoundManager::setBGMResume() {
    bgmPlayer->mute = !bgm;
}

// ---- Settings ----

void SoundManager::SwitchSoundMute(bool mute) {
    sound = !mute;
    if (mute) StopAllSound();
    PlayerDataManager::playerData().sound = sound;
    PlayerDataManager::Save();
}

void SoundManager::SwitchBGMMute(bool mute) {
    bgm = !mute;
    bgmPlayer->mute = mute;
    PlayerDataManager::playerData().music = bgm;
    PlayerDataManager::Save();
}

void SoundManager::OnApplicationPause(bool paused) {
    if (paused) {
        // The log text says the app goes to the background; the one below says it returns to the
        // foreground.
        engine::Log::Debug("进入后台");
        bgmPlayer->mute = true;
    } else {
        engine::Log::Debug("进入前台");
        bgmPlayer->mute = !bgm;
        bgmPlayer->Stop();
        bgmPlayer->Play();
    }
}
