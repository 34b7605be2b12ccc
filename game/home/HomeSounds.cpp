/*
 * Plays the house's two looping sounds on audio sources that are made when first needed. Each
 * source sits in a static handle; PlayMusic and PlaySeaWaves fetch it through SourceIn and pass it
 * to Start, while StopAll, Music and Sea only read the handles and never create a source.
 */
#include "HomeSounds.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/foundation/PlayerDataManager.h"

namespace HomeSounds {
namespace {
// Returned by reference so that SourceIn can put a new source into the handle once the old one is
// gone.
engine::Handle<engine::AudioSource>& MusicSource() {
    static engine::Handle<engine::AudioSource> source;
    return source;
}
engine::Handle<engine::AudioSource>& SeaSource() {
    static engine::Handle<engine::AudioSource> source;
    return source;
}

// The source kept in `slot`, made on an object of the active scene when it is gone.
engine::AudioSource* SourceIn(engine::Handle<engine::AudioSource>& slot, const char* objectName) {
    if (!slot) slot = engine::GameObject::Create(objectName)->AddComponent<engine::AudioSource>();
    return slot.Get();
}

void Start(engine::AudioSource* source, const std::string& clipName, float volume, bool on) {
    // Loaded before the source is touched, so a missing clip leaves whatever it was playing
    // unchanged.
    auto clip = engine::AudioClip::Load("Sounds/" + clipName);
    if (!clip) return;  // logged by the loader as "<path>丢失"
    source->clip = clip;
    source->volume = volume;
    source->loop = true;
    // With the setting off, the sound still plays, only muted. The setting is read at this moment,
    // so a later change has to be applied to the source itself.
    source->mute = !on;
    source->Play();
}
}  // namespace

void PlayMusic(const char* clipName, float volume) {
    Start(SourceIn(MusicSource(), "[HomeMusic]"), clipName, volume, PlayerDataManager::playerData().music);
}

void PlaySeaWaves(const glm::vec3& position) {
    engine::AudioSource* sea = SourceIn(SeaSource(), kSeaWaves);
    // Position, blend and range are set before Start, so the sea is heard from the right place
    // from its first moment.
    sea->transform().SetPosition(position);
    sea->spatialBlend = 1.0f;
    sea->rolloff.maxDistance = kSeaMaxDistance;
    Start(sea, kSeaWaves, 1.0f, PlayerDataManager::playerData().sound);
}

void StopAll() {
    if (auto* music = MusicSource().Get()) music->Stop();
    if (auto* sea = SeaSource().Get()) sea->Stop();
}

engine::AudioSource* Music() { return MusicSource().Get(); }
engine::AudioSource* Sea() { return SeaSource().Get(); }
}  // namespace HomeSounds
