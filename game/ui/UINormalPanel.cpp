/*
 * Drives the main panel's coin text, warning marks, pulsing buttons and the blinking guide finger.
 * Callers pass in the state to display, except for the daily warning, which is worked out from the
 * player record, so that record must be loaded before Initialize. Pulses are tweens on a button's
 * own transform; stopping one also resets the scale to 1, so no button stays enlarged.
 */
#include "UINormalPanel.h"

#include <algorithm>
#include <string>

#include "UISparkleEffect.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/PlayerDataManager.h"
#include "game/foundation/SoundManager.h"
#include "game/ui/ShowPart.h"

using engine::Tweens;

namespace {
void Show(engine::Button* button, bool show) {
    if (button) button->gameObject()->SetActive(show);
}
// The breathing of a button that wants attention.
void Breathe(engine::Transform& t, float seconds, bool linear) {
    // Loops until killed. Each yoyo leg takes `seconds`, so 1.2 means 1.2 s up to 1.1 and 1.2 s
    // back.
    auto tween = Tweens::DOScale(t, 1.1f, seconds).SetLoops(-1, engine::LoopType::Yoyo);
    if (linear) tween.SetEase(engine::Ease::Linear);
}
}  // namespace

void UINormalPanel::Initialize() {
    CheckDailyWarn();
}

void UINormalPanel::RefreshCoin(int coin) {
    if (coinText) coinText->text = std::to_string(coin);
}

void UINormalPanel::PlayCoinTween() {
    if (coinTsf) {
        // Coins may land before the last pulse ends; starting again from 1 keeps the icon from
        // growing with each hit.
        Tweens::Kill(coinTsf);
        coinTsf->localScale = glm::vec3(1.0f);
        // Two yoyo legs of 0.2 s: up to 1.2, then back to 1 after 0.4 s.
        Tweens::DOScale(*coinTsf, 1.2f, 0.2f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
    if (coinEffect) coinEffect->Play();
    SoundManager::getInstance()->PlaySound(SoundName::钱飞到拥有处时, 0.3f);
}

void UINormalPanel::SwitchBugWarn(bool show) {
    Show(buyWarn, show);
    if (!buyCatBtn) return;
    engine::Transform& t = buyCatBtn->transform();
    if (!show) {
        Tweens::Kill(&t);
        t.localScale = glm::vec3(1.0f);
        return;
    }
    // Repeated calls with true let a running pulse carry on instead of jerking it back to its
    // start.
    if (Tweens::IsTweening(&t)) return;
    t.localScale = glm::vec3(1.0f);
    Breathe(t, 1.0f, true);
}

void UINormalPanel::CheckDailyWarn() {
    const auto& days = PlayerDataManager::playerData().dailyData;
    // One day that can be claimed and has not been clicked is enough; an empty list turns the
    // warning off.
    SwitchDailyWarn(std::any_of(days.begin(), days.end(),
                                [](const DailyRewardSave& d) { return d.canClick && !d.clicked; }));
}

void UINormalPanel::SwitchDailyWarn(bool show) {
    Show(dailyWarn, show);
    if (!dailyRewardBtn) return;
    engine::Transform& t = dailyRewardBtn->transform();
    Tweens::Kill(&t);
    t.localScale = glm::vec3(1.0f);
    if (show) Breathe(t, 1.2f, false);
}

void UINormalPanel::SwitchGiftGuide_Left(bool show) {
    Show(giftBtn_Left, show);
}

void UINormalPanel::SwitchGiftGuide_Right(bool show) {
    Show(giftBtn_Right, show);
}

void UINormalPanel::SwitchPlayGameBtn(bool show) {
    Show(playTinyGameBtn, show);
    // On an inactive panel only the button's visibility changes; the finger cycle needs another
    // call once the panel is active.
    if (!gameObject()->activeInHierarchy()) return;
    // One cycle at a time: a new call starts the cycle afresh instead of running two out of step.
    StopRoutine(guideFinger_);
    // The stopped cycle may have left the finger visible.
    Show(guideFingerObj, false);
    if (show) guideFinger_ = StartRoutine(IE_SwitchGuideFinger());
}

engine::Routine UINormalPanel::IE_SwitchGuideFinger() {
    // Never finishes by itself; it runs until the routine is stopped through guideFinger_.
    while (true) {
        Show(guideFingerObj, true);
        co_await engine::WaitSeconds{kGuideShownSeconds};
        Show(guideFingerObj, false);
        co_await engine::WaitSeconds{kGuidePauseSeconds};
    }
}

void UINormalPanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "coinText", coinText);
    ctx.ReadRef(f, "coinTsf", coinTsf);
    ctx.ReadRef(f, "coinEffect", coinEffect);
    ctx.ReadRef(f, "buyWarn", buyWarn);
    ctx.ReadRef(f, "buyCatBtn", buyCatBtn);
    ctx.ReadRef(f, "miniGameBtn", miniGameBtn);
    ctx.ReadRef(f, "buyCoinBtn", buyCoinBtn);
    ctx.ReadRef(f, "dailyRewardBtn", dailyRewardBtn);
    ctx.ReadRef(f, "dailyWarn", dailyWarn);
    ctx.ReadRef(f, "giftBtn_Right", giftBtn_Right);
    ctx.ReadRef(f, "giftBtn_Left", giftBtn_Left);
    ctx.ReadRef(f, "playTinyGameBtn", playTinyGameBtn);
    ctx.ReadRef(f, "dressBtn", dressBtn);
    ctx.ReadRef(f, "backBtn", backBtn);
    ctx.ReadRef(f, "settingsBtn", settingsBtn);
    ctx.ReadRef(f, "guideFingerObj", guideFingerObj);
}
