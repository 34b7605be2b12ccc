/*
 * Shows the current language's name on a child label and, at a click, swaps Chinese and English
 * and rewrites that label.
 */
#include "LanguageButton.h"

#include "GameLanguage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/SoundManager.h"

using engine::Strings;

void LanguageButton::Awake() {
    // Found before Refresh, which writes to it; without a button the label still gets its text.
    label_ = gameObject()->GetComponentInChildren<engine::Text>();
    Refresh();
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    // The listener keeps a handle instead of a bare this, so a click after the component is gone
    // does nothing.
    engine::Handle<LanguageButton> self(this);
    button->onClick.AddListener([self] {
        if (!self) return;
        SoundManager::getInstance()->PlaySound(SoundName::CommonClick);
        GameLanguage::Choose(Strings::language() == Strings::Language::Chinese ? Strings::Language::English
                                                                                 : Strings::Language::Chinese);
        self->Refresh();
    });
}

void LanguageButton::Refresh() {
    // The names of the languages are never translated: each is written in its own language.
    if (label_) label_->text = Strings::language() == Strings::Language::Chinese ? "中文" : "English";
}
