/*
 * Shows and places a cat's need bubble. Initialize stores the callback, fills in whatever parts
 * and sprites the scene left empty, connects the button and leaves the bubble hidden. After that
 * SwitchEagerState picks a sprite for a need or toy, moves the bubble to the cat and activates the
 * object, while LateUpdate repeats the placement as the cat moves. A click goes from the button
 * through the stored callback.
 */
#include "CatEagerCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cats/CatEagerIcons.h"

namespace {

// How large the bubble looks in the world, in world units across.
constexpr float kBubbleWorldSize = 0.42f;
constexpr float kBubblePixels = 64.0f;

engine::RectTransform* AddRect(engine::GameObject* object, glm::vec2 size) {
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = size;
    return rect;
}

}  // namespace

// Parts and sprites that are already set are kept; only empty ones get defaults. The bubble has to
// be built before the listener is added, since the default button does not exist until then.
void CatEagerCanvas::Initialize(std::function<void()> eagerCallBack) {
    eagerCallBack_ = std::move(eagerCallBack);
    if (!eagerBtn || !eagerImage) BuildDefaultBubble();
    if (eagerSprites.empty()) eagerSprites = CatEagerIcons::NeedIcons();
    if (playEagerSprites.empty()) playEagerSprites = CatEagerIcons::ToyIcons();
    if (eagerBtn) eagerBtn->onClick.AddListener([this] {
        if (eagerCallBack_) eagerCallBack_();
    });
    gameObject()->SetActive(false);
}

void CatEagerCanvas::BuildDefaultBubble() {
    engine::GameObject* root = gameObject();
    auto* canvas = root->GetComponent<engine::Canvas>();
    if (!canvas) canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
    // The camera is looked up on each call, so a change of main camera is picked up; with no
    // camera the matrix is identity.
    canvas->viewProjection = [] {
        engine::Camera* camera = engine::Camera::main();
        return camera ? camera->viewProjectionMatrix() : glm::mat4(1.0f);
    };
    auto* rootRect = AddRect(root, {kBubblePixels, kBubblePixels});
    glm::vec3 parentScale = rootRect->parent() ? rootRect->parent()->lossyScale() : glm::vec3(1.0f);
    // Converts pixels to world units and cancels the parent's scale: 0.42 / 64 is about 0.0066 per
    // pixel, and half that under a parent scaled by 2. The lower bound prevents a division by
    // zero.
    float scale = kBubbleWorldSize / kBubblePixels / std::max(parentScale.x, 1e-4f);
    rootRect->localScale = glm::vec3(scale);

    if (!eagerBtn) {
        engine::GameObject* bubble = engine::GameObject::Create("Bubble", root);
        AddRect(bubble, {kBubblePixels, kBubblePixels});
        auto* background = bubble->AddComponent<engine::Image>();
        background->sprite = CatEagerIcons::Bubble();
        eagerBtn = bubble->AddComponent<engine::Button>();
        eagerBtn->transition = engine::Selectable::Transition::Scale;
    }
    if (!eagerImage) {
        engine::GameObject* icon = engine::GameObject::Create("Icon", eagerBtn->gameObject());
        auto* iconRect = AddRect(icon, {40.0f, 40.0f});
        iconRect->localPosition = {0.0f, 2.0f, 0.0f};
        eagerImage = icon->AddComponent<engine::Image>();
        // The icon lies over the button, so it must not take the pointer hits meant for it.
        eagerImage->raycastTarget = false;
    }
}

void CatEagerCanvas::SwitchEagerState(CatEagerState state, ToyType toyType) {
    int s = static_cast<int>(state);
    if (state == CatEagerState::NoEager) {
        SwitchEagerState(false);
        return;
    }
    std::shared_ptr<engine::Sprite> sprite;
    // Need states count from 1 and the list from 0, so state 3 uses eagerSprites[2]. With too
    // short a list the sprite stays null and the bubble is still shown.
    if (s >= 1 && s <= kNeedLevelCount) {
        if (static_cast<size_t>(s - 1) < eagerSprites.size()) sprite = eagerSprites[static_cast<size_t>(s - 1)];
    } else if (state == CatEagerState::PlayToy) {
        size_t t = static_cast<size_t>(toyType);
        if (t < playEagerSprites.size()) sprite = playEagerSprites[t];
    } else {
        return;  // not a need
    }
    if (eagerImage) eagerImage->sprite = sprite;  // the image keeps its size
    // Placed before it is shown, so it does not appear at the spot where it was last hidden.
    RefreshIconPos();
    SwitchEagerState(true);
}

void CatEagerCanvas::SwitchEagerState(bool show) { gameObject()->SetActive(show); }

bool CatEagerCanvas::GetEagerLabelState() const { return gameObject()->activeInHierarchy(); }

void CatEagerCanvas::RefreshIconPos() {
    const engine::Transform* root = catBody;
    if (!root) root = transform().parent();
    glm::vec3 p = root ? root->position() : transform().position();
    transform().SetPosition({p.x + offset.x, offset.y, p.z + offset.z});
    // Taking over the camera's rotation keeps the bubble parallel to the screen.
    if (engine::Camera* camera = engine::Camera::main()) transform().SetRotation(camera->transform().rotation());
}

void CatEagerCanvas::LateUpdate() { RefreshIconPos(); }

void CatEagerCanvas::ReadFields(const nlohmann::json& fields, engine::FieldContext& ctx) {
    ctx.ReadRef(fields, "catBody", catBody);
    ctx.ReadVec3(fields, "offset", offset);
    ctx.ReadRef(fields, "eagerImage", eagerImage);
    ctx.ReadRef(fields, "eagerBtn", eagerBtn);
}
