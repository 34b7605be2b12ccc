/*
 * Times a popup by its own activation: OnEnable restarts both tweens and sets the deadline, Update
 * waits for it and shrinks the popup, and the end of that shrink deactivates the object so that
 * the next activation starts afresh.
 */
#include "CoolingDownPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using engine::Tweens;

bool CoolingDownPanel::IsCoolingDown() const {
    // Shown at time 10.0, nextTime is 13.0, and this turns true from 13.0 on.
    return engine::Time::time() >= nextTime;
}

void CoolingDownPanel::OnEnable() {
    Tweens::Kill(&transform());
    engine::Image* line = transform().childCount() > 1
                              ? transform().GetChild(1)->gameObject()->GetComponent<engine::Image>()
                              : nullptr;
    if (line) {
        Tweens::Kill(line);
        line->fillAmount = 0.0f;
        // The heartbeat runs across while the popup is up.
        Tweens::DOFillAmount(
            line, [line] { return line->fillAmount; }, [line](float v) { line->fillAmount = v; }, 1.0f,
            static_cast<float>(kShownSeconds));
    }
    transform().localScale = glm::vec3(0.2f);
    Tweens::DOScale(transform(), 1.0f, kPopSeconds);
    nextTime = engine::Time::time() + kShownSeconds;
    IsFinish = false;
}

void CoolingDownPanel::Update() {
    if (IsFinish || !IsCoolingDown()) return;
    // Set before the shrink, so later frames don't start it again.
    IsFinish = true;
    Tweens::Kill(&transform());
    engine::Handle<CoolingDownPanel> self(this);
    Tweens::DOScale(transform(), 0.0f, kPopSeconds).OnComplete([self] {
        if (CoolingDownPanel* p = self.Get()) p->gameObject()->SetActive(false);
    });
}
