/*
 * Moves a hand-held tool of the close-up: ShowProps records the start pose on first use and puts
 * the tool there, dragging moves it to the pointer, and HideProps shrinks it and then resets it.
 */
#include "CloseUpTool.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

void CloseUpTool::Init() {
    // A second pass would record a pose the finger has already changed.
    if (initialised_) return;
    initialised_ = true;
    startPos = transform().position();
}

void CloseUpTool::ResetProps() {
    transform().SetPosition(startPos);
}

void CloseUpTool::HideProps() {
    drag = false;
    engine::Tweens::Kill(&transform());
    // The shrink may outlive the tool, so its completion goes through a handle.
    engine::Handle<CloseUpTool> self(this);
    engine::Tweens::DOScale(transform(), 0.0f, 0.3f).OnComplete([self] {
        if (CloseUpTool* tool = self.Get()) tool->ResetProps();
    });
}

void CloseUpTool::ShowProps() {
    Init();
    // A shrink still running would go on scaling the tool down and then reset it.
    engine::Tweens::Kill(&transform());
    transform().localScale = glm::vec3(1.0f);
    transform().SetPosition(startPos);
}

std::optional<glm::vec3> CloseUpTool::FingerAtDepthOf(const glm::vec3& here) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    float depth = camera->WorldToViewportPoint(here).z;
    glm::vec2 pointer = engine::Input::mousePosition();
    return camera->ViewportToWorldPoint(
        {pointer.x / engine::Input::kScreenWidth, pointer.y / engine::Input::kScreenHeight, depth});
}

void CloseUpTool::OnMouseDragHandler() {
    glm::vec3 here = transform().position();
    auto world = drag ? FingerAtDepthOf(here) : std::nullopt;
    if (world) transform().SetPosition({world->x, world->y, here.z});
}
