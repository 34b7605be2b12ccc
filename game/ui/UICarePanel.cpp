#include "UICarePanel.h"

#include "UIManager.h"
#include "engine/ui/Button.h"

void UICarePanel::LeadHome(engine::Button* closeBtn) {
    if (!closeBtn) return;
    closeBtn->onClick.AddListener([] {
        if (UIManager* ui = UIManager::getInstance()) ui->OnBackToHome();
    });
}
