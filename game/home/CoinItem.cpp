/*
 * Takes a coin from landing to payout: CoinShakeTween starts an endless bob and schedules the
 * flight, a tap can start it sooner, and FlyEnd pays and destroys the object. The flags flying_
 * and paid_ let each stage pass once, so a tap and the timer together still pay a single time.
 */
#include "CoinItem.h"

#include <nlohmann/json.hpp>

#include "CoinManager.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/SoundManager.h"
#include "game/ui/UIManager.h"

void CoinItem::CoinShakeTween() {
    engine::Tweens::Kill(&transform());
    transform().localScale = glm::vec3(1.0f);  // the grow of the drop ends with the landing
    // Relative to the landing height: from 1.0 with yOffset 0.2 the coin moves to 1.2 and back,
    // 0.8 s each way, until the tween is killed.
    engine::Tweens::DOMoveY(transform(), yOffset, tweenTime)
        .SetRelative(true)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
    DelayFly(kRestSeconds);
}

void CoinItem::DelayFly(float time) {
    ExtendTools::SetTimeOut(this, TimerAction("CoinFly", [this] { CoinFly(1); }), time);
}

void CoinItem::CoinFly(int num) {
    if (flying_) return;
    flying_ = true;
    ExtendTools::UnsetTimeOutAll(this);
    // Without a main camera or UIManager the target stays the coin's own place, so it waits out
    // the tween there and still pays.
    glm::vec3 target = transform().position();
    UIManager* ui = UIManager::getInstance();
    if (engine::Camera* cam = engine::Camera::main(); cam && ui) {
        glm::vec2 icon = ui->GetCoinIconPos();
        target = cam->ScreenToWorldPoint(glm::vec3(icon, flyDepth));
    }
    // The endless bob has to stop, or it would keep changing the height during the flight.
    engine::Tweens::Kill(&transform());
    engine::Handle<CoinItem> self(this);
    engine::Tweens::DOMove(transform(), target, kFlySeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, num] {
            // A coin destroyed in flight leaves the handle empty, and nothing is paid.
            if (CoinItem* coin = self.Get()) coin->FlyEnd(num);
        });
}

void CoinItem::FlyEnd(int num) {
    if (paid_) return;
    paid_ = true;
    CoinManager::AddCoins(num);
    engine::Tweens::Kill(&transform());
    engine::Object::Destroy(gameObject());
}

void CoinItem::OnMouseDownHandler() {
    // A tap on a coin already in flight is ignored, its sound included.
    if (flying_) return;
    CoinFly(1);
    SoundManager::getInstance()->PlaySound(SoundName::点击场景的钱, 0.3f);
}

void CoinItem::OnDestroy() {
    // Tweens act on this transform, so they are stopped before it goes away.
    engine::Tweens::Kill(&transform());
}

void CoinItem::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    ctx.ReadFloat(fields, "tweenTime", tweenTime);
    ctx.ReadFloat(fields, "yOffset", yOffset);
    ctx.ReadFloat(fields, "flyDepth", flyDepth);
}
