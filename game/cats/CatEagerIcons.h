#pragma once
#include <memory>
#include <vector>

namespace engine {
struct Sprite;
}

// The need bubble's pictures, drawn in code: the round bubble itself, one icon per need (drink, eat,
// toilet, sleep, bathe) and one per toy type. Made once and shared by every cat.
class CatEagerIcons {
public:
    static std::shared_ptr<engine::Sprite> Bubble();
    static const std::vector<std::shared_ptr<engine::Sprite>>& NeedIcons();
    static const std::vector<std::shared_ptr<engine::Sprite>>& ToyIcons();
};
