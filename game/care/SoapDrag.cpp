/*
 * Lets the soap float at its place until it is pressed, then moves it with the finger inside a
 * fixed area. Leaving the area or letting go ends in CancelDrag, which brings it back and starts
 * the floating again. The camera's mouse control is off from press to release.
 */
#include "SoapDrag.h"

#include "CloseUpTool.h"
#include "engine/assets/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Tweens.h"
#include "game/home/CameraController.h"

using engine::Tweens;

// Keeps the first position only; a later call, made while the soap floats, would otherwise store a
// shifted height as its home.
void SoapDrag::Init() {
    if (initialised_) return;
    initialised_ = true;
    initPos = transform().position();
}

void SoapDrag::Float() {
    Tweens::DOMoveY(transform(), initPos.y + 0.2f, 1.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void SoapDrag::ShowSoap() {
    Init();
    Tweens::Kill(&transform());
    gameObject()->SetActive(true);
    transform().SetPosition(initPos);
    transform().localScale = glm::vec3(1.0f);
    Float();
}

void SoapDrag::CancelDrag(bool hide) {
    canDrag = false;
    if (bubble) bubble->SetActive(true);
    Tweens::Kill(&transform());
    engine::Handle<SoapDrag> self(this);
    Tweens::DOMove(transform(), initPos, 0.3f).OnComplete([self] {
        if (SoapDrag* s = self.Get()) s->Float();
    });
    // The wait equals the 0.3 second return, so the soap shrinks at its place. Giving the call the
    // transform as target lets a later Kill on that transform cancel the shrinking too.
    if (hide)
        engine::DOVirtual::DelayedCall(0.3f, [self] {
            if (SoapDrag* s = self.Get()) {
                Tweens::Kill(&s->transform());
                Tweens::DOScale(s->transform(), 0.0f, 0.3f);
            }
        }).SetTarget(&transform());
}

void SoapDrag::SwitchCameraDrag(bool on) {
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* control = camera->gameObject()->GetComponent<CameraController>()) control->moveByMouse = on;
}

void SoapDrag::OnMouseDownHandler() {
    canDrag = true;
    if (bubble) bubble->SetActive(false);
    Tweens::Kill(&transform());
    SwitchCameraDrag(false);
    if (OnPointDownSoap) OnPointDownSoap();
}

void SoapDrag::OnMouseDragHandler() {
    auto world = canDrag ? CloseUpTool::FingerAtDepthOf(transform().position()) : std::nullopt;
    if (!world) return;
    // The limits themselves are allowed: x = 10 follows the finger, 10.1 sends the soap back.
    // After that canDrag is false, so further drag events do nothing until the next press.
    if (world->x < kLimitX.x || world->x > kLimitX.y || world->y < kLimitY.x || world->y > kLimitY.y) {
        CancelDrag(false);
        return;
    }
    transform().SetPosition(*world);
}

void SoapDrag::OnMouseUpHandler() {
    if (canDrag) CancelDrag(false);
    SwitchCameraDrag(true);
}

void SoapDrag::OnMouseUpAsButtonHandler() {
    SwitchCameraDrag(true);
}

void SoapDrag::ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
    ctx.ReadRef(f, "bubble", bubble);
}
