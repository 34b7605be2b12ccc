/*
 * Registers "AudioSource" with the reader that moves its JSON fields into the component and
 * reports a clip that cannot be loaded through the FieldContext.
 */
#include "AudioComponents.h"

#include "AudioClip.h"
#include "AudioSource.h"
#include "engine/assets/ComponentFields.h"

namespace engine {

void RegisterAudioComponents() {
    using nlohmann::json;
    RegisterComponent<AudioSource>("AudioSource", [](AudioSource& a, const json& f, FieldContext& ctx) {
        std::string clip;
        if (ctx.ReadString(f, "clip", clip)) {
            a.clip = AudioClip::Load(clip);
            // AudioClip::Load says nothing about an absent file, so this is its only report; for a
            // broken file it adds the field to the fault already logged.
            if (!a.clip) ctx.Fail("clip", "no sound \"" + clip + "\"");
        }
        ctx.ReadFloat(f, "volume", a.volume);
        ctx.ReadBool(f, "loop", a.loop);
        ctx.ReadBool(f, "mute", a.mute);
        ctx.ReadBool(f, "playOnAwake", a.playOnAwake);
        ctx.ReadFloat(f, "spatialBlend", a.spatialBlend);
        ctx.ReadFloat(f, "spread", a.spread);
    });
}

}  // namespace engine
