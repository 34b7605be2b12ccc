#pragma once
#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The title screen's language switch: a button whose label names the language shown, in that
// language ("中文", "English"); a tap changes to the other one and saves the choice.
class LanguageButton : public engine::Component {
public:
    void Awake() override;

private:
    void Refresh();
    engine::Text* label_ = nullptr;
};
