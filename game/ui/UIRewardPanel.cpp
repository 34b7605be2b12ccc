/*
 * Runs one reward presentation at a time and reports its end through a stored callback. ShowReward
 * resets the panel, then takes one of two paths: coins go through the FlyCoins routine, goods
 * through a tween sequence that slides the card across. Both paths end in Completed, which calls
 * what Initialize stored, so Initialize has to come first if anyone is to hear of the end. The
 * routine handle and the tween targets exist so that a new call can cancel a presentation still
 * under way.
 */
#include "UIRewardPanel.h"

#include <string>

#include "UIManager.h"
#include "UINormalPanel.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Tweens;

// Replaces any earlier callback. It is kept after use, so it runs again at the end of a later
// presentation.
void UIRewardPanel::Initialize(std::function<void()> completed) {
    animationCompletedAct = std::move(completed);
}

// Starts a presentation from a known state, whatever the last one left behind. A missing coinObj,
// goodsObj, coinText or goodsImage costs just that part of the picture; the callback is still
// reached.
void UIRewardPanel::ShowReward(bool isCoin, engine::Transform* tsf, int coins,
                               std::shared_ptr<engine::Sprite> rewardSprite) {
    coinNum = coins;
    if (coinObj) coinObj->SetActive(isCoin);
    if (goodsObj) goodsObj->SetActive(!isCoin);
    if (coinText) coinText->text = "+" + std::to_string(coins);
    if (panelRect) {
        // Both kills are needed: one clears tweens on the card, the other the sequence, whose
        // target is set to `this` below. Otherwise an old sequence could go on moving the card and
        // call Completed in the middle of the new reward.
        Tweens::Kill(panelRect);
        Tweens::Kill(this);
        panelRect->SetAnchoredPosition({-800.0f, 0.0f});
        panelRect->localScale = glm::vec3(0.3f);
    }
    // A coin flight cut short here does not reach its own Completed call.
    StopRoutine(flying_);
    if (isCoin) {
        engine::Transform* from = tsf ? tsf : startTsf;
        glm::vec3 start = from ? from->position() : transform().position();
        flying_ = StartRoutine(FlyCoins(start));
        return;
    }
    if (goodsImage) goodsImage->sprite = std::move(rewardSprite);
    // With no card there is nothing to slide, so the end is reported at once and the caller isn't
    // left waiting.
    if (!panelRect) {
        Completed();
        return;
    }
    engine::RectTransform* card = panelRect;
    auto getPos = [card] { return card->anchoredPosition(); };
    auto setPos = [card](const glm::vec2& p) { card->SetAnchoredPosition(p); };
    engine::Sequence s = engine::Sequence::Create();
    // The card enters from -800 to the centre while growing from 0.3 to full size, rests for a
    // second and leaves to 800. With `time` at 0.3 that is 0.3 + 1.0 + 0.3 = 1.6 seconds before
    // Completed.
    s.Append(Tweens::DOAnchorPosX(card, getPos, setPos, 0.0f, time).SetEase(engine::Ease::InOutBack));
    s.Join(Tweens::DOScale(*card, 1.0f, time));
    s.AppendInterval(1.0f);
    s.Append(Tweens::DOAnchorPosX(card, getPos, setPos, 800.0f, time).SetEase(engine::Ease::InBack));
    s.AppendCallback([this] { Completed(); });
    // Ties the sequence to this panel so that Tweens::Kill(this) finds it.
    s.SetTarget(this);
}

// Sends the coins off one after another. `start` is taken by value because the routine outlives
// the call that began it.
engine::Routine UIRewardPanel::FlyCoins(glm::vec3 start) {
    for (engine::Transform* coin : coinsTsf) {
        coin->SetPosition(start);
        coin->gameObject()->SetActive(true);
    }
    float unit = 1.0f;
    // pathOffset is in reference pixels but positions here are in world space, hence the canvas
    // scale. At a scale of 2 the default bend of (30, -200) becomes (60, -400).
    if (engine::Canvas* c = GetCanvas()) unit = c->rootCanvas()->scaleFactor();
    glm::vec3 target = coinTargetTsf ? coinTargetTsf->position() : transform().position();
    for (engine::Transform* coin : coinsTsf) {
        engine::Transform* flying = coin;
        Tweens::DOPath(*coin, {target + pathOffset * unit, target}, kCoinFlight, engine::PathType::CatmullRom)
            .SetEase(engine::Ease::Linear)
            .OnComplete([flying] {
                flying->gameObject()->SetActive(false);
                flying->localPosition = glm::vec3(0.0f);
            });
        // Departures are 0.1 s apart and a flight lasts 0.25 s, so several coins are in the air
        // together. The wait also follows the last coin, which then has about 0.15 s left to fly
        // when the counter starts its tween.
        co_await engine::WaitSeconds{kCoinInterval};
    }
    // The coins were paid by whoever gave them (a daily claim pays with its claimed mark); the
    // counter only greets the pictures.
    if (UIManager* ui = UIManager::getInstance(); ui && ui->normalPanel) ui->normalPanel->PlayCoinTween();
    // Covers the last coin's remaining 0.15 s, so the end is reported just after it lands.
    co_await engine::WaitSeconds{0.2f};
    Completed();
}

void UIRewardPanel::Completed() {
    if (animationCompletedAct) animationCompletedAct();
}

void UIRewardPanel::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "coinText", coinText);
    ctx.ReadRef(f, "coinImage", coinImage);
    ctx.ReadRef(f, "goodsImage", goodsImage);
    ctx.ReadRef(f, "coinObj", coinObj);
    ctx.ReadRef(f, "goodsObj", goodsObj);
    ctx.ReadRef(f, "panelRect", panelRect);
    ctx.ReadRef(f, "coinTargetTsf", coinTargetTsf);
    ctx.ReadList(f, "coinsTsf", coinsTsf);
    ctx.ReadRef(f, "startTsf", startTsf);
    ctx.ReadFloat(f, "time", time);
    ctx.ReadVec3(f, "pathOffset", pathOffset);
}
