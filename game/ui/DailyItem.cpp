/*
 * Turns one day's reward and saved state into what the slot shows, then plays the steps of a
 * claim. RefreshItem picks the reward part and the state, and starts the breathing tween for a
 * claimable day. PlayReceivedAnimation ends that breathing before the mark lands, and
 * ShowRewardPanel puts the presentation on a timer. The breathing and the claim share the slot's
 * transform, so both kill its tween and reset its scale first.
 */
#include "DailyItem.h"

#include <string>

#include "game/foundation/DailyRewardData.h"
#include "UIManager.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/DailyRewardSave.h"
#include "game/foundation/ExtendTools.h"
#include "game/ui/ShowPart.h"

using engine::Tweens;

namespace {
void SetPicture(engine::Image* image, std::shared_ptr<engine::Sprite> picture) {
    if (!image) return;
    image->sprite = std::move(picture);
    image->preserveAspect = true;
}
}  // namespace

void DailyItem::RefreshItem(int index, const DailyItemData& data, const DailyRewardSave& state,
                            std::shared_ptr<engine::Sprite> picture) {
    // The index counts from 0 and the label from 1: index 0 reads "day1".
    if (dayText) dayText->text = "day" + std::to_string(index + 1);
    switch (data.rewardType) {
        case DailyRewardType::Coin:
            if (coinText) coinText->text = "+" + std::to_string(data.coinNum);
            break;
        case DailyRewardType::Dress:
            SetPicture(dressImage, std::move(picture));
            break;
        case DailyRewardType::Decorate:
            SetPicture(decorateImage, std::move(picture));
            break;
        case DailyRewardType::Cat:
            SetPicture(catImage, std::move(picture));
            break;
    }
    // The list is matched by position, so its order must be that of the enum's values: a reward
    // type of value 2 shows entry 2 and hides the others.
    for (size_t i = 0; i < rewardTypes.size(); ++i)
        Show(rewardTypes[i], static_cast<int>(i) == static_cast<int>(data.rewardType));

    // Two flags give three states: `clicked` shows the mark, `canClick` alone enables the button
    // and the breathing, and neither shows the mask. With both set, `clicked` wins.
    bool claimable = state.canClick && !state.clicked;
    Show(mask, !state.canClick && !state.clicked);
    Show(received, state.clicked);
    if (receiveImage && state.clicked) receiveImage->SetAlpha(1.0f);
    if (clickBtn) clickBtn->interactable = claimable;
    Tweens::Kill(&transform());
    // Without this reset, a refresh in mid-breath would start the new loop from an in-between size
    // such as 1.06 and swing between that and 1.1.
    transform().localScale = glm::vec3(1.0f);
    if (claimable)
        Tweens::DOScale(transform(), kBreathScale, kBreathSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void DailyItem::PlayReceivedAnimation() {
    Tweens::Kill(&transform());
    transform().localScale = glm::vec3(1.0f);
    if (clickBtn) clickBtn->interactable = false;
    if (received) {
        received->SetActive(true);
        engine::Transform& mark = received->transform();
        Tweens::Kill(&mark);
        // The mark starts at six times its size and shrinks to 1 within `tweenTime`, so it appears
        // to drop onto the slot.
        mark.localScale = glm::vec3(6.0f);
        Tweens::DOScale(mark, 1.0f, tweenTime);
    }
    if (receiveImage) {
        // The local copy lets the fade's callbacks capture the image alone instead of this slot.
        engine::Image* image = receiveImage;
        Tweens::Kill(image);
        image->SetAlpha(0.0f);
        Tweens::DOFade(
            image, [image] { return image->alpha(); }, [image](float a) { image->SetAlpha(a); }, 1.0f,
            tweenTime);
    }
}

void DailyItem::ShowRewardPanel(bool isCoin, int coinNum, std::shared_ptr<engine::Sprite> sprite) {
    // Owned by the interface root, so closing the daily panel meanwhile does not drop the presentation.
    UIManager* ui = UIManager::getInstance();
    if (!ui) return;
    // The delay can outlast the slot, so the timer holds a handle instead of `this`. When Get()
    // gives null the presentation still runs, without a starting transform.
    engine::Handle<DailyItem> self(this);
    ExtendTools::SetTimeOut(ui,
                            TimerAction("ShowDailyReward",
                                        [self, isCoin, coinNum, sprite] {
                                            // Looked up again because the root found above may no
                                            // longer be the current one when the timer fires.
                                            UIManager* shell = UIManager::getInstance();
                                            if (!shell) return;
                                            DailyItem* slot = self.Get();
                                            shell->ShowRewardPanel(
                                                isCoin, slot ? &slot->transform() : nullptr, coinNum, sprite);
                                        }),
                            kRewardDelay);
}

void DailyItem::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "clickBtn", clickBtn);
    ctx.ReadRef(f, "dayText", dayText);
    ctx.ReadRef(f, "mask", mask);
    ctx.ReadRef(f, "received", received);
    ctx.ReadRef(f, "receiveImage", receiveImage);
    ctx.ReadList(f, "rewardTypes", rewardTypes);
    ctx.ReadRef(f, "coinText", coinText);
    ctx.ReadRef(f, "dressImage", dressImage);
    ctx.ReadRef(f, "decorateImage", decorateImage);
    ctx.ReadRef(f, "catImage", catImage);
    ctx.ReadFloat(f, "tweenTime", tweenTime);
}
