/*
 * Forwards a clip name to the shared SoundManager with fixed playback arguments.
 */
#include "JustForPlaySounds.h"

#include "game/foundation/SoundManager.h"

void JustForPlaySounds::PlaySounds(const std::string& SoundsName) {
    SoundManager::getInstance()->PlaySound(SoundsName, 1.0f, 1, 0.0f);
}
