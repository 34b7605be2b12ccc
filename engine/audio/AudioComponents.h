#pragma once

namespace engine {

// Registers AudioSource by name with its fields (clip by resource path, volume, loop, ...) for scene
// documents.
void RegisterAudioComponents();

}  // namespace engine
