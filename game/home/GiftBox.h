#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "OnMouseDO.h"

namespace engine {
class Animator;
}

// The box an item waits in until it is opened. For now opening is immediate: OpenGiftBox runs the
// box's own callback, then the caller's, and removes the box.
class GiftBox : public OnMouseDO {
public:
    engine::Animator* animator = nullptr;
    std::function<void()> clickAct;
    bool opened = false;

    // Places the box at `pos`, dresses it with the gift texture and remembers what opening does.
    void RefreshGiftBox(const glm::vec3& pos, const std::string& textureName, std::function<void()> clickAct);
    void OpenGiftBox(std::function<void()> callBack = {});

    void OnMouseUpAsButtonHandler() override { OpenGiftBox(); }
};
