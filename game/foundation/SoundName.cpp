/*
 * Expands the shared sound list into a switch that returns each member's name as text.
 */
#include "SoundName.h"

std::string ToString(SoundName name) {
    switch (name) {
#define PURRHAVEN_SOUND_CASE(member, value) \
    case SoundName::member:                 \
        return #member;
        PURRHAVEN_SOUND_NAMES(PURRHAVEN_SOUND_CASE)
#undef PURRHAVEN_SOUND_CASE
    }
    return std::to_string(static_cast<int32_t>(name));
}
