#include "DesktopKeys.h"

#include "UIManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EscapeButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Input;

namespace {
constexpr int kOverlaySorting = 1000;  // over every panel

engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                    float y) {
    engine::GameObject* g = engine::GameObject::Create(name, parent);
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {1000.0f, size * 1.6f};
    rect->SetAnchoredPosition({0.0f, y});
    auto* label = g->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = {1.0f, 1.0f, 1.0f, 1.0f};
    label->raycastTarget = false;
    return label;
}
}  // namespace

DesktopKeys* DesktopKeys::Create() {
    engine::GameObject* holder =
        engine::GameObject::CreateIn(engine::SceneManager::DontDestroyOnLoadScene(), "DesktopKeys");
    auto* keys = holder->AddComponent<DesktopKeys>();

    keys->overlay_ = engine::GameObject::Create("PausedOverlay", holder);
    keys->overlay_->AddComponent<engine::RectTransform>();
    auto* canvas = keys->overlay_->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kOverlaySorting;
    engine::GameObject* dim = engine::GameObject::Create("Dim", keys->overlay_);
    dim->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* shade = dim->AddComponent<engine::Image>();
    shade->color = {0.12f, 0.07f, 0.14f, 0.62f};  // takes the taps, so nothing under it is pressed
    Label(keys->overlay_, "Title", "已暂停", 72, 30.0f);
    Label(keys->overlay_, "Hint", "按空格键或点一下继续", 30, -50.0f);
    keys->overlay_->SetActive(false);
    return keys;
}

bool DesktopKeys::overlayShown() const {
    return overlay_ && overlay_->activeSelf();
}

void DesktopKeys::Update() {
    bool paused = engine::Time::paused();
    if (Input::GetKeyDown("space") || Input::GetKeyDown("p")) {
        engine::FrameLoop::SetPaused(!paused);
    } else if (Input::GetKeyDown("escape")) {
        if (paused)
            engine::FrameLoop::SetPaused(false);
        else if (!engine::EscapeButton::PressTop())  // an arcade game, or the cartoon over anything
            if (UIManager* ui = UIManager::getInstance()) ui->OnEscape();
    } else if (paused && Input::GetMouseButtonDown(0)) {
        engine::FrameLoop::SetPaused(false);
    }
    bool alt = Input::GetKey("left alt") || Input::GetKey("right alt");
    if (Input::GetKeyDown("f11") || (alt && (Input::GetKeyDown("return") || Input::GetKeyDown("enter"))))
        engine::RenderSystem::ToggleFullscreen();
    if (overlay_ && overlay_->activeSelf() != engine::Time::paused()) overlay_->SetActive(engine::Time::paused());
}
