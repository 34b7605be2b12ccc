/*
 * Helpers shared by care panels: one wires a button to go home, the other sets or animates a bar's
 * fill.
 */
#include "UICarePanel.h"

#include "UIManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void UICarePanel::LeadHome(engine::Button* closeBtn) {
    if (!closeBtn) return;
    closeBtn->onClick.AddListener([] {
        if (UIManager* ui = UIManager::getInstance()) ui->OnBackToHome();
    });
}

void UICarePanel::FillBar(engine::Image* bar, float fill, float seconds) {
    if (!bar) return;
    // Comes before both branches: a fill still running would keep writing fillAmount over the
    // value set here.
    engine::Tweens::Kill(bar);
    if (seconds <= 0.0f) {
        bar->fillAmount = fill;
        return;
    }
    engine::Tweens::DOFillAmount(
        bar, [bar] { return bar->fillAmount; }, [bar](float v) { bar->fillAmount = v; }, fill, seconds);
}
