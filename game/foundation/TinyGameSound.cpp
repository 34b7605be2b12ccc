/*
 * Turns a sound into its member name by expanding the sound list into one switch case per entry:
 * 2007 gives "jump_bgm", while 1 matches no case and gives "1".
 */
#include "TinyGameSound.h"

std::string ToString(TinyGameSound sound) {
    switch (sound) {
#define PURRHAVEN_TINY_GAME_SOUND_CASE(member, value) \
    case TinyGameSound::member:                       \
        return #member;
        PURRHAVEN_TINY_GAME_SOUNDS(PURRHAVEN_TINY_GAME_SOUND_CASE)
#undef PURRHAVEN_TINY_GAME_SOUND_CASE
    }
    return std::to_string(static_cast<int32_t>(sound));
}
