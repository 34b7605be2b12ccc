/*
 * Pops a panel in with a grow tween followed by a small punch, and hides one without animation.
 */
#include "TinyGamePanelDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using engine::Tweens;

void TinyGamePanelDisplay::Show(engine::GameObject& panel) {
    panel.SetActive(true);
    panel.transform().SetAsLastSibling();
    engine::Transform& t = panel.transform();
    // An earlier tween still running on this transform would keep writing the scale and spoil the
    // reset to zero.
    Tweens::Kill(&t);
    t.localScale = glm::vec3(0.0f);
    engine::Sequence s = engine::Sequence::Create();
    s.Append(Tweens::DOScale(t, 1.0f, 0.3f).SetEase(engine::Ease::Linear));
    s.Append(Tweens::DOPunchScale(t, glm::vec3(0.1f), 0.2f, 2, 1.0f));
}

void TinyGamePanelDisplay::Hide(engine::GameObject& panel) {
    Tweens::Kill(&panel.transform());
    panel.transform().localScale = glm::vec3(0.0f);
    panel.SetActive(false);
}
