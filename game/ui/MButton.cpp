#include "MButton.h"

#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/SoundManager.h"

using engine::Tweens;

namespace {
// Flat interface elements keep a z scale of 1: a zero depth scale would make their rectangle
// impossible to map back from the screen, and the release would miss the button.
glm::vec3 FlatScale(glm::vec2 xy) {
    return {xy.x, xy.y, 1.0f};
}
}  // namespace

void MButton::OnPointerDown(engine::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (needChangeScale) Tweens::DOScale(transform(), FlatScale(EndVec), 0.05f).SetEase(engine::Ease::Linear);
    if (needSound) {
        if (audioName == SoundName::None)
            SoundManager::getInstance()->PlaySound(std::string(DEFAULT_CLIP_NAME));
        else
            SoundManager::getInstance()->PlaySound(audioName);
    }
    engine::Button::OnPointerDown(eventData);
}

void MButton::OnPointerUp(engine::PointerEventData& eventData) {
    // There is no interactable check here, so a button disabled while held down still returns to
    // its normal size.
    if (needChangeScale)
        Tweens::DOScale(transform(), FlatScale(StartVec), 0.05f).SetEase(engine::Ease::Linear);
    engine::Button::OnPointerUp(eventData);
}

void MButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    double now = engine::Time::realtimeSinceStartup();
    // The last click holds the next back only while the button that took it is there: a new start of
    // the frame loop (another session in the same process) removes every button, and restarts the
    // clock that lastTime was read from.
    if (self && now - lastTime < kClickInterval) return;
    lastTime = now;
    self = engine::Handle<MButton>(this);
    if (needOpenObject)
        for (size_t i = 0; i < SomeObject.size() && i < OpenOfSomeObject.size(); ++i)
            if (SomeObject[i]) SomeObject[i]->SetActive(OpenOfSomeObject[i]);
    engine::Button::OnPointerClick(eventData);
}

void MButton::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadBool(f, "interactable", interactable);
    ctx.ReadBool(f, "needSound", needSound);
    std::string sound;
    if (ctx.ReadString(f, "audioName", sound)) {
        bool found = false;
// Expands to one comparison per entry of PURRHAVEN_SOUND_NAMES, matching the text against the
// enumerator's own spelling, case included. An unknown name is reported and leaves `audioName` as
// it was.
#define PURRHAVEN_MATCH_SOUND(name, value) \
    if (!found && sound == #name) {        \
        audioName = SoundName::name;       \
        found = true;                      \
    }
        PURRHAVEN_SOUND_NAMES(PURRHAVEN_MATCH_SOUND)
#undef PURRHAVEN_MATCH_SOUND
        if (!found) ctx.Fail("audioName", "no sound named \"" + sound + "\"");
    }
    ctx.ReadBool(f, "needChangeScale", needChangeScale);
    ctx.ReadVec2(f, "StartVec", StartVec);
    ctx.ReadVec2(f, "EndVec", EndVec);
    ctx.ReadBool(f, "needOpenObject", needOpenObject);
    ctx.ReadList(f, "OpenOfSomeObject", OpenOfSomeObject);
    ctx.ReadList(f, "SomeObject", SomeObject);
}
