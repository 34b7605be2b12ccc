/*
 * Keeps a process-wide list of enabled listeners, newest last, and one master volume. Enabling and
 * disabling edit the list, and current() reads it from the back.
 */
#include "AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
namespace {
std::vector<Handle<AudioListener>>& Enabled() {
    static auto* list = new std::vector<Handle<AudioListener>>();  // outlives every scene at exit
    return *list;
}
float g_volume = 1.0f;
}  // namespace

AudioListener* AudioListener::current() {
    auto& list = Enabled();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (AudioListener* l = it->Get(); l && l->isActiveAndEnabled()) return l;
    return nullptr;
}

float AudioListener::volume() { return g_volume; }
void AudioListener::SetVolume(float volume) { g_volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioListener::OnEnable() {
    auto& list = Enabled();
    // Removing this listener's own entry first moves it to the end when enabled again, so it is
    // never listed twice; dead handles go too.
    std::erase_if(list, [this](const Handle<AudioListener>& h) { return !h || h.Get() == this; });
    list.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase_if(Enabled(), [this](const Handle<AudioListener>& h) { return !h || h.Get() == this; });
}

}  // namespace engine
