#pragma once
#include <string>

#include "engine/core/Component.h"

// A relay for animation events and buttons: plays a sound by its clip name.
class JustForPlaySounds : public engine::Component {
public:
    // The clip of that name at volume 1, once.
    void PlaySounds(const std::string& SoundsName);
};
