/*
 * Links two toggles to SoundManager and fills them from the player's record. Changes go out
 * through the listeners added in Awake; OnEnable brings the stored values in each time the panel
 * is enabled.
 */
#include "UISettingsPanel.h"

#include "engine/assets/FieldContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/SoundManager.h"

void UISettingsPanel::Awake() {
    UIBase::Awake();
    // The toggles say "plays" while SoundManager takes "muted", hence the negation.
    if (musicToggle)
        musicToggle->onValueChanged.AddListener([](bool on) { SoundManager::getInstance()->SwitchBGMMute(!on); });
    if (soundToggle)
        soundToggle->onValueChanged.AddListener(
            [](bool on) { SoundManager::getInstance()->SwitchSoundMute(!on); });
}

// Set without notifying, since otherwise merely opening the panel would call the mute switches.
void UISettingsPanel::OnEnable() {
    const PlayerData& record = PlayerDataManager::playerData();
    if (musicToggle) musicToggle->SetIsOnWithoutNotify(record.music);
    if (soundToggle) soundToggle->SetIsOnWithoutNotify(record.sound);
}

void UISettingsPanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "musicToggle", musicToggle);
    ctx.ReadRef(f, "soundToggle", soundToggle);
    ctx.ReadRef(f, "closeBtn", closeBtn);
}
